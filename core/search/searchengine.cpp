/*
 * Finds the occurrences of a pattern within one line and builds the text that replaces each one,
 * in two engines that share the base class's pattern and options. Setting either of these through
 * the base calls the engine's prepare() only on a real change, so the matcher or the compiled
 * expression is rebuilt there and findAll and replacementFor can stay const. The plain engine
 * scans with a QStringMatcher and applies the whole-word test itself. The regular-expression
 * engine walks the global matches, and for a replacement it matches again, anchored at the
 * occurrence, to get its groups back.
 */
#include <core/search/searchengine.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// QRegularExpression takes a view by match() up to Qt 6.4 and by matchView() from 6.5 on, where
// the old overload is on its way out.
QRegularExpressionMatch matchAt(const QRegularExpression& expression, QStringView line,
                                qsizetype offset) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return expression.matchView(line, offset, QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption);
#else
    return expression.match(line, offset, QRegularExpression::NormalMatch,
                            QRegularExpression::AnchorAtOffsetMatchOption);
#endif
}

QRegularExpressionMatchIterator matchesIn(const QRegularExpression& expression, QStringView line) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return expression.globalMatchView(line);
#else
    return expression.globalMatch(line);
#endif
}

} // namespace

SearchEngine::~SearchEngine() = default;

void SearchEngine::setPattern(const QString& pattern) {
    // An equal pattern returns early, so repeated calls with the same text do not recompile the
    // expression.
    if (pattern == pattern_)
        return;
    pattern_ = pattern;
    prepare();
}

void SearchEngine::setOptions(SearchOptions options) {
    if (options == options_)
        return;
    options_ = options;
    prepare();
}

bool isIdentifierChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}

// ---- plain ----------------------------------------------------------------------------------

void PlainSearchEngine::prepare() {
    // Letter case is fixed in the matcher here, which is why a change of options must go through
    // prepare().
    matcher_ =
        QStringMatcher(pattern(), options().matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QList<SearchMatch> PlainSearchEngine::findAll(QStringView line) const {
    QList<SearchMatch> matches;
    const qsizetype length = pattern().size();
    // An empty pattern would match at from with end equal to at, so from would never advance; it
    // finds nothing instead.
    if (length == 0)
        return matches;
    const bool wholeWord = options().wholeWord;
    qsizetype from = 0;
    while (from + length <= line.size()) {
        const qsizetype at = matcher_.indexIn(line, from);
        if (at < 0)
            break;
        const qsizetype end = at + length;
        if (wholeWord && ((at > 0 && isIdentifierChar(line[at - 1])) ||
                          (end < line.size() && isIdentifierChar(line[end])))) {
            // Moving on by one unit, not past the rejected place, keeps later candidates that
            // overlap it.
            from = at + 1;
            continue;
        }
        matches.append({at, length});
        // Going on from the match's end keeps the accepted matches from overlapping.
        from = end;
    }
    return matches;
}

QString PlainSearchEngine::replacementFor(QStringView, const SearchMatch&,
                                          const QString& replaceText) const {
    return replaceText;
}

// ---- regular expression ---------------------------------------------------------------------

void RegexSearchEngine::prepare() {
    QRegularExpression::PatternOptions flags = QRegularExpression::NoPatternOption;
    if (!options().matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    expression_ = QRegularExpression(pattern(), flags);
    // optimize() is skipped for an empty or invalid pattern, for which findAll returns nothing
    // anyway.
    if (!pattern().isEmpty() && expression_.isValid())
        expression_.optimize();
}

QString RegexSearchEngine::patternError() const {
    if (pattern().isEmpty() || expression_.isValid())
        return QString();
    return expression_.errorString();
}

QList<SearchMatch> RegexSearchEngine::findAll(QStringView line) const {
    QList<SearchMatch> matches;
    if (pattern().isEmpty() || !expression_.isValid())
        return matches;
    QRegularExpressionMatchIterator it = matchesIn(expression_, line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Empty matches are dropped here. The global iterator itself moves on past them, so the
        // loop still ends.
        const qsizetype length = match.capturedLength(0);
        if (length > 0)
            matches.append({match.capturedStart(0), length});
    }
    return matches;
}

QString RegexSearchEngine::replacementFor(QStringView line, const SearchMatch& match,
                                          const QString& replaceText) const {
    // The groups of the match at its own place; should the expression no longer match there
    // (the caller changed the pattern in between), only \0 has a text: the matched one.
    QRegularExpressionMatch groups;
    if (expression_.isValid() && !pattern().isEmpty()) {
        groups = matchAt(expression_, line, match.start);
        // An anchored match with a different start or length is some other occurrence, so it is
        // discarded and group() falls back to the matched text alone.
        if (!groups.hasMatch() || groups.capturedStart(0) != match.start ||
            groups.capturedLength(0) != match.length)
            groups = QRegularExpressionMatch();
    }
    const auto group = [&](int number) -> QStringView {
        if (groups.hasMatch())
            return number <= groups.lastCapturedIndex() ? groups.capturedView(number)
                                                        : QStringView();
        return number == 0 ? line.mid(match.start, match.length) : QStringView();
    };

    // With pattern (\d+)-(\d+), line "x 10-20" and replace text \2-\1, the occurrence at column 2
    // with length 5 gives groups "10" and "20", and the loop builds "20-10".
    QString result;
    result.reserve(replaceText.size());
    for (qsizetype i = 0; i < replaceText.size(); ++i) {
        const QChar c = replaceText[i];
        // A backslash as the last character has nothing to escape and is copied as it is.
        if (c != u'\\' || i + 1 == replaceText.size()) {
            result += c;
            continue;
        }
        const QChar next = replaceText[i + 1];
        if (next == u'n') {
            result += u"\r\n"_s;
        } else if (next == u't') {
            result += u'\t';
        } else if (next == u'\\') {
            result += u'\\';
        } else if (next >= u'0' && next <= u'9') {
            result += group(next.unicode() - u'0');
        } else {
            result += c;
            result += next;
        }
        // Steps over the character after the backslash, which each branch above has already used.
        ++i;
    }
    return result;
}
