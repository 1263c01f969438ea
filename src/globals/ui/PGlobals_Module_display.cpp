// The stored global values shown in the "Global Settings" window.
#include "globals/PGlobals_Module.h"

#include "controls/MChannelClass.h"
#include "globals/GlobalSettings.h"
#include "globals/ui/GlbP2.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace PGlobals_Module {

void Display_Main(const GlobalSettings& globals)
{
    GlbP2* w = GlbP2::existing();
    if (globals.session().flags().globalsWindowOpen == 0 || !w)
        return;
    EditSession::Applying guard(globals.session(), Origin::Stored);
    const auto v = [&globals](int i) { return globals.MAIN_PAR[std::size_t(i)]; };
    w->VS[0]->setValue(v(0));
    w->Qsp[0]->setText(QString::number(v(0) - 12));
    w->VS[1]->setValue(v(1));
    w->Qsp[1]->setText(QString::number(v(1) - 50));
    for (auto it = w->qSc.begin(); it != w->qSc.end(); ++it)
        it.value()->setCurrentIndex(it.key() == 2 ? globals.ChannelEntry() : v(it.key()));
    for (auto it = w->qSk.begin(); it != w->qSk.end(); ++it)
        it.value()->setChecked(v(it.key()) == 1);
    if (globals.midi().Win_MIDI_IO == 1)
        if (MIDI_IO* io = MIDI_IO::existing())
            io->MChannel->SetChannel(globals.ChannelEntry());
}

} // namespace PGlobals_Module
