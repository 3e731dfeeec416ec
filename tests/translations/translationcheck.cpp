// Reads an English catalogue and reports every text the English face would show untranslated or
// with its placeholders changed: a missing "%1" drops a file name from a message, an extra one
// shows a literal "%2".
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList placeholders(const QString& text) {
    // Matches %1 to %99, with or without L. The list is sorted so a translation may reorder its
    // markers: "%2 of %1" and "%1 / %2" both give [%1, %2]. Duplicates are kept, so "%1 %1"
    // differs from "%1", and "%L1" differs from "%1".
    static const QRegularExpression marker(u"%L?[1-9][0-9]?"_s);
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// An element's text, with the characters XML cannot hold (a CR) given as <byte value="xd"/>.
QString contentOf(QXmlStreamReader& xml) {
    // Called just after the element's start tag. depth counts nested elements, so reading stops at
    // the matching end tag. A byte value of "xd" is read as hex 13, and one without x as decimal.
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"byte"_s) {
                const QString value = xml.attributes().value(u"value"_s).toString();
                text += QChar(value.startsWith(u'x') ? value.mid(1).toUInt(nullptr, 16)
                                                     : value.toUInt());
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// The context comes from the last <name> seen, and each <message> starts afresh. A message is
// stored only when its <translation> is read, so one without that element is not collected.
QList<Message> readCatalogue(QFile& file, QString* error) {
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s)
            context = xml.readElementText();
        else if (xml.name() == u"message"_s)
            message = Message{context, {}, {}, {}};
        else if (xml.name() == u"source"_s)
            message.source = contentOf(xml);
        else if (xml.name() == u"translation"_s) {
            message.type = xml.attributes().value(u"type"_s).toString();
            message.translation = contentOf(xml);
            messages << message;
        }
    }
    // On a parse error the messages read so far are still returned, but main discards them and
    // exits with 2.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: translationcheck CATALOGUE.ts\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        err << file.fileName() << ": " << file.errorString() << '\n';
        return 2;
    }
    QString error;
    const QList<Message> messages = readCatalogue(file, &error);
    if (!error.isEmpty()) {
        err << file.fileName() << ": " << error << '\n';
        return 2;
    }
    int problems = 0;
    for (const Message& each : messages) {
        QString problem;
        // Texts no longer in use are never shown, so they are not checked.
        if (each.type == u"obsolete"_s || each.type == u"vanished"_s)
            continue;
        // A text marked unfinished is reported even when it has a translation; the placeholder
        // comparison only runs for texts that pass this check.
        if (each.translation.trimmed().isEmpty() || each.type == u"unfinished"_s)
            problem = u"not translated"_s;
        else if (placeholders(each.source) != placeholders(each.translation))
            problem = u"placeholders differ: "_s + each.translation;
        if (problem.isEmpty())
            continue;
        ++problems;
        err << each.context << ": \"" << each.source << "\": " << problem << '\n';
    }
    err << messages.size() << " texts, " << problems << " problems\n";
    // 0 when nothing is reported, 1 for problems, 2 for usage, open or parse failures.
    return problems == 0 ? 0 : 1;
}
