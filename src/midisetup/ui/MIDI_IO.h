#pragma once
#include "controls/SingleWindow.h"
#include "midi/Key_Piano_Module_midi.h"
#include "midi/SetupStatus.h"

#include <QTimer>
#include <QWidget>

class EditSession;
class GlobalSettings;
class KeyCodesMBS;
class MidiSession;
class MChannelClass;
class MSButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class msCheckClass;

namespace platform {
class UserNotice;
}

// The "MIDI Setup" window: the instrument's input and output ports and a controller keyboard's
// port, chosen from lists of the system's MIDI endpoints; the global MIDI channel; clock thru;
// and the link status, which blinks "Not Connected" until the instrument answers a poll.
//
// One instance lives from the MIDI start-up to quit, hidden until the user opens it (its close
// box hides it), because it hosts timers that other parts start at any time: the release watch
// of the computer-keyboard piano (TimerNote) and the touch-slider display (SliderCCITimer). It
// registers on the MIDI session as the set-up status and as the computer-keyboard piano's host
// (release watch; octave and velocity in the piano's status window).
class MIDI_IO : public QWidget, public SetupStatus, public Key_Piano_Module::Host, public SingleWindow<MIDI_IO> {
    Q_OBJECT
public:
    // The window, created hidden on the first call.

    ~MIDI_IO() override;

    // Shows the window and brings it to the front (a closed window opens again in view 0).
    void Show_MIDI_Setup();
    // Whether the MIDI session marks the window open (Win_MIDI_IO 1): from its opening (when it
    // is made, and when it is shown again after a close) until it is closed.
    bool setupOpen() const;

    // --- ports ---
    void DisplayDevices();
    bool DeviceList_Changed() const;
    // --- link status (SetupStatus) ---
    void SetOffLine() override;
    void SetOnLine() override;
    void SetStatC(const QString& text) override;
    void StartSearchForIF() override;
    void FireSliderCCITimer() override;
    // --- the computer-keyboard piano (Key_Piano_Module::Host) ---
    void StartTimerNote() override;
    void ShowStatus(const QString& text) override;
    // --- views: 0 the instrument's ports, 1 the controller keyboard ---
    void SetViews(int view);

    // Event handlers, public so that the tests can drive them as the window's events do.
    void Event_Open();
    void Event_Activate();
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void Welcl_Action();
    void Gtt_Action();
    void ChKbd_Clicked();
    void MIDIClock1_Clicked();
    void MChannel_Changed(int channel);
    void CheckMS_Action();
    void RealCheck_Action();
    void SysChk_Action();
    void TimerConn_Action();
    void SearchForIF_Action();
    void TimerNote_Action();
    void SliderCCITimer_Action();

    // Controls and timers, named as the window's design names them.
    QLabel* StatC = nullptr;
    MSButton* MSButton1 = nullptr;
    MSButton* MSButton2 = nullptr;
    MSButton* MSButton3 = nullptr;
    QLabel* mSChanCap = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* StatVIP = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* Gtt = nullptr;
    QPushButton* Welcl = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    QLabel* cbk_LB = nullptr;
    QTreeWidget* cbi = nullptr;
    QTreeWidget* Cbo = nullptr;
    QTreeWidget* cbk = nullptr;
    msCheckClass* ChKbd = nullptr;
    QLabel* ChKbd_LB = nullptr;
    msCheckClass* MIDIClock1 = nullptr;
    QLabel* MIDIClock1_LB = nullptr;
    QCheckBox* CheckMS = nullptr;
    QCheckBox* RealCheck = nullptr;
    QCheckBox* SysChk = nullptr;
    QTimer TimerNote;
    QTimer SliderCCITimer;
    QTimer SearchForIF;
    QTimer TimerConn;
    KeyCodesMBS* keymbs = nullptr;

    // The selected row of a list, -1 for none.
    static int selectedRow(const QTreeWidget* list);
    static void selectRow(QTreeWidget* list, int row);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<MIDI_IO>;
    MIDI_IO(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices);

    MidiSession& midi_;
    GlobalSettings& globals_;
    // Whether data is being applied: the window's own refills then change no port.
    EditSession& session_;
    platform::UserNotice& notices_; // tells of a MIDI settings file that could not be written
    void build();
    QTreeWidget* makeList();
    void fillList(QTreeWidget* list, const QStringList& names, int count);
    void switchKeyboardOff();
    // The controller switch's state applied to a row of the controller list.
    void applyKeyboardSwitch(int row);
    // The status line shown in the not-connected look (red, bold, blinking) or the plain one;
    // a null text keeps the text.
    void showStatus(const QString& text, bool offLine);
};
