/*
 * Supplies the real, modal implementation of the editor's dialog interface, and the switch that
 * lets another implementation take its place. Each method gets its form through formFor, fills it
 * from the arguments, places it and runs it with exec. It then turns the form's result into an
 * optional or an answer. editorDialogs returns the implementation installed through
 * setEditorDialogs when there is one, and otherwise a single ModalEditorDialogs built on first
 * use.
 */
#include <vessik/editordialogs.h>

#include <core/console/consoletexts.h>
#include <ui/windowframe.h>

#include <vessik/chikankakuninform.h>
#include <vessik/dialogforms.h>
#include <vessik/henkanform.h>
#include <vessik/kansanform.h>
#include <vessik/kensakuform.h>
#include <vessik/kwordform.h>
#include <vessik/setcolorform.h>

#include <QGuiApplication>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>

namespace {

// The forms made at start when there are any; otherwise one of each, kept for the history, the
// "正規表現" box and the numbers typed to last from one opening to the next.
template <typename Form> Form& formFor(Form* created, QPointer<Form>& own, QWidget* owner) {
    // A form from the shared set takes precedence, and the member pointer is then left untouched.
    if (created)
        return *created;
    // The QPointer turns null once its form is destroyed, for instance along with its owner, so a
    // fresh form is made instead of using a dangling one. The owner given on the first call
    // becomes its parent.
    if (!own)
        own = new Form(owner);
    return *own;
}

// The toolkit's own centring guesses the frame of a window that has not shown yet, and guesses
// it wrong under an X11 window manager; these dialogs are placed by the frames themselves.
void centreOnOwner(QWidget& dialog, const QWidget* owner) {
    if (owner)
        centreOnWindow(dialog, *owner->window());
}

class ModalEditorDialogs final : public EditorDialogs {
public:
    std::optional<EditorColours> chooseColours(QWidget* owner,
                                               const EditorColours& current) override {
        TsetColorForm& form = formFor(forms().setColorForm, colourForm_, owner);
        form.setColours(current);
        centreOnOwner(form, owner);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        return form.colours();
    }

    bool askSearch(QWidget* owner, SearchSettings& settings, bool replace) override {
        TkensakuForm& form = formFor(forms().kensakuForm, searchForm_, owner);
        form.fillFrom(settings, replace);
        centreOnOwner(form, owner);
        if (form.exec() != QDialog::Accepted)
            return false;
        form.storeInto(settings);
        return true;
    }

    ReplaceAnswer confirmReplace(QWidget* owner, QPoint aboveAt) override {
        TchikanKakuninForm& form = formFor(forms().chikanKakuninForm, confirmForm_, owner);
        // This form is not centred: it sits over the found text, and its answer is read whatever
        // way it was closed.
        form.placeAbove(aboveAt);
        form.exec();
        return form.answer();
    }

    std::optional<ArrayConversionChoice> askArrayConversion(QWidget* owner) override {
        ThenkanForm& form = formFor(forms().henkanForm, conversionForm_, owner);
        centreOnOwner(form, owner);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        return form.choice();
    }

    std::optional<SubscriptShiftChoice> askSubscriptShift(QWidget* owner) override {
        TkansanForm& form = formFor(forms().kansanForm, shiftForm_, owner);
        centreOnOwner(form, owner);
        // The exec result is ignored because the form's own choice already carries the empty
        // result for "取り消し" or the close box.
        form.exec();
        return form.choice();
    }

    std::optional<QString> chooseKeyword(QWidget* owner, const KeywordChoice& choice) override {
        TkWordForm& form = formFor(forms().kWordForm, keywordForm_, owner);
        form.fill(choice.candidates, choice.selected, choice.scrollToTop, choice.excerpt);
        // screenAt gives null for a point outside every screen, so the primary screen is used
        // instead; with no screen at all, 1024 serves as the right edge. The edge is exclusive: a
        // screen at x 0 and 1920 wide has right() 1919, so the form gets 1920.
        const QScreen* screen = QGuiApplication::screenAt(choice.caretCell);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        form.placeBeside(choice.caretCell, screen ? screen->geometry().right() + 1 : 1024);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        return form.chosen();
    }

    std::optional<int> askHeldLines(QWidget* owner, int current, int fewest, int most) override {
        bool ok = false;
        const int lines =
            QInputDialog::getInt(owner, ConsoleTexts::kHeldLinesCaption,
                                 ConsoleTexts::kHeldLinesPrompt.text().arg(fewest).arg(most),
                                 current, fewest, most, 1000, &ok);
        // ok stays false when the box is cancelled.
        if (!ok)
            return std::nullopt;
        return lines;
    }

private:
    QPointer<TkWordForm> keywordForm_;
    QPointer<TsetColorForm> colourForm_;
    QPointer<TkensakuForm> searchForm_;
    QPointer<TchikanKakuninForm> confirmForm_;
    QPointer<ThenkanForm> conversionForm_;
    QPointer<TkansanForm> shiftForm_;
};

ModalEditorDialogs& modalDialogs() {
    // Built on the first call and kept until the program ends, so the lazily made forms last
    // between openings.
    static ModalEditorDialogs dialogs;
    return dialogs;
}

// Not owned; null means the modal dialogs are used.
EditorDialogs* installed = nullptr;

} // namespace

EditorDialogs& editorDialogs() {
    return installed ? *installed : modalDialogs();
}

void setEditorDialogs(EditorDialogs* dialogs) {
    installed = dialogs;
}
