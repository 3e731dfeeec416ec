// Whole-editor figures: a 10,000-line program opened and coloured, a repaint with every visible
// line marked by a search, and how much text a keystroke makes the highlighter colour again.
// Asserts nothing.   build/bench/editor_paint
#include <core/basic/keywordset.h>
#include <core/files/programfile.h>
#include <core/search/searchengine.h>
#include <ui/basiclexer.h>
#include <ui/codeeditor.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts what the editor asks to have coloured.
class CountingLexer final : public TSynSampleSyn {
public:
    using TSynSampleSyn::TSynSampleSyn;
    // Adds the length of each span the editor asks to have coloured to styled, then colours it as
    // usual, so styled totals the positions coloured since it was last reset.
    void styleText(int start, int end) override {
        styled += end - start;
        TSynSampleSyn::styleText(start, end);
    }
    // Running total; main sets it to zero before each keystroke so each reading is per key.
    long styled = 0;
};

QString program(int lines) {
    QString text;
    for (int n = 1; n <= lines; ++n)
        text += u"%1 IF A(%2)>10 THEN PRINT \"値=\";A(%2) ELSE GOTO %3 ' 温度 %2\r\n"_s.arg(n * 10)
                    .arg(n % 256)
                    .arg(n * 10 + 20);
    return text;
}

// An editor coloured by the BASIC highlighter, shown at the main window's editor size.
struct ColouredEditor {
    // The editor member is declared before lexer, so it exists when &editor is passed as the
    // lexer's parent. The lexer gets the editor's font before setLexer, and the editor is shown at
    // 700 x 500 so that grab() paints a real visible area.
    ColouredEditor()
        : lexer(new CountingLexer(BasicKeywordSet::workbench(), &editor)) {
        lexer->setEditorFont(editor.font());
        editor.setLexer(lexer);
        editor.resize(700, 500);
        editor.show();
    }
    CodeEditor editor;
    CountingLexer* lexer;
};

// Sorts its own copy and takes the element at size / 2, so an even count such as 20 gives the
// upper middle value (index 10).
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = program(10000);

    std::vector<double> opens;
    // A fresh editor each run, so every open starts empty; the grab is inside the timing, so
    // painting the coloured visible lines counts.
    for (int run = 0; run < 5; ++run) {
        ColouredEditor shown;
        CodeEditor& editor = shown.editor;
        QElapsedTimer clock;
        clock.start();
        editor.setText(text);
        (void)editor.viewport()->grab();
        opens.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    ColouredEditor shown;
    CodeEditor& editor = shown.editor;
    CountingLexer* lexer = shown.lexer;
    editor.setText(text);
    editor.setCursorPosition(5000, 0);
    (void)editor.viewport()->grab();

    // Every generated line holds PRINT, so each visible line carries a search mark.
    PlainSearchEngine engine;
    engine.setPattern(u"print"_s);
    editor.setSearchEngine(&engine);
    editor.setSearchColour(QColor(255, 128, 0));
    std::vector<double> repaints;
    // Nothing changes between these grabs, so only the repaint is timed.
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer clock;
        clock.start();
        (void)editor.viewport()->grab();
        repaints.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    std::vector<double> keys;
    std::vector<double> styledPerKey;
    for (int run = 0; run < 20; ++run) {
        lexer->styled = 0;
        QElapsedTimer clock;
        clock.start();
        // Each X goes in at the cursor, which moves on, so the 20 keys type along one line.
        editor.insert(u"X"_s);
        (void)editor.viewport()->grab();
        keys.push_back(double(clock.nsecsElapsed()) / 1e6);
        styledPerKey.push_back(double(lexer->styled));
    }

    // A program file as the window opens and saves it: bytes decoded into the editor and shown,
    // then the editor's lines encoded back.
    std::vector<double> fileOpens;
    std::vector<double> fileSaves;
    for (const TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8}) {
        ProgramFileFormat format;
        format.encoding = encoding;
        const QByteArray bytes = encodeProgramFile(splitProgramText(text), format);
        ColouredEditor shownFile;
        CodeEditor& fileEditor = shownFile.editor;
        QElapsedTimer clock;
        clock.start();
        // Decoding is timed with the open, and its detected format is reused for saving, so saved
        // can be compared byte for byte with the input.
        const ProgramText program = decodeProgramFile(bytes);
        fileEditor.setText(program.lines.join(u"\r\n"_s));
        (void)fileEditor.viewport()->grab();
        fileOpens.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Restarted so the save figure leaves out the open.
        clock.restart();
        QStringList lines;
        for (int line = 0; line < fileEditor.lines(); ++line)
            lines << fileEditor.lineText(line);
        const QByteArray saved = encodeProgramFile(lines, program.format);
        fileSaves.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::printf(
            "10,000-line %s file: opened and shown in %.1f ms, saved (to bytes) in %.1f ms%s\n",
            encoding == TextEncoding::Ansi ? "CP932" : "UTF-8", fileOpens.back(), fileSaves.back(),
            saved == bytes ? "" : " (bytes differ!)");
    }

    // Sizes are given as UTF-8 bytes, matching the byte count of what is coloured again.
    std::printf("10,000 lines (%lld bytes) opened and shown coloured: median %.1f ms\n",
                static_cast<long long>(text.toUtf8().size()), median(opens));
    std::printf("repaint with every visible line marked: median %.2f ms\n", median(repaints));
    std::printf("keystroke in the middle, with repaint: median %.2f ms, %.0f bytes coloured again "
                "(of %lld)\n",
                median(keys), median(styledPerKey), static_cast<long long>(text.toUtf8().size()));
    return 0;
}
