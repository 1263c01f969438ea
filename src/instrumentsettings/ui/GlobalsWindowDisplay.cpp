// The stored global values shown in the "Global Settings" window.
#include "instrumentsettings/GlobalsWindowDisplay.h"

#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace GlobalsWindowDisplay {

// Fills the given window's controls from the stored values in the same way as
// GlobalSettingsWindow::showStoredValues.
void showStoredValues(GlobalSettingsWindow& window)
{
    GlobalSettingsWindow* w = &window;
    const GlobalSettings& globals = window.globals();
    // While the guard lives, the window's handlers ignore the control changes made below.
    EditSession::Applying guard(globals.session(), Origin::Stored);
    const auto v = [&globals](int i) { return globals.storedValues[std::size_t(i)]; };
    w->sliders[0]->setValue(v(0));
    // Sliders hold raw positions and the labels show offsets: a stored transpose of 12 shows 0.
    w->valueLabels[0]->setText(QString::number(v(0) - 12));
    w->sliders[1]->setValue(v(1));
    w->valueLabels[1]->setText(QString::number(v(1) - 50));
    for (auto it = w->choices.begin(); it != w->choices.end(); ++it)
        it.value()->setCurrentIndex(it.key() == 2 ? globals.channelEntry() : v(it.key()));
    for (auto it = w->checks.begin(); it != w->checks.end(); ++it)
        it.value()->setChecked(v(it.key()) == 1);
    globals.midi().setupStatus().showChannel(globals.channelEntry());
}

} // namespace GlobalsWindowDisplay
