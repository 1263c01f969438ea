#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include <QMap>
#include <QWidget>

class GlobalSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The "Global Settings" window: the instrument's global settings by name in standard controls,
// numbered by the window's own global numbers (0-21, 151, 152). It shows the stored values when
// it opens, asks the instrument for its global data whenever it comes to the front, and changes
// the MIDI channel of the instrument and the editor together. Its other edits, those of the
// settings the global panel refuses included, show the user's choice until the window closes and
// are not sent: a status line says so. Made by the session's global settings windows
// (GlobalSettingsWindows); gone for everyone once it closes.
class GlobalSettingsWindow : public ActivatedWindow<QWidget> {
    Q_OBJECT
public:
    ~GlobalSettingsWindow() override;

    // The global settings the window shows and changes.
    GlobalSettings& globals() const { return globals_; }

    // Handlers, public so that tests drive them as the window's events do.
    void activated() override;
    void sliderMoved(int index, int value);
    void choiceChanged(int index, int row);
    void checkToggled(int index, bool ticked);
    void enablePressed();

    // The window's controls and their captions by global number, the "Enable" button and the
    // status line of edits that are not sent.
    const QMap<int, QLabel*>& captions() const { return captions_; }
    const QMap<int, QSlider*>& sliders() const { return sliders_; }
    const QMap<int, QComboBox*>& choices() const { return choices_; }
    const QMap<int, QCheckBox*>& checks() const { return checks_; }
    const QMap<int, QLabel*>& valueLabels() const { return valueLabels_; }
    QPushButton* enableButton() const { return enableButton_; }
    QLabel* notSentLabel() const { return notSentLabel_; }

signals:
    // The window closed: it is no longer open, and the event loop deletes it.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<GlobalSettingsWindow>;
    explicit GlobalSettingsWindow(GlobalSettings& globals);
    // Puts the stored values of the window's global settings into its controls as applied data
    // (EditSession::Applying), as the window opens. The channel pop-up, and the MIDI set-up
    // window's selector while that is open, show the channel in force
    // (GlobalSettings::channelEntry): the editor's channel is never changed here. Sends nothing.
    void showStoredValues();

    QMap<int, QLabel*> captions_;
    QMap<int, QSlider*> sliders_;
    QMap<int, QComboBox*> choices_;
    QMap<int, QCheckBox*> checks_;
    QMap<int, QLabel*> valueLabels_;
    QPushButton* okButton_ = nullptr;     // "OK"
    QPushButton* enableButton_ = nullptr; // "Enable"
    QLabel* adviceLabel_ = nullptr;
    QLabel* notSentLabel_ = nullptr;
    GlobalSettings& globals_;
};
