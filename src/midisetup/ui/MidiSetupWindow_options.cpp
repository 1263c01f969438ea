/*
 * Reacts to the MIDI set-up window's option controls: the controller-keyboard switch, the
 * clock-thru switch, the channel choice and three check boxes. Each handler writes the new state
 * into the session's switches or the global settings. Clock-thru, real-time update and sysex
 * changes are saved at once through MidiSettingsFile::saveIfChanged, while the controller-map
 * toggle and the channel choice call no save here.
 */
#include "midisetup/ui/MidiSetupWindow.h"

#include "controls/ui/SetupLedSwitch.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiSession.h"

#include <QCheckBox>

// --- options ---

void MidiSetupWindow::keyboardSwitched()
{
    // Makes the port lists if they do not exist yet, so the selectedRow calls below never read a
    // null list.
    buildPortLists();
    const int row = selectedRow(keyboardList_);
    // The keyboard may not use the instrument's input. If both lists are on the same row, for
    // example row 2, switching on is undone and nothing is connected.
    if (row == selectedRow(inputList_) && keyboardSwitch_->isOn()) {
        keyboardSwitch_->setOn(false);
        return;
    }
    // With no keyboard row selected (-1), nothing is connected or disconnected.
    if (row < 0)
        return;
    applyKeyboardSwitch(row);
}

void MidiSetupWindow::clockThruSwitched()
{
    midi_.switches().setClockThru(clockThruSwitch_->isOn());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::channelChosen(int channel) { globals_.chooseChannelEntry(channel); }

void MidiSetupWindow::ccMapToggled()
{
    midi_.switches().setControllerMapActive(ccMapCheck_->isChecked());
}

void MidiSetupWindow::realTimeToggled()
{
    midi_.switches().setRealTimeControlUpdate(realTimeCheck_->isChecked());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::sysexToggled()
{
    midi_.switches().setSysexParameterMessages(sysexCheck_->isChecked());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}
