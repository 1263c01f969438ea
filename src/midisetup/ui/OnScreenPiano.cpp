/*
 * Runs the on-screen piano window. It turns clicks on its keyboard and moves of its two wheels
 * into MIDI channel messages sent through MidiTraffic on the session's channel, and it lights keys
 * for notes the session mirrors to it. Keyboard key numbers are offsets from firstNote_: every
 * path from key to note adds firstNote_, and every incoming note subtracts it. The three choice
 * labels share one pop-up slider. The event filter opens it on a click, sliderTarget_ decides
 * which setting its moves change, and leaving the slider hides it. The piano registers itself as
 * the session's mirror when built and unregisters when destroyed.
 */
#include "midisetup/ui/OnScreenPiano.h"

#include "controls/NoteNames.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/PianoKeyboard.h"
#include "midisetup/ui/PianoWheel.h"
#include "midi/MidiSession.h"
#include "protocol/ChannelStatus.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace {

namespace ChannelStatus = protocol::ChannelStatus;
using ChannelStatus::Kind;

// The keyboard's left edge, and the width the wheels and the label column take beside it. layOut
// gives the keyboard width() - 146 columns.
constexpr int KeyboardLeft = 70;
constexpr int WidthBesideKeyboard = 146;

// Makes one choice label. Its clicks act only through the window's event filter, which the caller
// installs on it.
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

OnScreenPiano* OnScreenPiano::open(OwnedWindow<OnScreenPiano>& window)
{
    // A new piano opens centred on the screen; an open one, or one its close box hid, comes to
    // the front where it was left, at its width.
    OnScreenPiano* piano = window.get();
    // get() is null until the first opening. instance() then makes the piano, and only that first
    // showing centres it.
    if (!piano) {
        piano = &window.instance();
        DrawHelpers::showCentred(piano);
    } else {
        piano->show();
    }
    piano->raise();
    piano->activateWindow();
    return piano;
}

// A parentless tool window with title, close and minimize buttons. Its height is fixed at 120, and
// its width ranges from 200 to 1480.
OnScreenPiano::OnScreenPiano(MidiSession& midi)
    : ActivatedWindow<QWidget>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::WindowMinimizeButtonHint),
      midi_(midi)
{
    setWindowTitle(QStringLiteral("V-Piano"));
    setMinimumSize(200, 120);
    setMaximumSize(1480, 120);
    resize(900, 120);
    setFocusPolicy(Qt::StrongFocus);

    // The keyboard takes no focus, so typed keys reach this window's keyPressEvent and play
    // through ComputerKeyPiano.
    keyboard_ = new PianoKeyboard(this);
    keyboard_->setGeometry(KeyboardLeft, 11, 744, 92);
    // With glissando on, dragging across the keys plays each new key passed.
    keyboard_->setGlissando(true);
    keyboard_->setFocusPolicy(Qt::NoFocus);
    connect(keyboard_, &PianoKeyboard::keyPressed, this, &OnScreenPiano::keyPressed);
    connect(keyboard_, &PianoKeyboard::keyReleased, this, &OnScreenPiano::keyReleased);

    modulationWheel_ = new PianoWheel(this);
    modulationWheel_->setKind(PianoWheel::ModulationWheel);
    modulationWheel_->setGeometry(39, 13, 19, 90);
    connect(modulationWheel_, &PianoWheel::valueChanged, this, &OnScreenPiano::modulationMoved);
    pitchBendWheel_ = new PianoWheel(this);
    pitchBendWheel_->setKind(PianoWheel::PitchWheel);
    pitchBendWheel_->setGeometry(11, 13, 18, 90);
    connect(pitchBendWheel_, &PianoWheel::valueChanged, this, &OnScreenPiano::pitchBendMoved);
    // Only the pitch-bend wheel springs back when released.
    connect(pitchBendWheel_, &PianoWheel::released, this, &OnScreenPiano::pitchBendReleased);

    channelLabel_ = choiceLabel(this, {822, 40, 51, 13}, QStringLiteral("MIDI Channel"));
    velocityLabel_ = choiceLabel(this, {822, 64, 53, 13}, QStringLiteral("Piano Note Velocity"));
    octaveLabel_ = choiceLabel(this, {822, 85, 53, 13}, QString());
    for (QLabel* label : {channelLabel_, velocityLabel_, octaveLabel_})
        label->installEventFilter(this);

    // One slider serves all three choices; openChoiceSlider sets its range and value each time it
    // opens.
    choiceSlider_ = new QSlider(Qt::Vertical, this);
    choiceSlider_->setGeometry(870, 30, 30, 82);
    choiceSlider_->setSingleStep(1);
    choiceSlider_->setPageStep(20);
    choiceSlider_->setTracking(true);
    choiceSlider_->hide();
    // The filter lets the window hide the slider when the pointer leaves it.
    choiceSlider_->installEventFilter(this);
    connect(choiceSlider_, &QSlider::valueChanged, this, &OnScreenPiano::choiceSliderMoved);

    statusLabel_ = new QLabel(QStringLiteral("-"), this);
    statusLabel_->setGeometry(KeyboardLeft, 106, 297, 12);
    statusLabel_->setFont(PanelLook::font(QStringLiteral("System"), 10));
    QPalette p = statusLabel_->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    statusLabel_->setPalette(p);

    // Opening: the keyboard starts at C of octave 3; from now on notes are mirrored here.
    firstNote_ = 36;
    // The octave shown is firstNote_ / 12, so 36 gives 3.
    octaveLabel_->setText(QStringLiteral(" Oct + %1").arg(firstNote_ / 12));
    showChannelAndVelocity();
    // From here the session calls noteOn and noteOff on this window, until the destructor clears
    // it.
    midi_.setPianoMirror(this);
}

// 0-based (0-15); the labels show it plus one.
int OnScreenPiano::channel() const { return midi_.channel(); }

OnScreenPiano::~OnScreenPiano()
{
    // Clears the mirror only if it is still this piano, so a mirror set since then is kept.
    if (&midi_.pianoMirror() == this)
        midi_.setPianoMirror(nullptr);
}

void OnScreenPiano::showChannelAndVelocity()
{
    channelLabel_->setText(QStringLiteral("Chn. %1").arg(channel() + 1));
    velocityLabel_->setText(QStringLiteral("Vel.%1").arg(midi_.keyboardPiano().velocity()));
}

// --- what arrives from outside ---

void OnScreenPiano::noteOn(int note) { keyboard_->showKeyDown(note - firstNote_, true); }

// note - firstNote_ can fall outside the keyboard, for example note 20 with firstNote_ 36 gives
// key -16. The keyboard ignores such keys.
void OnScreenPiano::noteOff(int note) { keyboard_->showKeyUp(note - firstNote_, true); }

// --- playing ---

void OnScreenPiano::playNote(int note, int velocity)
{
    // Notes above 127, the highest MIDI note number, are dropped.
    if (note <= 127)
        MidiTraffic::sendChannelMessage(midi_, ChannelStatus::of(Kind::NoteOn, channel()), note, velocity);
}

void OnScreenPiano::keyPressed(int key)
{
    // With firstNote_ 36, key 24 plays note 60. With octave 6 (firstNote_ 72), every key past 55
    // would exceed 127 and stays silent.
    const int note = key + firstNote_;
    if (note > 127)
        return;
    // Uses the computer-key piano's velocity, so both pianos share one velocity setting.
    playNote(note, midi_.keyboardPiano().velocity());
    statusLabel_->setText(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                      .arg(channel() + 1)
                      .arg(QString::fromLatin1(NoteNames::noteName(note)))
                      .arg(midi_.keyboardPiano().velocity()));
}

void OnScreenPiano::keyReleased(int key)
{
    const int note = key + firstNote_;
    // Note-off is sent with velocity 0.
    if (note <= 127)
        MidiTraffic::sendChannelMessage(midi_, ChannelStatus::of(Kind::NoteOff, channel()), note, 0);
}

void OnScreenPiano::modulationMoved()
{
    statusLabel_->setText(QStringLiteral("Modul: %1").arg(modulationWheel_->value()));
    // Controller number 1 carries the modulation wheel's value.
    MidiTraffic::sendChannelMessage(midi_, ChannelStatus::of(Kind::ControlChange, channel()), 1, modulationWheel_->value());
}

void OnScreenPiano::pitchBendMoved()
{
    statusLabel_->setText(QStringLiteral("Pitch: %1").arg(pitchBendWheel_->value()));
    // The wheel value goes as the second data byte, the most significant part of a MIDI pitch
    // bend, with the first byte 0. This makes 64 the centre.
    MidiTraffic::sendChannelMessage(midi_, ChannelStatus::of(Kind::PitchBend, channel()), 0, pitchBendWheel_->value());
}

void OnScreenPiano::pitchBendReleased()
{
    // Puts the wheel back in the middle and sends the centre bend, so the pitch returns to neutral
    // on release.
    pitchBendWheel_->setValue(64);
    MidiTraffic::sendChannelMessage(midi_, ChannelStatus::of(Kind::PitchBend, channel()), 0, 64);
}

// --- channel, velocity and octave ---

void OnScreenPiano::openChoiceSlider(Choice choice)
{
    sliderTarget_ = Choice::None; // the settings below are no choice of the user's
    int maximum = 0;
    int value = 0;
    switch (choice) {
    case Choice::Channel:
        // Channels 0-15, shown as 1-16.
        maximum = 15;
        value = channel();
        break;
    case Choice::Velocity:
        maximum = 127;
        value = midi_.keyboardPiano().velocity();
        break;
    case Choice::Octave:
        // Octaves 0-6 put firstNote_ between 0 and 72.
        maximum = 6;
        value = firstNote_ / 12;
        break;
    case Choice::None:
        return;
    }
    // QSlider clamps and emits valueChanged on these calls. Because sliderTarget_ is still None,
    // choiceSliderMoved ignores them, for example the jump to 6 when the Octave choice follows a
    // velocity of 100.
    choiceSlider_->setMinimum(0);
    choiceSlider_->setMaximum(maximum);
    choiceSlider_->setValue(value);
    // The target is set only after the value, so the user's first move is the first one applied.
    sliderTarget_ = choice;
    choiceSlider_->show();
    choiceSlider_->raise();
}

// Tracking is on, so every step of a drag applies at once to the setting chosen at opening.
void OnScreenPiano::choiceSliderMoved(int value)
{
    switch (sliderTarget_) {
    case Choice::Channel:
        midi_.setChannel(value);
        channelLabel_->setText(QStringLiteral("Chn. %1").arg(value + 1));
        break;
    case Choice::Velocity:
        midi_.keyboardPiano().setVelocity(value);
        velocityLabel_->setText(QStringLiteral("Vel.%1").arg(value));
        break;
    case Choice::Octave:
        // Octave 4 gives firstNote_ 48, so key 0 then plays note 48.
        firstNote_ = value * 12;
        octaveLabel_->setText(QStringLiteral(" Oct + %1").arg(value));
        break;
    case Choice::None:
        break;
    }
}

bool OnScreenPiano::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the slider hides it and gives focus back to the window so typed keys play again. The
    // event still reaches the slider.
    if (watched == choiceSlider_ && event->type() == QEvent::Leave) {
        choiceSlider_->hide();
        setFocus();
        return false;
    }
    if (watched == channelLabel_ || watched == velocityLabel_ || watched == octaveLabel_) {
        // A label click is taken on press and acted on at release. Returning true keeps both
        // events from the label itself.
        if (event->type() == QEvent::MouseButtonPress) {
            pressedLabel_ = watched;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && pressedLabel_ == watched) {
            pressedLabel_ = nullptr;
            // pressedLabel_ is cleared first, so a release with no press before it opens nothing.
            openChoiceSlider(watched == channelLabel_    ? Choice::Channel
                             : watched == velocityLabel_ ? Choice::Velocity
                                                         : Choice::Octave);
            return true;
        }
    }
    // Every other event goes on as usual.
    return QWidget::eventFilter(watched, event);
}

// --- window ---

void OnScreenPiano::layOut()
{
    // For example, at width 900 the keyboard is 754 wide from x 70 and ends at 824. The labels
    // then move to x 830 and the slider to x 878.
    const int w = width();
    keyboard_->resize(w - WidthBesideKeyboard, keyboard_->height());
    const int x = keyboard_->x() + keyboard_->width();
    for (QLabel* label : {channelLabel_, octaveLabel_, velocityLabel_})
        label->move(x + 6, label->y());
    choiceSlider_->move(x + 54, choiceSlider_->y());
}

void OnScreenPiano::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, then the controls follow the new width.
    layOut();
}

void OnScreenPiano::activated()
{
    // The computer keyboard and the global settings may have changed them meanwhile.
    showChannelAndVelocity();
    // Takes focus so typed keys play here at once.
    setFocus();
}

void OnScreenPiano::keysReturned()
{
    // The key that showed the piano's status window, and those typed in it, may have changed the
    // velocity.
    showChannelAndVelocity();
}

void OnScreenPiano::keyPressEvent(QKeyEvent* event)
{
    // Every typed key goes to the computer-key piano by its text. Accepting it stops it here.
    ComputerKeyPiano::playKey(midi_, event->text());
    event->accept();
}

void OnScreenPiano::closeEvent(QCloseEvent* event)
{
    // The close box hides: keys stay lit and the octave and wheels stay where they were.
    event->ignore();
    hide();
}

void OnScreenPiano::paintEvent(QPaintEvent* event)
{
    (void)event;
    // Only the dark background; the child controls draw themselves over it.
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
