#pragma once
#include "controls/SingleWindow.h"
#include "midi/PianoMirror.h"

#include <QWidget>

class GrandPiano_Class;
class ParameterP;
class QLabel;
class QSlider;

// The on-screen piano "V-Piano": a clickable keyboard, a pitch-bend and a modulation wheel that
// play on the global MIDI channel, labels that choose the channel, the note velocity and the
// keyboard's octave through one pop-up slider, and a status line. It lights the keys of notes
// on the global channel that arrive from outside or are played on the computer keyboard.
// Created at its first opening, then only hidden (close box) and shown again.
class MidiSession;

class VPiano : public QWidget, public PianoMirror, public SingleWindow<VPiano> {
    Q_OBJECT
public:
    // Shows a new piano centred on the screen; brings the existing one (open, or hidden by its
    // close box) to the front where it was left.
    static VPiano* open(MidiSession& midi);
    ~VPiano() override;

    int Transp = 36; // note number of the keyboard's key 0
    int Adj = 0;     // what the pop-up slider sets: 0 nothing, 1 channel, 2 velocity, 3 octave

    // PianoMirror: light / release the key of a note (nothing for notes off the keyboard).
    void NoteON(int note) override;
    void NoteOFF(int note) override;
    void FirePiano(int note, int velocity);
    void ResizeMe();

    void GrandP_Key_ON(int key);
    void GrandP_Key_OFF(int key);
    void ModC11_ValueChanged();
    void WheelC11_ValueChanged();
    void WheelC11_MouseUp();
    // A click on a choice label: 1 channel, 2 velocity, 3 octave.
    void OpenChoice(int what);
    void Slid_ValueChanged(int value);
    void Event_Activate();

    GrandPiano_Class* GrandP = nullptr;
    ParameterP* ModC11 = nullptr;
    ParameterP* WheelC11 = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* LabVol = nullptr;
    QLabel* LabOct = nullptr;
    QSlider* Slid = nullptr;
    QLabel* Stat = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<VPiano>;
    explicit VPiano(MidiSession& midi);
    int channel() const;

    MidiSession& midi_;
    void showChannelAndVelocity();
    QObject* pressedLabel_ = nullptr;
};
