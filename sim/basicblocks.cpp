/*
 * Walks BASIC source one statement at a time to find the word that ends or continues a block. A
 * statement starts after blanks and colons and may continue on a following line. statementAfter
 * steps past one statement, treating a single-line IF as running to the end of its line. find()
 * walks forward from the statement after the given place, counting nested IF blocks or
 * FOR/DO/WHILE loops, until a wanted word appears at depth zero.
 */
#include <sim/basicblocks.h>

#include <sim/basicsyntax.h>

#include <algorithm>

using BasicSyntax::skipBlanks;

namespace BasicBlocks {

qsizetype thenEnd(const QByteArray& text, qsizetype pos) {
    const qsizetype then = BasicSyntax::wordOutside(text, pos, "THEN");
    // Adding 4, the length of THEN, gives the position just past it; -1 when the statement has no
    // THEN.
    return then < 0 ? -1 : then + 4;
}

bool opensBlock(const QByteArray& text, qsizetype pos) {
    const qsizetype then = thenEnd(text, pos);
    if (then < 0) {
        return false;
    }
    const qsizetype after = skipBlanks(text, then);
    // An IF opens a block only when nothing but blanks or a comment follows THEN: "IF A THEN"
    // opens one, while "IF A THEN B=1" does not.
    return after >= text.size() || BasicSyntax::isCommentAt(text, after);
}

std::optional<BasicPlace> statementAt(const BasicSource& source, BasicPlace place) {
    const QByteArray* text = source.line(place.line);
    while (true) {
        if (text != nullptr) {
            // Blanks and colons only separate statements; a line holding nothing else, or a
            // missing line, moves the search to the next line.
            while (place.pos < text->size() &&
                   (BasicSyntax::isBlank(text->at(place.pos)) || text->at(place.pos) == ':')) {
                ++place.pos;
            }
            if (place.pos < text->size()) {
                return place;
            }
        }
        const std::optional<int> next = source.lineAfter(place.line);
        if (!next) {
            return std::nullopt;
        }
        place = {*next, 0};
        text = source.line(place.line);
    }
}

std::optional<BasicPlace> statementAfter(const BasicSource& source, BasicPlace place) {
    const QByteArray* text = source.line(place.line);
    if (text == nullptr) {
        return std::nullopt;
    }
    qsizetype end = BasicSyntax::statementEnd(*text, place.pos);
    // Adding 2 skips the IF keyword. An IF with a statement after THEN owns the rest of its line,
    // so its next statement is on the following line even after a colon.
    const bool singleLineIf =
        BasicSyntax::keywordAt(*text, place.pos) == "IF" && !opensBlock(*text, place.pos + 2);
    if (singleLineIf || end >= text->size() || text->at(end) != ':') {
        end = text->size();
    }
    return statementAt(source, {place.line, end});
}

std::optional<Found> find(const BasicSource& source, BasicPlace place, Nesting nesting,
                          std::initializer_list<QByteArrayView> words) {
    int depth = 0;
    for (std::optional<BasicPlace> at = statementAfter(source, place); at;
         at = statementAfter(source, *at)) {
        const QByteArray& text = *source.line(at->line);
        const QByteArray word = BasicSyntax::keywordAt(text, at->pos);
        // A wanted word counts only at depth zero, so the same word inside a nested block is
        // passed over.
        if (depth == 0 && std::find(words.begin(), words.end(), word) != words.end()) {
            return Found{*at, word};
        }
        const bool opens = nesting == Nesting::Ifs
                               ? word == "IF" && opensBlock(text, at->pos + 2)
                               : word == "FOR" || word == "DO" || word == "WHILE";
        const bool closes =
            nesting == Nesting::Ifs ? word == "ENDIF" : word == "NEXT" || word == "LOOP";
        // With Ifs: a block IF (depth 1), its ENDIF (depth 0), then ELSE is found. A closer with
        // no opener takes the depth below zero, meaning the enclosing block ended without any
        // wanted word.
        depth += opens ? 1 : closes ? -1 : 0;
        if (depth < 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace BasicBlocks
