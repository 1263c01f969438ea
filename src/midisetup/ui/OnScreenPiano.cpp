#include "midisetup/ui/OnScreenPiano.h"

#include "controls/NoteNames.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/PianoKeyboard.h"
#include "midisetup/ui/PianoWheel.h"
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

OnScreenPiano* OnScreenPiano::open(MidiSession& midi)
{
    // A new piano opens centred on the screen; an open one, or one its close box hid, comes to
    // the front where it was left, at its width.
    OnScreenPiano* piano = existing();
    if (!piano) {
        piano = instance(midi);
        DrawHelpers::showCentred(piano);
    } else {
        piano->show();
    }
    piano->raise();
    piano->activateWindow();
    return piano;
}

OnScreenPiano::OnScreenPiano(MidiSession& midi)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      midi_(midi)
{
    setWindowTitle(QStringLiteral("V-Piano"));
    setMinimumSize(200, 120);
    setMaximumSize(1480, 120);
    resize(900, 120);
    setFocusPolicy(Qt::StrongFocus);

    keyboard = new PianoKeyboard(this);
    keyboard->setGeometry(KeyboardLeft, 11, 744, 92);
    keyboard->glissando = true;
    keyboard->setFocusPolicy(Qt::NoFocus);
    connect(keyboard, &PianoKeyboard::keyPressed, this, &OnScreenPiano::keyPressed);
    connect(keyboard, &PianoKeyboard::keyReleased, this, &OnScreenPiano::keyReleased);

    modulationWheel = new PianoWheel(this);
    modulationWheel->setKind(PianoWheel::ModulationWheel);
    modulationWheel->setGeometry(39, 13, 19, 90);
    connect(modulationWheel, &PianoWheel::valueChanged, this, &OnScreenPiano::modulationMoved);
    pitchBendWheel = new PianoWheel(this);
    pitchBendWheel->setKind(PianoWheel::PitchWheel);
    pitchBendWheel->setGeometry(11, 13, 18, 90);
    connect(pitchBendWheel, &PianoWheel::valueChanged, this, &OnScreenPiano::pitchBendMoved);
    connect(pitchBendWheel, &PianoWheel::released, this, &OnScreenPiano::pitchBendReleased);

    channelLabel = choiceLabel(this, {822, 40, 51, 13}, QStringLiteral("MIDI Channel"));
    velocityLabel = choiceLabel(this, {822, 64, 53, 13}, QStringLiteral("Piano Note Velocity"));
    octaveLabel = choiceLabel(this, {822, 85, 53, 13}, QString());
    for (QLabel* label : {channelLabel, velocityLabel, octaveLabel})
        label->installEventFilter(this);

    choiceSlider = new QSlider(Qt::Vertical, this);
    choiceSlider->setGeometry(870, 30, 30, 82);
    choiceSlider->setSingleStep(1);
    choiceSlider->setPageStep(20);
    choiceSlider->setTracking(true);
    choiceSlider->hide();
    choiceSlider->installEventFilter(this);
    connect(choiceSlider, &QSlider::valueChanged, this, &OnScreenPiano::choiceSliderMoved);

    statusLabel = new QLabel(QStringLiteral("-"), this);
    statusLabel->setGeometry(KeyboardLeft, 106, 297, 12);
    statusLabel->setFont(PanelLook::font(QStringLiteral("System"), 10));
    QPalette p = statusLabel->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    statusLabel->setPalette(p);

    // Opening: the keyboard starts at C of octave 3; from now on notes are mirrored here.
    firstNote_ = 36;
    octaveLabel->setText(QStringLiteral(" Oct + %1").arg(firstNote_ / 12));
    showChannelAndVelocity();
    midi_.onScreenPianoOpened = true;
    midi_.setPianoMirror(this);
}

int OnScreenPiano::channel() const { return midi_.channel(); }

OnScreenPiano::~OnScreenPiano()
{
    if (&midi_.pianoMirror() == this)
        midi_.setPianoMirror(nullptr);
    leave();
}

void OnScreenPiano::showChannelAndVelocity()
{
    channelLabel->setText(QStringLiteral("Chn. %1").arg(channel() + 1));
    velocityLabel->setText(QStringLiteral("Vel.%1").arg(midi_.keyboardPiano().velocity()));
}

// --- what arrives from outside ---

void OnScreenPiano::noteOn(int note) { keyboard->showKeyDown(note - firstNote_, true); }

void OnScreenPiano::noteOff(int note) { keyboard->showKeyUp(note - firstNote_, true); }

// --- playing ---

void OnScreenPiano::playNote(int note, int velocity)
{
    if (note <= 127)
        MidiTraffic::sendControlChange(midi_, 0x90 + channel(), note, velocity);
}

void OnScreenPiano::keyPressed(int key)
{
    const int note = key + firstNote_;
    if (note > 127)
        return;
    playNote(note, midi_.keyboardPiano().velocity());
    statusLabel->setText(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                      .arg(channel() + 1)
                      .arg(QString::fromLatin1(NoteNames::noteName(note)))
                      .arg(midi_.keyboardPiano().velocity()));
}

void OnScreenPiano::keyReleased(int key)
{
    const int note = key + firstNote_;
    if (note <= 127)
        MidiTraffic::sendControlChange(midi_, 0x80 + channel(), note, 0);
}

void OnScreenPiano::modulationMoved()
{
    statusLabel->setText(QStringLiteral("Modul: %1").arg(modulationWheel->value()));
    MidiTraffic::sendControlChange(midi_, 0xB0 + channel(), 1, modulationWheel->value());
}

void OnScreenPiano::pitchBendMoved()
{
    statusLabel->setText(QStringLiteral("Pitch: %1").arg(pitchBendWheel->value()));
    MidiTraffic::sendControlChange(midi_, 0xE0 + channel(), 0, pitchBendWheel->value());
}

void OnScreenPiano::pitchBendReleased()
{
    pitchBendWheel->setValue(64);
    MidiTraffic::sendControlChange(midi_, 0xE0 + channel(), 0, 64);
}

// --- channel, velocity and octave ---

void OnScreenPiano::openChoiceSlider(int what)
{
    sliderTarget_ = 0; // the settings below are no choice of the user's
    const struct {
        int maximum;
        int value;
    } ranges[] = {{15, channel()}, {127, midi_.keyboardPiano().velocity()}, {6, firstNote_ / 12}};
    if (what < 1 || what > 3)
        return;
    choiceSlider->setMinimum(0);
    choiceSlider->setMaximum(ranges[what - 1].maximum);
    choiceSlider->setValue(ranges[what - 1].value);
    sliderTarget_ = what;
    choiceSlider->show();
    choiceSlider->raise();
}

void OnScreenPiano::choiceSliderMoved(int value)
{
    switch (sliderTarget_) {
    case 1:
        midi_.setChannel(value);
        channelLabel->setText(QStringLiteral("Chn. %1").arg(value + 1));
        break;
    case 2:
        midi_.keyboardPiano().setVelocity(value);
        velocityLabel->setText(QStringLiteral("Vel.%1").arg(value));
        break;
    case 3:
        firstNote_ = value * 12;
        octaveLabel->setText(QStringLiteral(" Oct + %1").arg(value));
        break;
    default:
        break;
    }
}

bool OnScreenPiano::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == choiceSlider && event->type() == QEvent::Leave) {
        choiceSlider->hide();
        setFocus();
        return false;
    }
    if (watched == channelLabel || watched == velocityLabel || watched == octaveLabel) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressedLabel_ = watched;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && pressedLabel_ == watched) {
            pressedLabel_ = nullptr;
            openChoiceSlider(watched == channelLabel ? 1 : watched == velocityLabel ? 2 : 3);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- window ---

void OnScreenPiano::layOut()
{
    const int w = width();
    keyboard->resize(w - WidthBesideKeyboard, keyboard->height());
    const int x = keyboard->x() + keyboard->width();
    for (QLabel* label : {channelLabel, octaveLabel, velocityLabel})
        label->move(x + 6, label->y());
    choiceSlider->move(x + 54, choiceSlider->y());
}

void OnScreenPiano::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

bool OnScreenPiano::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QWidget::event(event);
}

void OnScreenPiano::activated()
{
    // The computer keyboard and the global settings may have changed them meanwhile.
    showChannelAndVelocity();
    setFocus();
}

void OnScreenPiano::keyPressEvent(QKeyEvent* event)
{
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
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
