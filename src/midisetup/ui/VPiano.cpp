/*
 * Runs a piano tool window made of a drawn keyboard, a modulation wheel, a pitch wheel, three
 * clickable labels for channel, velocity and octave, and a status line. A key pressed on the
 * keyboard becomes a note by adding Transp and is passed to MIDI_Module::Send_CC with a MIDI
 * status byte built from the channel. The constructor registers the window as the session's piano
 * mirror, and incoming notes come back as keys through NoteON and NoteOFF. Clicking a label opens
 * a shared slider: OpenChoice sets the slider up, and Slid_ValueChanged writes the setting that
 * Adj names.
 */
#include "midisetup/ui/VPiano.h"

#include "controls/CaptionModule.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "midi/MIDI_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "midisetup/ui/GrandPiano_Class.h"
#include "midisetup/ui/ParameterP.h"
#include "midi/MidiSession.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace {

constexpr int KeyboardLeft = 70;
constexpr int WidthBesideKeyboard = 146;

// Builds one of the clickable choice labels; its clicks are caught by VPiano::eventFilter, which
// the constructor installs on each label.
QLabel* choiceLabel(QWidget* parent, QRect at, const QString& tip)
{
    auto* label = new QLabel(parent);
    label->setGeometry(at);
    label->setFont(PanelLook::font(QStringLiteral("System"), 12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xA6, 0xA6, 0xFF));
    label->setPalette(p);
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

VPiano* VPiano::open(MidiSession& midi)
{
    // A new piano opens centred on the screen; an open one, or one its close box hid, comes to
    // the front where it was left, at its width.
    VPiano* piano = existing();
    if (!piano) {
        piano = instance(midi);
        Declaration_Module::CenterWithSize(piano);
    } else {
        piano->show();
    }
    piano->raise();
    piano->activateWindow();
    return piano;
}

VPiano::VPiano(MidiSession& midi)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      midi_(midi)
{
    setWindowTitle(QStringLiteral("V-Piano"));
    setMinimumSize(200, 120);
    setMaximumSize(1480, 120);
    resize(900, 120);
    setFocusPolicy(Qt::StrongFocus);

    GrandP = new GrandPiano_Class(this);
    GrandP->setGeometry(KeyboardLeft, 11, 744, 92);
    GrandP->DragMe = true;
    GrandP->setFocusPolicy(Qt::NoFocus);
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &VPiano::GrandP_Key_ON);
    connect(GrandP, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandP_Key_OFF);

    ModC11 = new ParameterP(this);
    ModC11->CntType = ParameterP::ModulationWheel;
    ModC11->setGeometry(39, 13, 19, 90);
    connect(ModC11, &ParameterP::ValueChanged, this, &VPiano::ModC11_ValueChanged);
    WheelC11 = new ParameterP(this);
    WheelC11->CntType = ParameterP::PitchWheel;
    WheelC11->setGeometry(11, 13, 18, 90);
    connect(WheelC11, &ParameterP::ValueChanged, this, &VPiano::WheelC11_ValueChanged);
    // Only the pitch wheel's release is handled, and it springs the wheel back to the centre.
    connect(WheelC11, &ParameterP::MouseUp, this, &VPiano::WheelC11_MouseUp);

    MIDIbox = choiceLabel(this, {822, 40, 51, 13}, QStringLiteral("MIDI Channel"));
    LabVol = choiceLabel(this, {822, 64, 53, 13}, QStringLiteral("Piano Note Velocity"));
    LabOct = choiceLabel(this, {822, 85, 53, 13}, QString());
    for (QLabel* label : {MIDIbox, LabVol, LabOct})
        label->installEventFilter(this);

    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(870, 30, 30, 82);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    Slid->hide();
    Slid->installEventFilter(this);
    connect(Slid, &QSlider::valueChanged, this, &VPiano::Slid_ValueChanged);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(KeyboardLeft, 106, 297, 12);
    Stat->setFont(PanelLook::font(QStringLiteral("System"), 10));
    QPalette p = Stat->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    Stat->setPalette(p);

    // Opening: the keyboard starts at C of octave 3; from now on notes are mirrored here.
    Transp = 36;
    // With Transp 36 the label shows " Oct + 3", and key 0 of the keyboard plays note 36.
    LabOct->setText(QStringLiteral(" Oct + %1").arg(Transp / 12));
    showChannelAndVelocity();
    midi_.VPiano_Win = true;
    midi_.setPianoMirror(this);
}

int VPiano::channel() const { return midi_.MIDI_CH; }

VPiano::~VPiano()
{
    // The session's mirror is cleared only while it still points at this window.
    if (&midi_.pianoMirror() == this)
        midi_.setPianoMirror(nullptr);
    leave();
}

void VPiano::showChannelAndVelocity()
{
    // MIDI_CH counts channels from 0, so channel 0 shows as "Chn. 1".
    MIDIbox->setText(QStringLiteral("Chn. %1").arg(channel() + 1));
    LabVol->setText(QStringLiteral("Vel.%1").arg(midi_.MIDIVolume));
}

// --- what arrives from outside ---

void VPiano::NoteON(int note) { GrandP->PaintKeyDN(note - Transp, true); }

// Incoming notes are shifted down by Transp onto keys, as in NoteON: note 50 with Transp 36 is key
// 14.
void VPiano::NoteOFF(int note) { GrandP->PaintKeyUP(note - Transp, true); }

// --- playing ---

void VPiano::FirePiano(int note, int velocity)
{
    // Notes above 127 are dropped; 0x90 plus the channel is the MIDI note-on status, sent with the
    // velocity.
    if (note <= 127)
        MIDI_Module::Send_CC(midi_, 0x90 + channel(), note, velocity);
}

void VPiano::GrandP_Key_ON(int key)
{
    const int note = key + Transp;
    // Example: key 100 with Transp 72 gives note 172, which returns here before any sound or
    // status text.
    if (note > 127)
        return;
    FirePiano(note, midi_.MIDIVolume);
    Stat->setText(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                      .arg(channel() + 1)
                      .arg(QString::fromLatin1(CaptionModule::KeyListCol(note)))
                      .arg(midi_.MIDIVolume));
}

void VPiano::GrandP_Key_OFF(int key)
{
    const int note = key + Transp;
    // 0x80 plus the channel is the MIDI note-off status, sent with velocity 0.
    if (note <= 127)
        MIDI_Module::Send_CC(midi_, 0x80 + channel(), note, 0);
}

void VPiano::ModC11_ValueChanged()
{
    Stat->setText(QStringLiteral("Modul: %1").arg(ModC11->Value));
    // 0xB0 plus the channel is a MIDI control change, and controller 1 is the modulation wheel.
    MIDI_Module::Send_CC(midi_, 0xB0 + channel(), 1, ModC11->Value);
}

void VPiano::WheelC11_ValueChanged()
{
    Stat->setText(QStringLiteral("Pitch: %1").arg(WheelC11->Value));
    // 0xE0 plus the channel is MIDI pitch bend, sent with 0 and the wheel's value as its data.
    MIDI_Module::Send_CC(midi_, 0xE0 + channel(), 0, WheelC11->Value);
}

void VPiano::WheelC11_MouseUp()
{
    // The wheel's thumb returns to 64 and that centre value is sent, so the pitch follows the
    // thumb back.
    WheelC11->SetValue(64);
    MIDI_Module::Send_CC(midi_, 0xE0 + channel(), 0, 64);
}

// --- channel, velocity and octave ---

void VPiano::OpenChoice(int what)
{
    Adj = 0; // the settings below are no choice of the user's
    const struct {
        int maximum;
        int value;
    } ranges[] = {{15, channel()}, {127, midi_.MIDIVolume}, {6, Transp / 12}};
    if (what < 1 || what > 3)
        return;
    Slid->setMinimum(0);
    Slid->setMaximum(ranges[what - 1].maximum);
    // While Adj is 0, any valueChanged raised by setMaximum or setValue falls to the default case
    // and changes nothing. Example: the octave choice with Transp 36 gives maximum 6 and value 3.
    Slid->setValue(ranges[what - 1].value);
    Adj = what;
    Slid->show();
    Slid->raise();
}

void VPiano::Slid_ValueChanged(int value)
{
    switch (Adj) {
    case 1:
        midi_.MIDI_CH = value;
        MIDIbox->setText(QStringLiteral("Chn. %1").arg(value + 1));
        break;
    case 2:
        midi_.MIDIVolume = value;
        LabVol->setText(QStringLiteral("Vel.%1").arg(value));
        break;
    case 3:
        // Octaves become semitones of transposition: slider 4 makes Transp 48, so key 0 plays note
        // 48.
        Transp = value * 12;
        LabOct->setText(QStringLiteral(" Oct + %1").arg(value));
        break;
    default:
        break;
    }
}

bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the slider hides it and gives the window its focus back so that typed keys play
    // again; returning false lets the slider still see the Leave.
    if (watched == Slid && event->type() == QEvent::Leave) {
        Slid->hide();
        setFocus();
        return false;
    }
    if (watched == MIDIbox || watched == LabVol || watched == LabOct) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The press is swallowed and remembered, so only a release on the same label opens its
            // choice.
            pressedLabel_ = watched;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && pressedLabel_ == watched) {
            pressedLabel_ = nullptr;
            OpenChoice(watched == MIDIbox ? 1 : watched == LabVol ? 2 : 3);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- window ---

void VPiano::ResizeMe()
{
    const int w = width();
    // The keyboard takes all the width except 146 pixels. A 900-pixel window gives a 754-pixel
    // keyboard ending at 824, with the labels at 830 and the slider at 878.
    GrandP->resize(w - WidthBesideKeyboard, GrandP->height());
    const int x = GrandP->x() + GrandP->width();
    for (QLabel* label : {MIDIbox, LabOct, LabVol})
        label->move(x + 6, label->y());
    Slid->move(x + 54, Slid->y());
}

void VPiano::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

bool VPiano::event(QEvent* event)
{
    // Activation refreshes the labels and takes the focus, and the event still goes on to
    // QWidget::event.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void VPiano::Event_Activate()
{
    // The computer keyboard and the global settings may have changed them meanwhile.
    showChannelAndVelocity();
    setFocus();
}

void VPiano::keyPressEvent(QKeyEvent* event)
{
    Key_Piano_Module::PlayNoteON(midi_, event->text());
    // Accepted, so typed notes stop at this window.
    event->accept();
}

void VPiano::closeEvent(QCloseEvent* event)
{
    // The close box hides: keys stay lit and the octave and wheels stay where they were.
    event->ignore();
    hide();
}

void VPiano::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
