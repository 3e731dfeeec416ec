/*
 * Asks the user for a colour through the modal system colour dialog, turning the stored value into
 * a QColor for the dialog and the chosen QColor back into a stored value.
 */
#include <ui/colourchooser.h>

#include <ui/colourvalues.h>

#include <QColorDialog>

namespace {

class SystemColourChooser final : public ColourChooser {
public:
    std::optional<ColourValue> chooseColour(QWidget* owner, ColourValue initial) override {
        const QColor chosen = QColorDialog::getColor(toQColor(initial), owner);
        // The dialog gives an invalid colour when the user cancels, which becomes nothing rather
        // than a colour.
        if (!chosen.isValid())
            return std::nullopt;
        return toColourValue(chosen);
    }
};

} // namespace

ColourChooser& systemColourChooser() {
    static SystemColourChooser chooser;
    return chooser;
}
