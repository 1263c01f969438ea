/*
 * Builds and runs the MIDI Setup window. The constructor lays out the fixed controls, sets up the
 * four timers and registers the window on the MIDI session as the set-up status and as the
 * computer-keyboard piano's host; the destructor undoes each registration only if it still names
 * this window. Each showing makes the port lists and reads the settings in use again. opened()
 * marks the window open in view 0, while the close box only clears that mark, so the window and
 * its timers outlive any close. showView() places one view's controls and hides the other's, and
 * the two hosted timers release notes whose keys were let go and draw bursts of slider messages
 * once.
 */
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/PianoStatusWindow.h"

#include "controls/ui/DrawHelpers.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/PanelLook.h"
#include "controls/ui/SetupLedSwitch.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midi/TouchSliders.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/HeldKeys.h"
#include "midisetup/ui/KeyboardFocus.h"
#include "midi/MidiSession.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor NoteBlue(0xD5, 0xD5, 0xFF);

} // namespace

// CustomizeWindowHint drops the default frame hints, so the window gets a title bar with close and
// minimise boxes but no maximise box, in keeping with its fixed size.
MidiSetupWindow::MidiSetupWindow(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
                                 OwnedWindow<PianoStatusWindow>& pianoStatus)
    : ActivatedWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::WindowMinimizeButtonHint),
      midi_(midi), globals_(globals), session_(session), notices_(notices), pianoStatus_(pianoStatus)
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(614, 396);
    // Parented to the window, so Qt deletes it along with the window.
    heldKeys_ = new HeldKeys(this);
    build();

    // The release watch repeats every 10 ms and the blink every 500 ms, while the slider display
    // (10 ms) and the port search (1 s) fire once per start; the blink starts at once and runs
    // whether or not the window is shown.
    releaseWatchTimer_.setInterval(10);
    sliderTimer_.setInterval(10);
    sliderTimer_.setSingleShot(true);
    portSearchTimer_.setInterval(1000);
    portSearchTimer_.setSingleShot(true);
    blinkTimer_.setInterval(500);
    connect(&releaseWatchTimer_, &QTimer::timeout, this, &MidiSetupWindow::releaseWatchTick);
    connect(&sliderTimer_, &QTimer::timeout, this, &MidiSetupWindow::sliderTick);
    connect(&portSearchTimer_, &QTimer::timeout, this, &MidiSetupWindow::portSearchTick);
    connect(&blinkTimer_, &QTimer::timeout, this, &MidiSetupWindow::blinkTick);
    blinkTimer_.start();

    // Registration comes last, so any status or piano call made through the session finds the
    // controls and timers already set up.
    midi_.setSetupStatus(this);
    midi_.keyboardPiano().setHost(this);
    // The window counts as open from its creation, even while still hidden.
    opened();
}

void MidiSetupWindow::startReleaseWatch() { releaseWatchTimer_.start(); }

void MidiSetupWindow::showStatus(const QString& text) { PianoStatusWindow::showStatus(pianoStatus_, text); }

bool MidiSetupWindow::keysTypeText() const { return KeyboardFocus::typesText(); }

MidiSetupWindow::~MidiSetupWindow()
{
    // Each registration is cleared only while it still points here, so a host registered later
    // stays in place.
    if (&midi_.setupStatus() == this)
        midi_.setSetupStatus(nullptr);
    if (&midi_.keyboardPiano().host() == this)
        midi_.keyboardPiano().setHost(nullptr);
}

void MidiSetupWindow::build()
{
    statusLabel_ = makeLabel(this, QStringLiteral("-"), {5, 3, 579, 18}, 12, White, Qt::AlignCenter);
    statusLabel_->setWordWrap(true);
    // The status line's opening text, until the first poll replaces it.
    statusLabel_->setText(QStringLiteral(
        "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));

    // The three buttons are 198 px wide with 3 px gaps: left edges 5, 206 and 407, since 5+198+3 =
    // 206 and 206+198+3 = 407.
    const auto viewButton = [this](const QString& caption, int left) {
        auto* b = new KeyFaceButton(this);
        b->setGeometry(left, 24, 198, 16);
        b->setFaceStyle(16);
        b->setCaption(caption);
        return b;
    };
    viewPortsButton_ = viewButton(QStringLiteral("MIDI PORTS"), 5);
    viewKeyboardButton_ = viewButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), 206);
    // This third button has no caption and no handler connected.
    blankViewButton_ = viewButton(QString(), 407);
    connect(viewPortsButton_, &KeyFaceButton::changed, this, [this] { showView(0); });
    connect(viewKeyboardButton_, &KeyFaceButton::changed, this, [this] { showView(1); });

    // Boxes a few pixels larger where the system font's texts need them: the caption's colon,
    // and the wrapped lines of the note on the right.
    channelCaption_ = makeLabel(this, QStringLiteral("MIDI Global Channel:"), {27, 180, 126, 20}, 12, White);
    channelField_ = new MidiChannelField(this);
    channelField_->setGeometry(152, 180, 110, 18);
    connect(channelField_, &MidiChannelField::changed, this, &MidiSetupWindow::channelChosen);
    importantNote_ = makeLabel(this,
                        QStringLiteral("Important : In order for the editor to control the Vir 2 correctly set "
                                       "Global Settings:"),
                        {27, 214, 501, 19}, 11, White);
    realTimeAdvice_ = makeLabel(this,
                            QStringLiteral("To control the Vir 2 in real-time:\n\nMIDI Controller Enable:: ON\n"
                                           "MIDI Parameter Send: NRPN\nMIDI Parameter Receive:: NRPN\n\n"
                                           "Pot Mode preferred setting: Jump\n"),
                            {27, 255, 212, 105}, 11, NoteBlue, Qt::AlignLeft | Qt::AlignTop);
    dataAdvice_ = makeLabel(this,
                            QStringLiteral("For data communication:\n\nMIDI Sysex Enable: ON\n"
                                           "MIDI Sysex Cable: USB or MIDI (depending on the connection)\n"
                                           "MIDI Out Select: USB or MIDI (depending on the connection)\n"),
                            {266, 267, 318, 92}, 11, NoteBlue, Qt::AlignLeft | Qt::AlignTop);
    // The advice texts are longer than their 212 px and 318 px boxes and wrap inside them.
    realTimeAdvice_->setWordWrap(true);
    dataAdvice_->setWordWrap(true);

    searchButton_ = new QPushButton(QStringLiteral("Poll"), this);
    searchButton_->setGeometry(407, 364, 69, 20);
    searchButton_->setToolTip(QStringLiteral("Request Vir 2 Device ID"));
    searchButton_->setFont(PanelLook::font(QStringLiteral("System"), 11));
    connect(searchButton_, &QPushButton::clicked, this, &MidiSetupWindow::searchPressed);
    closeButton_ = new QPushButton(QStringLiteral("OK"), this);
    closeButton_->setGeometry(496, 364, 69, 20);
    // As the default button it takes Return, and it only hides the window through closePressed().
    closeButton_->setDefault(true);
    closeButton_->setFont(PanelLook::font(QStringLiteral("System"), 11));
    connect(closeButton_, &QPushButton::clicked, this, &MidiSetupWindow::closePressed);

    const Qt::Alignment centred = Qt::AlignCenter;
    inputCaption_ = makeLabel(this, QStringLiteral("MIDI IN PORT"), {20, 44, 270, 20}, 12, White, centred);
    outputCaption_ = makeLabel(this, QStringLiteral("MIDI OUT PORT"), {302, 44, 270, 20}, 12, White, centred);
    keyboardCaption_ = makeLabel(this, QStringLiteral("MIDI IN (Midi Controller) "), {20, 44, 270, 20}, 12, White, centred);
    keyboardSwitch_ = new SetupLedSwitch(this);
    keyboardSwitch_->setGeometry(350, 90, 20, 20);
    connect(keyboardSwitch_, &SetupLedSwitch::clicked, this, &MidiSetupWindow::keyboardSwitched);
    keyboardSwitchCaption_ = makeLabel(this, QStringLiteral("Activate MIDI Controller port"), {380, 90, 213, 20}, 12, White);
    clockThruSwitch_ = new SetupLedSwitch(this);
    clockThruSwitch_->setGeometry(350, 128, 20, 20);
    connect(clockThruSwitch_, &SetupLedSwitch::clicked, this, &MidiSetupWindow::clockThruSwitched);
    clockThruCaption_ = makeLabel(this, QStringLiteral("Enable MIDI Clock Thru to Midi Out"), {380, 128, 213, 20}, 12, White);

    // Stored settings whose boxes lie beyond the window's right edge, out of the user's reach.
    ccMapCheck_ = new QCheckBox(QStringLiteral("Activate CC Mapping"), this);
    // The window is 614 px wide, so x 632 puts these boxes wholly outside it.
    ccMapCheck_->setGeometry(632, 430, 230, 19);
    realTimeCheck_ = new QCheckBox(QStringLiteral("Enable editor's controls real time update."), this);
    realTimeCheck_->setGeometry(632, 350, 266, 20);
    sysexCheck_ = new QCheckBox(QStringLiteral("Use Sysex parameter messages"), this);
    sysexCheck_->setGeometry(632, 382, 266, 20);
    // Out of sight, so out of the keyboard's reach too: Tab passes them by, and Space never
    // toggles a setting the user cannot see.
    for (QCheckBox* box : {ccMapCheck_, realTimeCheck_, sysexCheck_})
        box->setFocusPolicy(Qt::NoFocus);
    // Setting these boxes in showSettingsInUse() and activated() is done with their signals
    // blocked, so these handlers run only on a real toggle.
    connect(ccMapCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::ccMapToggled);
    connect(realTimeCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::realTimeToggled);
    connect(sysexCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::sysexToggled);
}

// The lists and settings are brought up to date before the base call, so the window appears
// already filled; a hide passes straight through.
void MidiSetupWindow::setVisible(bool visible)
{
    if (visible) {
        buildPortLists();
        showSettingsInUse();
    }
    QWidget::setVisible(visible);
}

QLabel* MidiSetupWindow::makeLabel(QWidget* parent, const QString& text, QRect at, int size, const QColor& colour,
                                   Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    label->setFont(PanelLook::font(QStringLiteral("System"), size));
    label->setAlignment(align);
    setTextColour(label, colour);
    return label;
}

// QLabel draws its text in the palette's WindowText role, so that role alone sets the text colour.
void MidiSetupWindow::setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// --- opening, activation, closing ---

void MidiSetupWindow::opened()
{
    open_ = true;
    showSettingsInUse();
    showView(0);
}

void MidiSetupWindow::showSettingsInUse()
{
    // The window is made before the start-up reads the settings files, and the settings change
    // elsewhere too (the channel in the global settings, the ports by name at start-up): each
    // showing reads them again. Setting the controls here changes and writes nothing.
    const MidiSwitches& switches = midi_.switches();
    clockThruSwitch_->setOn(switches.clockThru());
    keyboardSwitch_->setOn(keyboardPortInUse());
    channelField_->showChannel(globals_.channelEntry());
    // The blockers last until the function returns, so these three assignments do not reach the
    // toggle handlers.
    const QSignalBlocker quietCcMap(ccMapCheck_), quietRealTime(realTimeCheck_), quietSysex(sysexCheck_);
    ccMapCheck_->setChecked(switches.controllerMapActive());
    realTimeCheck_->setChecked(switches.realTimeControlUpdate());
    sysexCheck_->setChecked(switches.sysexParameterMessages());
}

void MidiSetupWindow::showChannel(int entry)
{
    // A hidden window is left alone here; it reads the channel again the next time it is shown.
    if (open_)
        channelField_->showChannel(entry);
}

void MidiSetupWindow::showWindow()
{
    // open_ is false only after the close box, so only then does the window reopen in view 0;
    // after OK it keeps the view it had.
    if (!open_)
        opened();
    show();
    raise();
    activateWindow();
}

void MidiSetupWindow::activated()
{
    {
        // The braces end the blocker before showPorts(), so the box's signals are live again for
        // anything that follows.
        const QSignalBlocker quiet(ccMapCheck_);
        ccMapCheck_->setChecked(midi_.switches().controllerMapActive());
    }
    showPorts();
}

void MidiSetupWindow::closeEvent(QCloseEvent* event)
{
    // The close box only hides the window: its timers keep serving the rest of the editor.
    open_ = false;
    // Accepting lets the close go ahead and hide the window; with open_ false, the next
    // showWindow() runs opened() again.
    event->accept();
}

void MidiSetupWindow::closePressed() { hide(); }

void MidiSetupWindow::paintEvent(QPaintEvent* event)
{
    (void)event;
    // In dark mode the window keeps the system's background; otherwise it is filled with a fixed
    // colour.
    if (DrawHelpers::darkMode())
        return;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}

// --- views ---

void MidiSetupWindow::showView(int view)
{
    // Kept so that lists made later by buildPortLists() can be placed for the current view.
    view_ = view;
    for (QWidget* w : {static_cast<QWidget*>(viewPortsButton_), static_cast<QWidget*>(viewKeyboardButton_),
                       static_cast<QWidget*>(blankViewButton_)})
        w->move(w->x(), 24);
    statusLabel_->setGeometry(statusLabel_->x(), 3, statusLabel_->width(), 18);
    channelCaption_->move(27, 180);
    channelField_->move(152, 180);
    importantNote_->move(27, 214);
    for (QWidget* list : {inputList_, outputList_, keyboardList_})
        if (list)
            list->resize(270, 100);
    for (QLabel* label : {inputCaption_, outputCaption_, keyboardCaption_})
        label->resize(270, 20);

    // Every view control is first hidden and moved to y -1000, then place() shows those of the
    // chosen view; any view other than 0 or 1 leaves them all hidden.
    const QList<QWidget*> viewControls{inputList_, outputList_, inputCaption_, outputCaption_, keyboardList_, keyboardCaption_, keyboardSwitch_, clockThruSwitch_, keyboardSwitchCaption_, clockThruCaption_};
    for (QWidget* w : viewControls) {
        if (!w)
            continue; // the lists, not made yet
        w->move(w->x(), -1000);
        w->setVisible(false);
    }
    const auto place = [](QWidget* w, int left, int top) {
        if (!w)
            return;
        w->move(left, top);
        w->setVisible(true);
    };
    if (view == 0) {
        place(inputCaption_, 20, 44);
        place(outputCaption_, 302, 44);
        place(inputList_, 20, 70);
        place(outputList_, 302, 70);
    } else if (view == 1) {
        place(keyboardList_, 20, 70);
        place(keyboardCaption_, 20, 44);
        place(keyboardSwitch_, 350, 90);
        place(clockThruSwitch_, 350, 128);
        place(keyboardSwitchCaption_, 380, 90);
        place(clockThruCaption_, 380, 128);
    }
}

// --- timers hosted for the pianos and the touch sliders ---

void MidiSetupWindow::releaseWatchTick()
{
    bool held = false;
    // Walks the codes 'b' through 'z'. A key still held keeps the watch running, and a key let go
    // whose note still sounds is released. Example: with 'c' let go and 'd' held, c's note is
    // released this tick; once 'd' is let go, the next tick releases it and stops the timer.
    for (int code = 'b'; code <= 'z'; ++code) {
        if (heldKeys_->isHeld(code))
            held = true;
        else if (midi_.keyboardPiano().sounds(code))
            ComputerKeyPiano::releaseKey(midi_, code);
    }
    if (!held)
        releaseWatchTimer_.stop();
}

// Because the timer fires only once, it is idle again after each drawing. Example: messages at 0,
// 4 and 8 ms are drawn together at 10 ms, and a message at 12 ms starts a new burst drawn at 22
// ms.
void MidiSetupWindow::fireSliderTimer()
{
    // A burst of slider messages is drawn once, 10 ms after its first message, with the latest
    // values; restarting the timer at each message could put the drawing off for as long as the
    // burst lasts.
    if (!sliderTimer_.isActive())
        sliderTimer_.start();
}

// Draws the slider values received so far, the latest of each burst.
void MidiSetupWindow::sliderTick() { midi_.sliders().showReceived(); }
