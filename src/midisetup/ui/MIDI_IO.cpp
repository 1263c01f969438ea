/*
 * Runs the MIDI set-up window: lists of input, output and controller ports filled from the MIDI
 * session, choices connected through MIDI_OSX_Module and saved by Declaration_Module. It is also
 * the session's set-up status and piano host, showing the link status and hosting the timers for
 * the piano's release watch and the slider redraw. The session's Win_MIDI_IO is 1 while the window
 * is open and 0 after it closes, and closing only hides it. Refills of the lists run under an
 * Applying guard with Origin::Stored, so the selection handlers, which return while
 * session_.applying() is set, ignore them. TimerConn blinks the off-line status and re-lists the
 * ports when their count changes.
 */
#include "midisetup/ui/MIDI_IO.h"
#include "midisetup/ui/StatWin.h"

#include "controls/CellColourDelegate.h"
#include "controls/DrawHelpers.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/PanelLook.h"
#include "controls/msCheckClass.h"
#include "globals/GlobalSettings.h"
#include "midi/CC_Slider_Module.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "midisetup/ui/KeyCodesMBS.h"
#include "model/Declaration_Module.h"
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

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor OffLineRed(0xFF, 0x59, 0x59);
const QColor NoteBlue(0xD5, 0xD5, 0xFF);

const QString NotConnected = QStringLiteral("Not Connected");
const QString OnLineText = QStringLiteral("VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE");

// QLabel draws its text in the palette's WindowText colour.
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

// The label belongs to parent, which deletes it.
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

// The row of the last listed endpoint whose display name is `name`, letter case aside, as the
// MIDI start-up finds it; -1 when none is (or the name is empty).
int rowOfName(const QString& name, const QStringList& names, int count)
{
    // Row i matches names[i + 1], since the names list holds no port at index 0. The loop keeps
    // the last match: with names "", "A", "B", "a" and count 3, the name "a" gives row 2.
    int row = -1;
    if (name.isEmpty())
        return row;
    for (int i = 0; i < count && i + 1 < names.size(); ++i)
        if (name.compare(names[i + 1], Qt::CaseInsensitive) == 0)
            row = i;
    return row;
}

// Caps the backend's endpoint count at PortNameBound before it is compared with the session's
// stored counts.
int listedCount(qsizetype offered) { return int(std::min<qsizetype>(offered, MIDI_Module::PortNameBound)); }

} // namespace

MIDI_IO::MIDI_IO(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      midi_(midi), globals_(globals), session_(session), notices_(notices)
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(614, 396);
    // The key tester is made before build and the timers, since TimerNote_Action asks it about
    // held keys.
    keymbs = new KeyCodesMBS(this);
    build();

    // TimerNote repeats every 10 ms until no key is held; SliderCCITimer fires once 10 ms after
    // its start; SearchForIF fires once after a second; TimerConn repeats every 500 ms.
    TimerNote.setInterval(10);
    SliderCCITimer.setInterval(10);
    SliderCCITimer.setSingleShot(true);
    SearchForIF.setInterval(1000);
    SearchForIF.setSingleShot(true);
    TimerConn.setInterval(500);
    connect(&TimerNote, &QTimer::timeout, this, &MIDI_IO::TimerNote_Action);
    connect(&SliderCCITimer, &QTimer::timeout, this, &MIDI_IO::SliderCCITimer_Action);
    connect(&SearchForIF, &QTimer::timeout, this, &MIDI_IO::SearchForIF_Action);
    connect(&TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
    // Started at once, so the first tick after 500 ms settles the opening status text.
    TimerConn.start();

    // Registered before Event_Open, so status and piano calls reach this window from the start.
    midi_.setSetupStatus(this);
    midi_.setPianoHost(this);
    Event_Open();
}

void MIDI_IO::StartTimerNote() { TimerNote.start(); }

void MIDI_IO::ShowStatus(const QString& text) { StatWin::showStatus(midi_, text); }

MIDI_IO::~MIDI_IO()
{
    // Unregistered only while still the installed one, so a host installed later is not removed.
    if (&midi_.setupStatus() == this)
        midi_.setSetupStatus(nullptr);
    if (&midi_.pianoHost() == this)
        midi_.setPianoHost(nullptr);
    leave();
    // The session is left marked as having no set-up window open.
    midi_.Win_MIDI_IO = 0;
}

QTreeWidget* MIDI_IO::makeList()
{
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The lists never take the keyboard focus.
    list->setFocusPolicy(Qt::NoFocus);
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, 300);
    list->setFont(PanelLook::font(QStringLiteral("System"), 12));
    list->setStyleSheet(QStringLiteral("QTreeWidget { background: #000000; color: #CDE2FC; }"));
    // The selected row in black on the list's own highlight, every other row light blue.
    list->setItemDelegate(new CellColourDelegate(
        [](int, int, bool selected) { return selected ? QColor(0x00, 0x00, 0x00) : QColor(0xCD, 0xE2, 0xFC); }, list));
    list->resize(270, 100);
    return list;
}

void MIDI_IO::build()
{
    StatC = makeLabel(this, QStringLiteral("-"), {5, 3, 579, 18}, 12, White, Qt::AlignCenter);
    StatC->setWordWrap(true);
    // The status line's opening text, until the first poll replaces it.
    StatC->setText(QStringLiteral(
        "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));

    const auto viewButton = [this](const QString& caption, int left) {
        auto* b = new MSButton(this);
        b->setGeometry(left, 24, 198, 16);
        b->Style = 16;
        b->FontSize = 12;
        b->SetCaption(caption);
        return b;
    };
    MSButton1 = viewButton(QStringLiteral("MIDI PORTS"), 5);
    MSButton2 = viewButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), 206);
    MSButton3 = viewButton(QString(), 407);
    // The two captioned buttons switch between the ports view (0) and the controller view (1).
    connect(MSButton1, &MSButton::Changed, this, [this] { SetViews(0); });
    connect(MSButton2, &MSButton::Changed, this, [this] { SetViews(1); });

    // The design's boxes, a few pixels larger where the system font's texts need them: the
    // caption's colon, and the wrapped lines of the note on the right.
    mSChanCap = makeLabel(this, QStringLiteral("MIDI Global Channel:"), {27, 180, 126, 20}, 12, White);
    MChannel = new MChannelClass(this);
    MChannel->setGeometry(152, 180, 110, 18);
    connect(MChannel, &MChannelClass::Changed, this, &MIDI_IO::MChannel_Changed);
    StatVIP = makeLabel(this,
                        QStringLiteral("Important : In order for the editor to control the Vir 2 correctly set "
                                       "Global Settings:"),
                        {27, 214, 501, 19}, 11, White);
    StaticText2 = makeLabel(this,
                            QStringLiteral("To control the Vir 2 in real-time:\n\nMIDI Controller Enable:: ON\n"
                                           "MIDI Parameter Send: NRPN\nMIDI Parameter Receive:: NRPN\n\n"
                                           "Pot Mode preferred setting: Jump\n"),
                            {27, 255, 212, 105}, 11, NoteBlue, Qt::AlignLeft | Qt::AlignTop);
    StaticText4 = makeLabel(this,
                            QStringLiteral("For data communication:\n\nMIDI Sysex Enable: ON\n"
                                           "MIDI Sysex Cable: USB or MIDI (depending on the connection)\n"
                                           "MIDI Out Select: USB or MIDI (depending on the connection)\n"),
                            {266, 267, 318, 92}, 11, NoteBlue, Qt::AlignLeft | Qt::AlignTop);
    StaticText2->setWordWrap(true);
    StaticText4->setWordWrap(true);

    Gtt = new QPushButton(QStringLiteral("Poll"), this);
    Gtt->setGeometry(407, 364, 69, 20);
    Gtt->setToolTip(QStringLiteral("Request Vir 2 Device ID"));
    Gtt->setFont(PanelLook::font(QStringLiteral("System"), 11));
    connect(Gtt, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);
    Welcl = new QPushButton(QStringLiteral("OK"), this);
    Welcl->setGeometry(496, 364, 69, 20);
    Welcl->setDefault(true);
    Welcl->setFont(PanelLook::font(QStringLiteral("System"), 11));
    connect(Welcl, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);

    const Qt::Alignment centred = Qt::AlignCenter;
    cbi_LB = makeLabel(this, QStringLiteral("MIDI IN PORT"), {20, 44, 270, 20}, 12, White, centred);
    cbo_LB = makeLabel(this, QStringLiteral("MIDI OUT PORT"), {302, 44, 270, 20}, 12, White, centred);
    cbk_LB = makeLabel(this, QStringLiteral("MIDI IN (Midi Controller) "), {20, 44, 270, 20}, 12, White, centred);
    cbi = makeList();
    Cbo = makeList();
    cbk = makeList();
    connect(cbi, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbi_Change);
    connect(Cbo, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::Cbo_Change);
    connect(cbk, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbk_Change);

    ChKbd = new msCheckClass(this);
    ChKbd->setGeometry(350, 90, 20, 20);
    connect(ChKbd, &msCheckClass::Clicked, this, &MIDI_IO::ChKbd_Clicked);
    ChKbd_LB = makeLabel(this, QStringLiteral("Activate MIDI Controller port"), {380, 90, 213, 20}, 12, White);
    MIDIClock1 = new msCheckClass(this);
    MIDIClock1->setGeometry(350, 128, 20, 20);
    connect(MIDIClock1, &msCheckClass::Clicked, this, &MIDI_IO::MIDIClock1_Clicked);
    MIDIClock1_LB = makeLabel(this, QStringLiteral("Enable MIDI Clock Thru to Midi Out"), {380, 128, 213, 20}, 12, White);

    // Stored settings whose boxes lie beyond the window's right edge, out of the user's reach.
    CheckMS = new QCheckBox(QStringLiteral("Activate CC Mapping"), this);
    CheckMS->setGeometry(632, 430, 230, 19);
    RealCheck = new QCheckBox(QStringLiteral("Enable editor's controls real time update."), this);
    RealCheck->setGeometry(632, 350, 266, 20);
    SysChk = new QCheckBox(QStringLiteral("Use Sysex parameter messages"), this);
    SysChk->setGeometry(632, 382, 266, 20);
    // The stored values are set before the toggled signals are connected, so loading them saves
    // nothing.
    RealCheck->setChecked(midi_.RealTmCnt);
    SysChk->setChecked(midi_.VsysexOn);
    connect(CheckMS, &QCheckBox::toggled, this, &MIDI_IO::CheckMS_Action);
    connect(RealCheck, &QCheckBox::toggled, this, &MIDI_IO::RealCheck_Action);
    connect(SysChk, &QCheckBox::toggled, this, &MIDI_IO::SysChk_Action);
}

// --- opening, activation, closing ---

void MIDI_IO::Event_Open()
{
    // Marks the window open, loads the clock switch and global channel, and shows the ports view.
    midi_.Win_MIDI_IO = 1;
    MIDIClock1->SetValue(midi_.ClockOn);
    MChannel->SetChannel(globals_.ChannelEntry());
    SetViews(0);
}

bool MIDI_IO::setupOpen() const { return midi_.Win_MIDI_IO == 1; }

void MIDI_IO::Show_MIDI_Setup()
{
    // Only a window closed by its close box is opened afresh, returning to the ports view; showing
    // an open window keeps its current view.
    if (midi_.Win_MIDI_IO == 0)
        Event_Open();
    show();
    raise();
    activateWindow();
}

bool MIDI_IO::event(QEvent* event)
{
    // Each activation of the window re-reads the CC-mapping switch and re-lists the ports.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void MIDI_IO::Event_Activate()
{
    {
        // The guard makes CheckMS_Action ignore this stored value; its block ends before
        // DisplayDevices opens its own guard.
        EditSession::Applying guard(session_, Origin::Stored);
        CheckMS->setChecked(midi_.CCMapActive);
    }
    DisplayDevices();
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // The close box only hides the window: its timers keep serving the rest of the editor.
    midi_.Win_MIDI_IO = 0;
    event->accept();
}

void MIDI_IO::Welcl_Action() { hide(); }

void MIDI_IO::paintEvent(QPaintEvent* event)
{
    (void)event;
    // In dark mode nothing is painted here; otherwise the whole window is filled dark grey.
    if (Additions_Module::darkMode())
        return;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}

// --- views ---

void MIDI_IO::SetViews(int view)
{
    // Shared controls go back to their fixed places and sizes on every switch of view.
    for (QWidget* w : {static_cast<QWidget*>(MSButton1), static_cast<QWidget*>(MSButton2),
                       static_cast<QWidget*>(MSButton3)})
        w->move(w->x(), 24);
    StatC->setGeometry(StatC->x(), 3, StatC->width(), 18);
    mSChanCap->move(27, 180);
    MChannel->move(152, 180);
    StatVIP->move(27, 214);
    for (QWidget* list : {cbi, Cbo, cbk})
        list->resize(270, 100);
    for (QLabel* label : {cbi_LB, cbo_LB, cbk_LB})
        label->resize(270, 20);

    // Every control of either view is moved out of sight and hidden; only the chosen view's
    // controls are placed again, and a view other than 0 or 1 shows none of them.
    const QList<QWidget*> viewControls{cbi, Cbo, cbi_LB, cbo_LB, cbk, cbk_LB, ChKbd, MIDIClock1, ChKbd_LB, MIDIClock1_LB};
    for (QWidget* w : viewControls) {
        w->move(w->x(), -1000);
        w->setVisible(false);
    }
    const auto place = [](QWidget* w, int left, int top) {
        w->move(left, top);
        w->setVisible(true);
    };
    if (view == 0) {
        place(cbi_LB, 20, 44);
        place(cbo_LB, 302, 44);
        place(cbi, 20, 70);
        place(Cbo, 302, 70);
    } else if (view == 1) {
        place(cbk, 20, 70);
        place(cbk_LB, 20, 44);
        place(ChKbd, 350, 90);
        place(MIDIClock1, 350, 128);
        place(ChKbd_LB, 380, 90);
        place(MIDIClock1_LB, 380, 128);
    }
}

// --- port lists ---

int MIDI_IO::selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    // -1 when no row is selected.
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void MIDI_IO::selectRow(QTreeWidget* list, int row)
{
    // Any row out of range, -1 included, clears the selection.
    if (row < 0 || row >= list->topLevelItemCount()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(list->topLevelItem(row)); // the one selected row, shown
    list->scrollToItem(list->topLevelItem(row));
}

void MIDI_IO::fillList(QTreeWidget* list, const QStringList& names, int count)
{
    // Names start at index 1 and each row shows its 1-based number: with count 2 the rows are "1"
    // with names[1] and "2" with names[2]. The list stops early if names runs out.
    for (int i = 1; i <= count && i < names.size(); ++i)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i), names[i]}));
}

void MIDI_IO::DisplayDevices()
{
    MidiSession& midi = midi_;
    // Refreshes the session's port names and counts before the lists are rebuilt from them.
    MIDI_OSX_Module::GetDeviceNamesOSX(midi_);
    {
        // The refill's own selections start no port change.
        EditSession::Applying guard(session_, Origin::Stored);
        cbk->clear();
        cbi->clear();
        Cbo->clear();
        // The controller list and the input list are filled from the same input names, so their
        // rows match and can be compared.
        fillList(cbk, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
        fillList(cbi, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
        fillList(Cbo, midi.MIDIPORT_OUT_NAME, midi.MIDIPORT_OUT_COUNT);
        // Each choice is found again by the name of the endpoint it is connected to, wherever that
        // endpoint now stands in the list; a vanished one leaves no row selected (and its port as
        // it is) until the user picks a row.
        midi.MIDI_IN_NUMBER = rowOfName(midi.MIDI_IN_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
        selectRow(cbi, midi.MIDI_IN_NUMBER);
        midi.MIDI_OUT_NUMBER = rowOfName(midi.MIDI_OUT_STRING, midi.MIDIPORT_OUT_NAME, midi.MIDIPORT_OUT_COUNT);
        selectRow(Cbo, midi.MIDI_OUT_NUMBER);
        // A stored controller name means the controller port is on; its box is ticked only if that
        // endpoint is still listed.
        if (!midi.MIDI_KBD_STRING.isEmpty()) {
            midi.MIDI_KBD_NUMBER = rowOfName(midi.MIDI_KBD_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
            selectRow(cbk, midi.MIDI_KBD_NUMBER);
            ChKbd->SetValue(midi.MIDI_KBD_NUMBER >= 0);
        } else {
            // The controller port is off: its last row stays offered for switching it on again.
            selectRow(cbk, midi.MIDI_KBD_NUMBER);
            ChKbd->SetValue(false);
        }
    }
    // A poll follows each refill.
    MIDI_Module::Poll(midi_, session_);
}

bool MIDI_IO::DeviceList_Changed() const
{
    auto& backend = midi_.client.backend();
    // Only the counts are compared, so an endpoint replaced by another leaves the count the same
    // and goes unnoticed.
    return listedCount(backend.destinations().size()) != midi_.MIDIPORT_OUT_COUNT
        || listedCount(backend.sources().size()) != midi_.MIDIPORT_IN_COUNT;
}

void MIDI_IO::switchKeyboardOff()
{
    MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE(midi_);
    // The cleared name is what DisplayDevices later reads as the controller port being off.
    midi_.MIDI_KBD_STRING.clear();
    Declaration_Module::SaveMIDISettings(midi_, notices_);
}

void MIDI_IO::applyKeyboardSwitch(int row)
{
    // The checkbox decides: when ticked the row is stored first and then activated; when not
    // ticked the controller port is switched off.
    if (ChKbd->mValue) {
        midi_.MIDI_KBD_NUMBER = row;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE(midi_, notices_);
    } else {
        switchKeyboardOff();
    }
}

void MIDI_IO::cbi_Change()
{
    const int row = selectedRow(cbi);
    // Refills and lost selections change no port.
    if (session_.applying() || row < 0)
        return;
    midi_.MIDI_IN_NUMBER = row;
    // The controller keyboard never shares the instrument's input.
    if (selectedRow(cbk) == row && ChKbd->mValue) {
        ChKbd->SetValue(false);
        switchKeyboardOff();
    }
    // The new input is activated, then the instrument is polled through it.
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE(midi_, notices_);
    MIDI_Module::Poll(midi_, session_);
}

void MIDI_IO::Cbo_Change()
{
    const int row = selectedRow(Cbo);
    if (session_.applying() || row < 0)
        return;
    midi_.MIDI_OUT_NUMBER = row;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE(midi_, notices_);
    MIDI_Module::Poll(midi_, session_);
}

void MIDI_IO::cbk_Change()
{
    const int row = selectedRow(cbk);
    // A row that is also the instrument's input row is refused and changes nothing.
    if (session_.applying() || row < 0 || row == selectedRow(cbi))
        return;
    applyKeyboardSwitch(row);
}

// --- options ---

void MIDI_IO::ChKbd_Clicked()
{
    const int row = selectedRow(cbk);
    // Ticking the box for the row the instrument input uses unticks it again.
    if (row == selectedRow(cbi) && ChKbd->mValue) {
        ChKbd->SetValue(false);
        return;
    }
    // With no controller row selected the box keeps its state but no port changes.
    if (row < 0)
        return;
    applyKeyboardSwitch(row);
}

void MIDI_IO::MIDIClock1_Clicked()
{
    midi_.ClockOn = MIDIClock1->mValue;
    Declaration_Module::SaveMIDISettings(midi_, notices_);
}

void MIDI_IO::MChannel_Changed(int channel) { globals_.SetMidiChan(channel); }

void MIDI_IO::CheckMS_Action()
{
    // Unlike the other options this switch is kept in the session but not saved here.
    if (!session_.applying())
        midi_.CCMapActive = CheckMS->isChecked();
}

void MIDI_IO::RealCheck_Action()
{
    midi_.RealTmCnt = RealCheck->isChecked();
    Declaration_Module::SaveMIDISettings(midi_, notices_);
}

void MIDI_IO::SysChk_Action()
{
    midi_.VsysexOn = SysChk->isChecked();
    Declaration_Module::SaveMIDISettings(midi_, notices_);
}

// --- link status ---

void MIDI_IO::Gtt_Action() { MIDI_Module::Poll(midi_, session_); }

void MIDI_IO::showStatus(const QString& text, bool offLine)
{
    StatC->setHidden(false);
    // A null text keeps the current one, which TimerConn_Action relies on.
    if (!text.isNull())
        StatC->setText(text);
    setTextColour(StatC, offLine ? OffLineRed : White);
    setBold(StatC, offLine);
    // Off-line keeps TimerConn running so the status blinks; on-line stops it.
    if (offLine)
        TimerConn.start();
    else
        TimerConn.stop();
}

void MIDI_IO::SetOffLine() { showStatus(NotConnected, true); }

void MIDI_IO::SetOnLine() { showStatus(OnLineText, false); }

// Changes only the text; colour, weight and the timer stay as they are.
void MIDI_IO::SetStatC(const QString& text) { StatC->setText(text); }

void MIDI_IO::TimerConn_Action()
{
    // A status starting with "N", such as "Not Connected", blinks: shown for 500 ms, hidden for
    // 500 ms. The ports are re-listed whenever their count has changed. Any other text, such as
    // the opening note, is made white, plain and visible on the next tick, and the timer stops.
    if (StatC->text().startsWith(QLatin1Char('N'))) {
        StatC->setHidden(!StatC->isHidden());
        if (DeviceList_Changed())
            DisplayDevices();
        return;
    }
    showStatus(QString(), false); // the answer's text, now white, plain and steady
}

void MIDI_IO::StartSearchForIF() { SearchForIF.start(); }

void MIDI_IO::SearchForIF_Action()
{
    // The start-up's port search has nothing left to do: the ports were restored by name.
}

// --- timers hosted for the pianos and the touch sliders ---

void MIDI_IO::TimerNote_Action()
{
    // Every 10 ms the codes 'b' to 'z', which include all twelve note letters, are checked. A
    // marked key no longer held gets its note-off, and PlayNoteOff ignores letters that play no
    // note. The watch stops once no key in the range is held.
    bool held = false;
    for (int code = 'b'; code <= 'z'; ++code) {
        if (keymbs->TestForAsciiKeyDown(code))
            held = true;
        else if (midi_.notes[code] == 1)
            Key_Piano_Module::PlayNoteOff(midi_, code);
    }
    if (!held)
        TimerNote.stop();
}

void MIDI_IO::FireSliderCCITimer()
{
    // A burst of slider messages is drawn once, 10 ms after its first message, with the latest
    // values; restarting the timer at each message could put the drawing off for as long as the
    // burst lasts.
    if (!SliderCCITimer.isActive())
        SliderCCITimer.start();
}

// When the single shot ends, the latest received slider values are drawn.
void MIDI_IO::SliderCCITimer_Action() { CC_Slider_Module::ShowReceived(midi_); }
