#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "midi/PianoMirror.h"

#include <QWidget>

class PianoKeyboard;
class PianoWheel;
class QLabel;
class QSlider;

// The on-screen piano "V-Piano": a clickable keyboard, a pitch-bend and a modulation wheel that
// play on the global MIDI channel, labels that choose the channel, the note velocity and the
// keyboard's octave through one pop-up slider, and a status line. It lights the keys of notes
// on the global channel that arrive from outside or are played on the computer keyboard.
// Created at its first opening, then only hidden (close box) and shown again.
class MidiSession;

class OnScreenPiano : public ActivatedWindow<QWidget>, public PianoMirror {
    Q_OBJECT
public:
    // Shows a new piano (made in `piano`) centred on the screen; brings the existing one (open,
    // or hidden by its close box) to the front where it was left.
    static OnScreenPiano* open(OwnedWindow<OnScreenPiano>& piano);
    ~OnScreenPiano() override;

    // The note number of the keyboard's key 0.
    int firstNote() const { return firstNote_; }

    // PianoMirror: light / release the key of a note (nothing for notes off the keyboard).
    void noteOn(int note) override;
    void noteOff(int note) override;
    void playNote(int note, int velocity);
    void layOut();

    void keyPressed(int key);
    void keyReleased(int key);
    void modulationMoved();
    void pitchBendMoved();
    void pitchBendReleased();
    // What the pop-up slider chooses: the label clicked.
    enum class Choice { None, Channel, Velocity, Octave };
    // A click on a choice label: the slider opens on that choice's range and value.
    void openChoiceSlider(Choice choice);
    void choiceSliderMoved(int value);
    void activated() override;
    void keysReturned() override;

    // The piano's controls: the keyboard, the wheels, the choice labels and their pop-up
    // slider, the status line.
    PianoKeyboard* keyboard() const { return keyboard_; }
    PianoWheel* modulationWheel() const { return modulationWheel_; }
    PianoWheel* pitchBendWheel() const { return pitchBendWheel_; }
    QLabel* channelLabel() const { return channelLabel_; }
    QLabel* velocityLabel() const { return velocityLabel_; }
    QLabel* octaveLabel() const { return octaveLabel_; }
    QSlider* choiceSlider() const { return choiceSlider_; }
    QLabel* statusLabel() const { return statusLabel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<OnScreenPiano>;
    explicit OnScreenPiano(MidiSession& midi);
    int channel() const;

    void showChannelAndVelocity();

    MidiSession& midi_;
    PianoKeyboard* keyboard_ = nullptr;
    PianoWheel* modulationWheel_ = nullptr;
    PianoWheel* pitchBendWheel_ = nullptr;
    QLabel* channelLabel_ = nullptr;
    QLabel* velocityLabel_ = nullptr;
    QLabel* octaveLabel_ = nullptr;
    QSlider* choiceSlider_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QObject* pressedLabel_ = nullptr;
    int firstNote_ = 36;   // note number of the keyboard's key 0
    Choice sliderTarget_ = Choice::None; // what the pop-up slider sets
};
