#include <core/basic/programchecks.h>

#include <core/basic/linenumbers.h>
#include <core/basic/scanner.h>
#include <core/text/ansicodepage.h>

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The words a line number may follow as the place to go on at.
constexpr std::array<QStringView, 5> kJumpWords{u"GOTO", u"GOSUB", u"RESTORE", u"THEN", u"ELSE"};

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool equalsAsciiUpper(QStringView text, QStringView upper) {
    if (text.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        if (c != upper[i].unicode())
            return false;
    }
    return true;
}

struct Jump {
    QStringView word;         // one of kJumpWords
    qsizetype digitsFrom = 0; // where a number run into the word ("GOTO100") starts in the run
};

// Whether a run of the line is a jump word. The module needs no blank between the word and its
// number, which the scanner then reads as one identifier ("GOTO100"): that counts too.
std::optional<Jump> jumpAt(QStringView text, const TokenRun& run) {
    if (run.kind != tkKey && run.kind != tkDalvo1 && run.kind != tkIdentifier)
        return std::nullopt;
    const QStringView word = text.sliced(run.offset, run.length);
    for (const QStringView jumpWord : kJumpWords) {
        if (run.kind == tkKey || run.kind == tkDalvo1) {
            if (equalsAsciiUpper(word, jumpWord))
                return Jump{jumpWord, run.length};
            continue;
        }
        if (run.kind != tkIdentifier || word.size() <= jumpWord.size() ||
            !equalsAsciiUpper(word.first(jumpWord.size()), jumpWord))
            continue;
        const QStringView digits = word.sliced(jumpWord.size());
        if (std::all_of(digits.begin(), digits.end(), isAsciiDigit))
            return Jump{jumpWord, jumpWord.size()};
    }
    return std::nullopt;
}

// The targets after a jump word, read from the runs that follow it: each element of a comma list
// that is a plain number. The list ends at a colon, a keyword (ELSE), a comment or the line's end;
// anything else in an element (a name, an operator, a second number after a blank) makes it
// computed, and it is left alone.
void collectTargets(QStringView text, const std::vector<TokenRun>& runs, size_t next,
                    QStringView digits, std::vector<qint64>& targets) {
    bool blankAfterDigits = false;
    bool computed = false;
    const auto commit = [&] {
        if (!digits.isEmpty() && !computed)
            targets.push_back(digitsValue(digits));
        digits = {};
        blankAfterDigits = computed = false;
    };
    for (size_t i = next; i < runs.size(); ++i) {
        const TokenRun& run = runs[i];
        switch (run.kind) {
        case tkSpace:
            blankAfterDigits = !digits.isEmpty();
            continue;
        case tkIdentifier:
        case tkString:
            computed = true;
            continue;
        case tkUnknown: {
            const QChar c = text[run.offset];
            if (isAsciiDigit(c) && !blankAfterDigits) {
                const qsizetype from = digits.isEmpty() ? run.offset : digits.data() - text.data();
                digits = text.sliced(from, run.offset + 1 - from);
            } else if (c == u',') {
                commit();
            } else if (c == u':') {
                commit();
                return;
            } else {
                computed = true;
            }
            continue;
        }
        default: // a keyword, a comment, the line's end
            commit();
            return;
        }
    }
    commit();
}

struct JumpFound {
    int editorLine;
    std::optional<qint64> lineNumber;
    QStringView word;
    qint64 target;
};

bool holdsNonAsciiOutsideComments(QStringView text, const std::vector<TokenRun>& runs) {
    return std::any_of(runs.begin(), runs.end(), [text](const TokenRun& run) {
        if (run.kind == tkComment)
            return false;
        const QStringView part = text.sliced(run.offset, run.length);
        return std::any_of(part.begin(), part.end(), [](QChar c) { return c.unicode() >= 0x80; });
    });
}

QString missingCharactersText(const QStringList& missing) {
    QString text;
    for (const QString& c : missing)
        text += u'「' + c + u'」';
    return text;
}

} // namespace

QList<ProgramFinding> checkProgram(const QStringList& editorLines, TransferChoices choices) {
    QList<ProgramFinding> findings;
    const BasicScanner scanner;
    std::vector<TokenRun> runs;
    std::vector<qint64> targets;
    std::vector<JumpFound> jumps;
    // Every number met, and whether the module holds a line under it once everything went out.
    QHash<qint64, bool> stored;
    stored.reserve(editorLines.size());
    std::optional<qint64> previousNumber;

    for (int index = 0; index < editorLines.size(); ++index) {
        const QString text =
            transferLineToSend(editorLines[index], choices.leaveCommentsOut, choices.testMode);
        if (text.isEmpty())
            continue;
        std::optional<qint64> number;
        if (const std::optional<NumberedText> numbered = splitLineNumber(text)) {
            number = numbered->number;
            if (stored.contains(*number)) {
                findings.append(
                    {index, number, ProgramFindingKind::DuplicateNumber,
                     QCoreApplication::translate("ProgramChecks", "行番号 %1 が重複しています")
                         .arg(*number)});
            }
            if (previousNumber && *number < *previousNumber) {
                findings.append({index, number, ProgramFindingKind::NumberOutOfOrder,
                                 QCoreApplication::translate("ProgramChecks",
                                                             "行番号の順序が逆です (%1 の後に %2)")
                                     .arg(*previousNumber)
                                     .arg(*number)});
            }
            stored.insert(*number, !numbered->text.isEmpty());
            previousNumber = number;
        }

        // A UTF-16 code unit takes at most three bytes in either encoding, so most lines are
        // short enough without encoding them.
        const qsizetype bytes =
            text.size() * 3 > kModuleLineBytes ? sentByteCount(text, choices.allInUtf8) : 0;
        if (bytes > kModuleLineBytes) {
            findings.append(
                {index, number, ProgramFindingKind::LineTooLong,
                 QCoreApplication::translate("ProgramChecks", "行が長すぎます (%1 バイト、最大 %2)")
                     .arg(bytes)
                     .arg(kModuleLineBytes)});
        }
        // A line sent in UTF-8 carries anything; only one sent in the code page can lose some.
        if (!sendsInUtf8(text, choices.allInUtf8)) {
            if (const QStringList missing = charactersMissingFromAnsi(text); !missing.isEmpty()) {
                findings.append({index, number, ProgramFindingKind::UnsendableCharacters,
                                 QCoreApplication::translate(
                                     "ProgramChecks", "シフトJISで送れない文字があります: %1")
                                     .arg(missingCharactersText(missing))});
            }
        }

        scanner.scanLine(text, rsUnKnown, runs);
        // A line goes in UTF-8 as a whole for its comment's sake, so its strings reach the module
        // in another encoding than the same strings on lines without a comment.
        if (!choices.allInUtf8 && sendsInUtf8(text) && holdsNonAsciiOutsideComments(text, runs)) {
            findings.append({index, number, ProgramFindingKind::TextSentInUtf8,
                             QCoreApplication::translate(
                                 "ProgramChecks",
                                 "コメント付きの行のため、コメント前の文字も UTF-8 で送られます")});
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::optional<Jump> jump = jumpAt(text, runs[i]);
            if (!jump)
                continue;
            targets.clear();
            const TokenRun& run = runs[i];
            collectTargets(text, runs, i + 1,
                           QStringView(text).sliced(run.offset + jump->digitsFrom,
                                                    run.length - jump->digitsFrom),
                           targets);
            for (const qint64 target : targets)
                jumps.push_back({index, number, jump->word, target});
        }
    }

    // Targets are known only once every line is in, so their findings are merged in afterwards.
    const qsizetype numberingFindings = findings.size();
    for (const JumpFound& jump : jumps) {
        if (stored.value(jump.target, false))
            continue;
        findings.append({jump.editorLine, jump.lineNumber, ProgramFindingKind::MissingJumpTarget,
                         QCoreApplication::translate("ProgramChecks", "%1 %2 の飛び先がありません")
                             .arg(jump.word.toString())
                             .arg(jump.target)});
    }
    std::inplace_merge(findings.begin(), findings.begin() + numberingFindings, findings.end(),
                       [](const ProgramFinding& a, const ProgramFinding& b) {
                           return a.editorLine < b.editorLine;
                       });
    return findings;
}

bool asksBeforeSending(const ProgramFinding& finding) {
    return finding.kind != ProgramFindingKind::TextSentInUtf8;
}

QString utf8TextNote(const QList<ProgramFinding>& findings) {
    QList<int> rows;
    for (const ProgramFinding& finding : findings) {
        if (finding.kind == ProgramFindingKind::TextSentInUtf8)
            rows << finding.editorLine + 1;
    }
    if (rows.isEmpty())
        return {};
    const QString where =
        rows.size() == 1 ? QCoreApplication::translate("ProgramChecks", "%1 行目").arg(rows.first())
                         : QCoreApplication::translate("ProgramChecks", "%1 行目ほか %2 行")
                               .arg(rows.first())
                               .arg(rows.size() - 1);
    return QCoreApplication::translate("ProgramChecks",
                                       "%1: コメント付きの行の文字列は UTF-8 で送られます")
        .arg(where);
}

QString programChecksQuestion(const QList<ProgramFinding>& findings) {
    QString text =
        QCoreApplication::translate("ProgramChecks", "送信前の確認で問題が見つかりました．") +
        u'\r';
    for (qsizetype i = 0; i < std::min(findings.size(), kFindingsListed); ++i)
        text += u'\r' + QCoreApplication::translate("ProgramChecks", "%1 行目: %2")
                            .arg(findings[i].editorLine + 1)
                            .arg(findings[i].message);
    if (findings.size() > kFindingsListed)
        text += u'\r' + QCoreApplication::translate("ProgramChecks", "ほか %1 件")
                            .arg(findings.size() - kFindingsListed);
    return text + u"\r\r"_s +
           QCoreApplication::translate(
               "ProgramChecks",
               "[はい  (Y)] ＝ このまま送信\r[いいえ(N)] ＝ 中止して最初の問題の行へ");
}
