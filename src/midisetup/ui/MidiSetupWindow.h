#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "midi/ComputerKeyPiano_midi.h"
#include "midi/SetupStatus.h"

#include <QTimer>
#include <QWidget>

class EditSession;
class GlobalSettings;
class HeldKeys;
class MidiSession;
class MidiChannelField;
class PianoStatusWindow;
class KeyFaceButton;
class QCheckBox;
class QColor;
class QLabel;
class QPushButton;
class QTreeWidget;
class SetupLedSwitch;

namespace platform {
class UserNotice;
}

// The "MIDI Setup" window: the instrument's input and output ports and a controller keyboard's
// port, chosen from lists of the system's MIDI endpoints; the global MIDI channel; clock thru;
// and the link status, which blinks "Not Connected" until the instrument answers a poll.
//
// One instance lives from the MIDI start-up to quit, hidden until the user opens it (its close
// box hides it), because it hosts timers that other parts start at any time: the release watch
// of the computer-keyboard piano and the touch-slider display. It registers on the MIDI session
// as the set-up status and as the computer-keyboard piano's host (release watch; octave and
// velocity in the piano's status window, which it is handed).
class MidiSetupWindow : public ActivatedWindow<QWidget>, public SetupStatus, public ComputerKeyPiano::Host {
    Q_OBJECT
public:
    ~MidiSetupWindow() override;

    // Shows the window and brings it to the front (a closed window opens again in view 0).
    void showWindow();
    // Whether the window is open: from its opening (when it is made, and when it is shown again
    // after a close) until it is closed.
    bool setupOpen() const { return open_; }

    // --- ports ---
    // Finds each chosen port again among the system's endpoints, shows the lists (once they are
    // made) and polls; while the MIDI service is still waited for, says so instead of polling.
    void showPorts();
    // Makes the three port lists, showing what the last refill found: the window makes them as
    // it is first shown, since nothing else needs them (lists are costly to make at start-up).
    void buildPortLists();
    bool portListsChanged() const;
    // --- link status (SetupStatus) ---
    void showOffLine() override;
    void showOnLine() override;
    void setStatusText(const QString& text) override;
    void showServiceWaiting() override;
    void showServiceOpen() override;
    void startPortSearch() override;
    void fireSliderTimer() override;
    bool windowOpen() const override { return open_; }
    void showChannel(int entry) override;
    // --- the computer-keyboard piano (ComputerKeyPiano::Host) ---
    void startReleaseWatch() override;
    void showStatus(const QString& text) override;
    bool keysTypeText() const override;
    // --- views: 0 the instrument's ports, 1 the controller keyboard ---
    void showView(int view);

    // Event handlers, public so that the tests can drive them as the window's events do.
    // The window's opening: the settings in use shown, view 0.
    void opened();
    void activated() override;
    void inputChosen();
    void outputChosen();
    void keyboardChosen();
    void closePressed();
    void searchPressed();
    void keyboardSwitched();
    void clockThruSwitched();
    void channelChosen(int channel);
    void ccMapToggled();
    void realTimeToggled();
    void sysexToggled();
    void blinkTick();
    void portSearchTick();
    void releaseWatchTick();
    void sliderTick();

    // The controls the user works with, and the timers: the status line's blinking, the release
    // watch and the touch-slider display.
    QLabel* statusLabel() const { return statusLabel_; }
    KeyFaceButton* viewPortsButton() const { return viewPortsButton_; }
    KeyFaceButton* viewKeyboardButton() const { return viewKeyboardButton_; }
    KeyFaceButton* blankViewButton() const { return blankViewButton_; }
    MidiChannelField* channelField() const { return channelField_; }
    QPushButton* searchButton() const { return searchButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // Null until buildPortLists().
    QTreeWidget* inputList() const { return inputList_; }
    QTreeWidget* outputList() const { return outputList_; }
    QTreeWidget* keyboardList() const { return keyboardList_; }
    SetupLedSwitch* keyboardSwitch() const { return keyboardSwitch_; }
    SetupLedSwitch* clockThruSwitch() const { return clockThruSwitch_; }
    QCheckBox* ccMapCheck() const { return ccMapCheck_; }
    QCheckBox* realTimeCheck() const { return realTimeCheck_; }
    QCheckBox* sysexCheck() const { return sysexCheck_; }
    const QTimer& blinkTimer() const { return blinkTimer_; }
    const QTimer& releaseWatchTimer() const { return releaseWatchTimer_; }
    const QTimer& sliderTimer() const { return sliderTimer_; }

    // The selected row of a list, -1 for none.
    static int selectedRow(const QTreeWidget* list);
    static void selectRow(QTreeWidget* list, int row);

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<MidiSetupWindow>;
    MidiSetupWindow(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
                    OwnedWindow<PianoStatusWindow>& pianoStatus);

    MidiSession& midi_;
    GlobalSettings& globals_;
    // Whether data is being applied: the window's own refills then change no port.
    EditSession& session_;
    platform::UserNotice& notices_; // tells of a MIDI settings file that could not be written
    OwnedWindow<PianoStatusWindow>& pianoStatus_; // shows the computer-keyboard piano's octave and velocity
    bool open_ = false;
    // What the last refill of the port lists found: the endpoints' names as listed and the
    // selected rows (-1 none), kept so lists made later show the same.
    struct ListedPorts {
        QStringList inputs, outputs;
        int inputRow = -1, outputRow = -1, keyboardRow = -1;
    };
    ListedPorts listed_;
    int view_ = 0; // the view shown, applied to lists made later

    QLabel* statusLabel_ = nullptr;
    KeyFaceButton* viewPortsButton_ = nullptr;
    KeyFaceButton* viewKeyboardButton_ = nullptr;
    KeyFaceButton* blankViewButton_ = nullptr;
    QLabel* channelCaption_ = nullptr;
    MidiChannelField* channelField_ = nullptr;
    QLabel* importantNote_ = nullptr;
    QLabel* realTimeAdvice_ = nullptr;
    QLabel* dataAdvice_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* inputCaption_ = nullptr;
    QLabel* outputCaption_ = nullptr;
    QLabel* keyboardCaption_ = nullptr;
    QTreeWidget* inputList_ = nullptr;
    QTreeWidget* outputList_ = nullptr;
    QTreeWidget* keyboardList_ = nullptr;
    SetupLedSwitch* keyboardSwitch_ = nullptr;
    QLabel* keyboardSwitchCaption_ = nullptr;
    SetupLedSwitch* clockThruSwitch_ = nullptr;
    QLabel* clockThruCaption_ = nullptr;
    QCheckBox* ccMapCheck_ = nullptr;
    QCheckBox* realTimeCheck_ = nullptr;
    QCheckBox* sysexCheck_ = nullptr;
    QTimer releaseWatchTimer_;
    QTimer sliderTimer_;
    QTimer portSearchTimer_;
    QTimer blinkTimer_;
    HeldKeys* heldKeys_ = nullptr;

    void build();
    // A label in the window's look: the system font at that size, in that colour.
    static QLabel* makeLabel(QWidget* parent, const QString& text, QRect at, int size, const QColor& colour,
                             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    static void setTextColour(QLabel* label, const QColor& colour);
    QTreeWidget* makeList();
    // Refills the lists (when made) from listed_, with no port change.
    void fillLists();
    static void fillList(QTreeWidget* list, const QStringList& names);
    // Shows the settings in use (clock thru, controller port switch, channel, the stored
    // switches): at the window's opening and each time it is shown.
    void showSettingsInUse();
    // Whether the controller keyboard's port is connected to a listed endpoint.
    bool keyboardPortInUse() const;
    void switchKeyboardOff();
    // The controller switch's state applied to a row of the controller list.
    void applyKeyboardSwitch(int row);
    // The status line shown in the not-connected look (red, bold, blinking) or the plain one;
    // a null text keeps the text.
    void showStatus(const QString& text, bool offLine);
};
