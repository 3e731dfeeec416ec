#pragma once

#include <ui/colourchooser.h>
#include <vessik/editordialogs.h>

#include <QList>

#include <optional>
#include <vector>

// The editor's dialogs for tests: every opening is recorded and answered from a script, and
// nothing ever blocks. When a script has run out the answer is the one that changes nothing:
// Cancel. Installed for the object's lifetime.
class ScriptedEditorDialogs final : public EditorDialogs {
public:
    struct SearchRequest {
        SearchSettings shown;
        bool replace;
    };

    ScriptedEditorDialogs() { setEditorDialogs(this); }
    ~ScriptedEditorDialogs() override { setEditorDialogs(nullptr); }

    std::optional<EditorColours> chooseColours(QWidget*, const EditorColours& current) override {
        colourRequests.push_back(current);
        return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
    }

    // An answer holds what the user confirmed; as with the real dialog, a search that is not a
    // replacement leaves the replacement alone.
    bool askSearch(QWidget*, SearchSettings& settings, bool replace) override {
        searchRequests.push_back({settings, replace});
        const std::optional<SearchSettings> answer =
            searchAnswers.isEmpty() ? std::nullopt : searchAnswers.takeFirst();
        if (!answer)
            return false;
        const QString keptReplacement = settings.replaceText;
        settings = *answer;
        if (!replace)
            settings.replaceText = keptReplacement;
        return true;
    }

    ReplaceAnswer confirmReplace(QWidget*, QPoint aboveAt) override {
        confirmPoints.push_back(aboveAt);
        return replaceAnswers.isEmpty() ? ReplaceAnswer::Cancel : replaceAnswers.takeFirst();
    }

    std::optional<ArrayConversionChoice> askArrayConversion(QWidget* owner) override {
        arrayConversionRequests.push_back(owner);
        return arrayConversionAnswers.isEmpty() ? std::nullopt : arrayConversionAnswers.takeFirst();
    }

    std::optional<int> askHeldLines(QWidget*, int current, int, int) override {
        heldLinesRequests.push_back(current);
        return heldLinesAnswers.isEmpty() ? std::nullopt : heldLinesAnswers.takeFirst();
    }

    std::optional<SubscriptShiftChoice> askSubscriptShift(QWidget* owner) override {
        subscriptShiftRequests.push_back(owner);
        return subscriptShiftAnswers.isEmpty() ? std::nullopt : subscriptShiftAnswers.takeFirst();
    }

    // The popup's answer; it also asks for the excerpt of the selected entry, as the popup does.
    std::optional<QString> chooseKeyword(QWidget*, const KeywordChoice& choice) override {
        keywordRequests.push_back(choice);
        if (choice.excerpt && choice.selected >= 0 && choice.selected < choice.candidates.size())
            excerpts.push_back(choice.excerpt(choice.candidates[choice.selected]));
        return keywordAnswers.isEmpty() ? std::nullopt : keywordAnswers.takeFirst();
    }

    std::vector<KeywordChoice> keywordRequests;
    std::vector<QStringList> excerpts;
    QList<std::optional<QString>> keywordAnswers;
    std::vector<EditorColours> colourRequests;
    QList<std::optional<EditorColours>> colourAnswers;
    std::vector<SearchRequest> searchRequests;
    QList<std::optional<SearchSettings>> searchAnswers;
    std::vector<QPoint> confirmPoints;
    QList<ReplaceAnswer> replaceAnswers;
    // The window each opening was asked for.
    std::vector<QWidget*> arrayConversionRequests;
    QList<std::optional<ArrayConversionChoice>> arrayConversionAnswers;
    std::vector<QWidget*> subscriptShiftRequests;
    QList<std::optional<SubscriptShiftChoice>> subscriptShiftAnswers;
    std::vector<int> heldLinesRequests;
    QList<std::optional<int>> heldLinesAnswers;
};

// The colour choice for tests: records the colour each opening was preset to and answers from a
// script; nothing (a cancelled choice) when the script has run out.
class ScriptedColourChooser final : public ColourChooser {
public:
    std::optional<ColourValue> chooseColour(QWidget*, ColourValue initial) override {
        presets.push_back(initial);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    std::vector<ColourValue> presets;
    QList<std::optional<ColourValue>> answers;
};
