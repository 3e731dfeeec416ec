/*
 * Splits one line of a value table into fields. The choice of tabs or commas, made once for the
 * whole text, picks the splitter, and both splitters hand quoted fields to quotedField, which
 * moves the shared position past the closing quote.
 */
#include <core/basic/datafields.h>

namespace {

bool isBlank(QChar c) {
    // Every code unit up to the space, control characters included, counts as blank.
    return c.unicode() <= 32;
}

// From the opening quote at `at` to just past the closing one, or to the line's end when it is
// never closed.
QString quotedField(QStringView line, qsizetype& at) {
    QString field;
    ++at;
    while (at < line.size()) {
        if (line[at] == u'"') {
            // A doubled quote is one quote inside the field: "a""b" gives a"b.
            if (at + 1 < line.size() && line[at + 1] == u'"') {
                field += u'"';
                at += 2;
                continue;
            }
            ++at;
            return field;
        }
        field += line[at++];
    }
    return field;
}

void appendCommaFields(QStringView line, QStringList& fields) {
    const qsizetype n = line.size();
    qsizetype at = 0;
    while (at < n && isBlank(line[at]))
        ++at;
    while (at < n) {
        if (line[at] == u'"') {
            fields.append(quotedField(line, at));
        } else {
            const qsizetype start = at;
            while (at < n && !isBlank(line[at]) && line[at] != u',')
                ++at;
            fields.append(line.sliced(start, at - start).toString());
        }
        // Blanks after a field are skipped, so "1 2" gives two fields just as "1,2" does.
        while (at < n && isBlank(line[at]))
            ++at;
        if (at < n && line[at] == u',') {
            // Only a trailing comma adds an empty field here. Two commas in a row make their empty
            // field on the next pass, as the empty slice before the second comma: "1,,2" gives 1,
            // an empty field and 2.
            if (at + 1 == n)
                fields.append(QString());
            ++at;
            while (at < n && isBlank(line[at]))
                ++at;
        }
    }
}

void appendTabFields(QStringView line, QStringList& fields) {
    const qsizetype n = line.size();
    qsizetype at = 0;
    while (at < n) {
        if (line[at] == u'"') {
            fields.append(quotedField(line, at));
        } else {
            const qsizetype start = at;
            while (at < n && line[at] != u'\t')
                ++at;
            fields.append(line.sliced(start, at - start).toString());
        }
        if (at < n && line[at] == u'\t') {
            if (at + 1 == n)
                fields.append(QString());
            ++at;
        }
    }
}

} // namespace

FieldSeparator fieldSeparatorFor(QStringView text) {
    return text.contains(u'\t') ? FieldSeparator::Tab : FieldSeparator::Comma;
}

void appendDataFields(QStringView line, FieldSeparator separator, QStringList& fields) {
    if (separator == FieldSeparator::Tab)
        appendTabFields(line, fields);
    else
        appendCommaFields(line, fields);
}
