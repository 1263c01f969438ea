#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/PianoStatusWindow.h"

#include "controls/ui/CellColourDelegate.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/PanelLook.h"
#include "controls/ui/SetupLedSwitch.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midi/TouchSliders.h"
#include "midi/MidiSettingsFile.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/HeldKeys.h"
#include "midisetup/ui/KeyboardFocus.h"
#include "model/EditSession.h"
#include "platform/MidiClient.h"
#include "midi/MidiSession.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor OffLineRed(0xFF, 0x59, 0x59);
const QColor NoteBlue(0xD5, 0xD5, 0xFF);

const QString NotConnected = QStringLiteral("Not Connected");
// Begins with "N" like the not-connected text, so it blinks as that one does.
const QString ServiceWaiting = QStringLiteral("No MIDI client yet: waiting for the MIDI service to answer");
const QString OnLineText = QStringLiteral("VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE");

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

void setBold(QLabel* label, bool bold)
{
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect at, int size, const QColor& colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    label->setFont(PanelLook::font(QStringLiteral("System"), size));
    label->setAlignment(align);
    setTextColour(label, colour);
    return label;
}

using Port = PortChoice::Port;

int listedCount(qsizetype offered) { return int(std::min<qsizetype>(offered, MidiTraffic::PortNameBound)); }

} // namespace

MidiSetupWindow::MidiSetupWindow(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
                                 OwnedWindow<PianoStatusWindow>& pianoStatus)
    : ActivatedWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::WindowMinimizeButtonHint),
      midi_(midi), globals_(globals), session_(session), notices_(notices), pianoStatus_(pianoStatus)
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(614, 396);
    heldKeys_ = new HeldKeys(this);
    build();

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

    midi_.setSetupStatus(this);
    midi_.keyboardPiano().setHost(this);
    opened();
}

void MidiSetupWindow::startReleaseWatch() { releaseWatchTimer_.start(); }

void MidiSetupWindow::showStatus(const QString& text) { PianoStatusWindow::showStatus(pianoStatus_, text); }

bool MidiSetupWindow::keysTypeText() const { return KeyboardFocus::typesText(); }

MidiSetupWindow::~MidiSetupWindow()
{
    if (&midi_.setupStatus() == this)
        midi_.setSetupStatus(nullptr);
    if (&midi_.keyboardPiano().host() == this)
        midi_.keyboardPiano().setHost(nullptr);
}

QTreeWidget* MidiSetupWindow::makeList()
{
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFocusPolicy(Qt::NoFocus);
    // The number column, and the name column over the rest of the list, so a row never reaches
    // beyond the list: a clicked name would otherwise scroll the row across (the list shows its
    // current cell whole) and its number out of sight, with no bar to bring it back.
    list->setColumnWidth(0, 20);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setFont(PanelLook::font(QStringLiteral("System"), 12));
    list->setStyleSheet(QStringLiteral("QTreeWidget { background: #000000; color: #CDE2FC; }"));
    // The selected row in black on the list's own highlight, every other row light blue.
    list->setItemDelegate(new CellColourDelegate(
        [](int, int, bool selected) { return selected ? QColor(0x00, 0x00, 0x00) : QColor(0xCD, 0xE2, 0xFC); }, list));
    list->resize(270, 100);
    return list;
}

void MidiSetupWindow::build()
{
    statusLabel_ = makeLabel(this, QStringLiteral("-"), {5, 3, 579, 18}, 12, White, Qt::AlignCenter);
    statusLabel_->setWordWrap(true);
    // The status line's opening text, until the first poll replaces it.
    statusLabel_->setText(QStringLiteral(
        "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));

    const auto viewButton = [this](const QString& caption, int left) {
        auto* b = new KeyFaceButton(this);
        b->setGeometry(left, 24, 198, 16);
        b->setFaceStyle(16);
        b->setCaption(caption);
        return b;
    };
    viewPortsButton_ = viewButton(QStringLiteral("MIDI PORTS"), 5);
    viewKeyboardButton_ = viewButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), 206);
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
    realTimeAdvice_->setWordWrap(true);
    dataAdvice_->setWordWrap(true);

    searchButton_ = new QPushButton(QStringLiteral("Poll"), this);
    searchButton_->setGeometry(407, 364, 69, 20);
    searchButton_->setToolTip(QStringLiteral("Request Vir 2 Device ID"));
    searchButton_->setFont(PanelLook::font(QStringLiteral("System"), 11));
    connect(searchButton_, &QPushButton::clicked, this, &MidiSetupWindow::searchPressed);
    closeButton_ = new QPushButton(QStringLiteral("OK"), this);
    closeButton_->setGeometry(496, 364, 69, 20);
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
    ccMapCheck_->setGeometry(632, 430, 230, 19);
    realTimeCheck_ = new QCheckBox(QStringLiteral("Enable editor's controls real time update."), this);
    realTimeCheck_->setGeometry(632, 350, 266, 20);
    sysexCheck_ = new QCheckBox(QStringLiteral("Use Sysex parameter messages"), this);
    sysexCheck_->setGeometry(632, 382, 266, 20);
    realTimeCheck_->setChecked(midi_.switches().realTimeControlUpdate());
    sysexCheck_->setChecked(midi_.switches().sysexParameterMessages());
    connect(ccMapCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::ccMapToggled);
    connect(realTimeCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::realTimeToggled);
    connect(sysexCheck_, &QCheckBox::toggled, this, &MidiSetupWindow::sysexToggled);
}

void MidiSetupWindow::buildPortLists()
{
    if (inputList_)
        return;
    inputList_ = makeList();
    outputList_ = makeList();
    keyboardList_ = makeList();
    // Stacked where they stand among the window's controls, below the switches.
    for (QTreeWidget* list : {inputList_, outputList_, keyboardList_})
        list->stackUnder(keyboardSwitch_);
    connect(inputList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::inputChosen);
    connect(outputList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::outputChosen);
    connect(keyboardList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::keyboardChosen);
    fillLists();
    showView(view_);
}

void MidiSetupWindow::setVisible(bool visible)
{
    if (visible)
        buildPortLists();
    QWidget::setVisible(visible);
}

// --- opening, activation, closing ---

void MidiSetupWindow::opened()
{
    open_ = true;
    clockThruSwitch_->setOn(midi_.switches().clockThru());
    channelField_->showChannel(globals_.channelEntry());
    showView(0);
}

void MidiSetupWindow::showChannel(int entry)
{
    if (open_)
        channelField_->showChannel(entry);
}

void MidiSetupWindow::showWindow()
{
    if (!open_)
        opened();
    show();
    raise();
    activateWindow();
}

void MidiSetupWindow::activated()
{
    {
        const QSignalBlocker quiet(ccMapCheck_);
        ccMapCheck_->setChecked(midi_.switches().controllerMapActive());
    }
    showPorts();
}

void MidiSetupWindow::closeEvent(QCloseEvent* event)
{
    // The close box only hides the window: its timers keep serving the rest of the editor.
    open_ = false;
    event->accept();
}

void MidiSetupWindow::closePressed() { hide(); }

void MidiSetupWindow::paintEvent(QPaintEvent* event)
{
    (void)event;
    if (DrawHelpers::darkMode())
        return;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}

// --- views ---

void MidiSetupWindow::showView(int view)
{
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

// --- port lists ---

int MidiSetupWindow::selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void MidiSetupWindow::selectRow(QTreeWidget* list, int row)
{
    if (row < 0 || row >= list->topLevelItemCount()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(list->topLevelItem(row)); // the one selected row, shown
    list->scrollToItem(list->topLevelItem(row));
}

void MidiSetupWindow::fillList(QTreeWidget* list, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i + 1), names[i]}));
}

void MidiSetupWindow::fillLists()
{
    if (!inputList_)
        return;
    // The refill's own selections start no port change.
    const QSignalBlocker quietKeyboard(keyboardList_), quietInput(inputList_), quietOutput(outputList_);
    keyboardList_->clear();
    inputList_->clear();
    outputList_->clear();
    fillList(keyboardList_, listed_.inputs);
    fillList(inputList_, listed_.inputs);
    fillList(outputList_, listed_.outputs);
    selectRow(inputList_, listed_.inputRow);
    selectRow(outputList_, listed_.outputRow);
    selectRow(keyboardList_, listed_.keyboardRow);
}

void MidiSetupWindow::showPorts()
{
    PortChoice& ports = midi_.ports();
    MidiPorts::listEndpoints(midi_);
    // Each choice is found again by the name of the endpoint it is connected to, wherever that
    // endpoint now stands in the list; a vanished one leaves no row selected (and its port as
    // it is) until the user picks a row. The controller port, when off, keeps its last row
    // offered for switching it on again.
    const auto findAgain = [&ports](Port port) { ports.setNumber(port, ports.rowOfName(port)); };
    findAgain(Port::Instrument);
    findAgain(Port::Output);
    if (!ports.name(Port::Keyboard).isEmpty())
        findAgain(Port::Keyboard);
    // The names listed are those after the leading entry, as many as counted.
    const auto listedNames = [&ports](Port port) { return ports.names(port).mid(1, std::max(ports.count(port), 0)); };
    listed_ = {listedNames(Port::Instrument), listedNames(Port::Output), ports.number(Port::Instrument),
               ports.number(Port::Output), ports.number(Port::Keyboard)};
    fillLists();
    keyboardSwitch_->setOn(!ports.name(Port::Keyboard).isEmpty() && ports.number(Port::Keyboard) >= 0);
    if (midi_.client().waitingForService()) {
        showServiceWaiting(); // a poll would reach nobody yet
        return;
    }
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

bool MidiSetupWindow::portListsChanged() const
{
    auto& backend = midi_.client().backend();
    return listedCount(backend.destinations().size()) != midi_.ports().count(Port::Output)
        || listedCount(backend.sources().size()) != midi_.ports().count(Port::Instrument);
}

void MidiSetupWindow::switchKeyboardOff()
{
    MidiPorts::disconnectKeyboardInput(midi_);
    midi_.ports().setName(Port::Keyboard, QString());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::applyKeyboardSwitch(int row)
{
    if (keyboardSwitch_->isOn()) {
        midi_.ports().setNumber(Port::Keyboard, row);
        MidiPorts::connectKeyboardInput(midi_, notices_);
    } else {
        switchKeyboardOff();
    }
}

void MidiSetupWindow::inputChosen()
{
    const int row = selectedRow(inputList_);
    if (row < 0)
        return;
    midi_.ports().setNumber(Port::Instrument, row);
    // The controller keyboard never shares the instrument's input.
    if (selectedRow(keyboardList_) == row && keyboardSwitch_->isOn()) {
        keyboardSwitch_->setOn(false);
        switchKeyboardOff();
    }
    MidiPorts::connectInstrumentInput(midi_, notices_);
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

void MidiSetupWindow::outputChosen()
{
    const int row = selectedRow(outputList_);
    if (row < 0)
        return;
    midi_.ports().setNumber(Port::Output, row);
    MidiPorts::connectOutputPort(midi_, notices_);
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

void MidiSetupWindow::keyboardChosen()
{
    const int row = selectedRow(keyboardList_);
    if (row < 0 || row == selectedRow(inputList_))
        return;
    applyKeyboardSwitch(row);
}

// --- options ---

void MidiSetupWindow::keyboardSwitched()
{
    buildPortLists();
    const int row = selectedRow(keyboardList_);
    if (row == selectedRow(inputList_) && keyboardSwitch_->isOn()) {
        keyboardSwitch_->setOn(false);
        return;
    }
    if (row < 0)
        return;
    applyKeyboardSwitch(row);
}

void MidiSetupWindow::clockThruSwitched()
{
    midi_.switches().setClockThru(clockThruSwitch_->isOn());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::channelChosen(int channel) { globals_.chooseChannelEntry(channel); }

void MidiSetupWindow::ccMapToggled()
{
    midi_.switches().setControllerMapActive(ccMapCheck_->isChecked());
}

void MidiSetupWindow::realTimeToggled()
{
    midi_.switches().setRealTimeControlUpdate(realTimeCheck_->isChecked());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::sysexToggled()
{
    midi_.switches().setSysexParameterMessages(sysexCheck_->isChecked());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

// --- link status ---

void MidiSetupWindow::searchPressed() { MidiTraffic::sendDeviceInquiry(midi_, session_); }

void MidiSetupWindow::showStatus(const QString& text, bool offLine)
{
    statusLabel_->setHidden(false);
    if (!text.isNull())
        statusLabel_->setText(text);
    setTextColour(statusLabel_, offLine ? OffLineRed : White);
    setBold(statusLabel_, offLine);
    if (offLine)
        blinkTimer_.start();
    else
        blinkTimer_.stop();
}

void MidiSetupWindow::showOffLine() { showStatus(NotConnected, true); }

void MidiSetupWindow::showOnLine() { showStatus(OnLineText, false); }

void MidiSetupWindow::showServiceWaiting() { showStatus(ServiceWaiting, true); }

void MidiSetupWindow::showServiceOpen() { showPorts(); }

void MidiSetupWindow::setStatusText(const QString& text) { statusLabel_->setText(text); }

void MidiSetupWindow::blinkTick()
{
    if (statusLabel_->text().startsWith(QLatin1Char('N'))) {
        statusLabel_->setHidden(!statusLabel_->isHidden());
        if (portListsChanged())
            showPorts();
        return;
    }
    showStatus(QString(), false); // the answer's text, now white, plain and steady
}

void MidiSetupWindow::startPortSearch() { portSearchTimer_.start(); }

void MidiSetupWindow::portSearchTick()
{
    // The start-up's port search has nothing left to do: the ports were restored by name.
}

// --- timers hosted for the pianos and the touch sliders ---

void MidiSetupWindow::releaseWatchTick()
{
    bool held = false;
    for (int code = 'b'; code <= 'z'; ++code) {
        if (heldKeys_->isHeld(code))
            held = true;
        else if (midi_.keyboardPiano().sounds(code))
            ComputerKeyPiano::releaseKey(midi_, code);
    }
    if (!held)
        releaseWatchTimer_.stop();
}

void MidiSetupWindow::fireSliderTimer()
{
    // A burst of slider messages is drawn once, 10 ms after its first message, with the latest
    // values; restarting the timer at each message could put the drawing off for as long as the
    // burst lasts.
    if (!sliderTimer_.isActive())
        sliderTimer_.start();
}

void MidiSetupWindow::sliderTick() { midi_.sliders().showReceived(); }
