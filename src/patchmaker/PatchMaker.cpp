/*
 * Builds the edit buffer out of programs of the bank image. Each row's label and SourceSlotPicker
 * copies either the whole voice (row 0, group 0) or one parameter group into the session's edit
 * buffer. Each copy writes the status line and restarts a single-shot timer. When the timer fires,
 * sendTick sends the buffer once and puts back every value whose lock is closed. The constructor
 * makes the widgets; openOnce must then describe the four value controls and make the status
 * picture before they show values or the status line draws. activated refreshes everything from
 * the edit session each time the window comes to the front.
 */
#include "patchmaker/PatchMaker.h"

#include "commands/CommandRegistry.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"
#include "commands/ProgramCommands.h"
#include "editor/DeviceDisplay.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramTransfer.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "patchmaker/SourceSlotPicker.h"
#include "patchmaker/LockToggle.h"
#include "patchmaker/SingleParameterControl.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// The status line's place in window coordinates, also used as the matching piece of the panel
// picture behind it.
const QPoint StatusAt(110, 77);
const QSize StatusSize(624, 14);

// Where a row's label and picker sit, and the parameter group its picker copies; group 0 means the
// whole voice.
struct RowPlace {
    const char* label;
    int labelLeft, labelTop, group, pickerLeft, pickerTop;
};
constexpr std::array<RowPlace, PatchMaker::RowCount> Rows{{
    {"Voice", 23, 92, 0, 95, 92},
    {"Oscillators", 9, 177, 1, 96, 177},
    {"VCA", 9, 202, 2, 96, 202},
    {"Character", 9, 227, 3, 96, 227},
    {"Distortion", 8, 252, 13, 96, 252},
    {"Feedback", 9, 278, 7, 96, 278},
    {"HPF", 9, 304, 4, 96, 304},
    {"Filter 1", 9, 329, 5, 96, 329},
    {"Filter 2", 9, 354, 6, 96, 354},
    {"Delay", 9, 379, 8, 96, 379},
    {"LFO", 9, 404, 9, 96, 404},
    {"Envelope 4", 372, 177, 10, 459, 177},
    {"Envelope 5", 372, 202, 11, 459, 202},
    {"Modulation", 371, 227, 12, 459, 227},
    {"Miscellaneous ", 371, 250, 18, 459, 252},
    {"Ext Audio In", 371, 277, 16, 459, 277},
    {"Arp", 371, 329, 14, 459, 329},
    {"Seq. Settings", 371, 355, 17, 459, 355},
    {"Seq. Steps", 371, 380, 19, 459, 380},
    {"Spare", 24, 445, 21, 112, 447},
}};

QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, int size,
                  bool bold, const char* colour)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(left, top, width, height);
    l->setFont(PanelLook::font(QStringLiteral("Arial"), size, bold));
    // The transparent background lets the panel picture show through behind the text.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

// A usable program of the bank image, or none.
ConstProgramPtr usableSource(const BankImage& bankImage, qint64 bank, qint64 program)
{
    ConstProgramPtr p = bankImage.slot(int(bank), int(program));
    // An empty slot and a program that is not usable both give nullptr, so callers test only one
    // thing.
    return p && p->isUsable() ? p : nullptr;
}

} // namespace

SourceSlotPicker* PatchMaker::picker(int row) const
{
    // Any row outside 0 to RowCount - 1 gives nullptr instead of reading past the array.
    return row >= 0 && row < RowCount ? pickers_[std::size_t(row)] : nullptr;
}

int PatchMaker::storedValue(int offset) const
{
    const ParameterEntry* e = entries_.entry(offset);
    // An offset with no entry reads as 0.
    return e ? e->shownValue() : 0;
}

void PatchMaker::registerCommand(CommandRegistry& commands, OwnedWindow<PatchMaker>& window)
{
    // The handler keeps a reference to `window`, so that object must live as long as the command
    // can run.
    commands.patchMaker.setHandler([&window] { window.showInstance(); });
}

PatchMaker::PatchMaker(CommandRegistry& commands, Library& library, EditSession& session,
                       const ParameterEntries& entries, const platform::Settings& settings)
    : ActivatedWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      commands_(commands), library_(library), session_(session), entries_(entries), settings_(settings)
{
    // Closing the window deletes it, so each reopening builds a new one through the owned window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Patch Maker"));
    setFixedSize(719, 446);
    // The window takes keyboard focus so that typed keys reach keyPressEvent and play notes.
    setFocusPolicy(Qt::StrongFocus);

    deviceDisplay_ = new DeviceDisplay(this);
    deviceDisplay_->setDisplayScale(1.0f);
    deviceDisplay_->setGeometry(95, 3, 240, 70);
    connect(deviceDisplay_, &DeviceDisplay::renameRequested, this, [this] { ProgramCommands::renameEditBuffer(session_, commands_); });

    const struct {
        QRect place;
        const char* caption;
        std::function<void()> command;
    } buttons[] = {
        {QRect(606, 415, 60, 18), "CLOSE", [this] { close(); }},
        {QRect(529, 3, 80, 18), "WRITE", [this] { commands_.writeDialog(); }},
        {QRect(399, 3, 120, 18), "ADD TO LIBRARY", [this] { addToLibrary(); }},
    };
    for (const auto& button : buttons) {
        auto* b = new PictureButton(this);
        b->setGeometry(button.place);
        b->setUp(QString(), button.command, PictureButton::Face::TallKey);
        b->setCaption(QString::fromLatin1(button.caption));
    }
    // 320 pixels: as far as the window's right edge.
    hintLabel_ = makeLabel(this, QStringLiteral("Use mouse wheel and pop-up menus to set changes."), 399, 33, 320, 28, 12,
                      false, "#E5E5E5");

    // Row 0 (the whole voice) gets a larger bold label 70 wide; the group rows get 12-point labels
    // 84 wide.
    for (int r = 0; r < RowCount; ++r) {
        const RowPlace& place = Rows[std::size_t(r)];
        QLabel* label = r == 0
            ? makeLabel(this, QLatin1String(place.label), place.labelLeft, place.labelTop, 70, 20, 14, true, "#E0E0E0")
            : makeLabel(this, QLatin1String(place.label), place.labelLeft, place.labelTop, 84, 20, 12, false, "#E0E0E0");
        auto* picker = new SourceSlotPicker(session_.bankImage(), commands_.menuPresenter(), this);
        picker->setGeometry(place.pickerLeft, place.pickerTop, 240, 22);
        picker->setGroup(place.group);
        // Each lambda keeps its own picker, so the handlers know which row fired.
        connect(picker, &SourceSlotPicker::changed, this, [this, picker] { pickerChanged(picker); });
        connect(picker, &SourceSlotPicker::entered, this, [this, picker] { pickerEntered(picker); });
        connect(picker, &SourceSlotPicker::left, this, &PatchMaker::pickerExited);
        pickers_[std::size_t(r)] = picker;
        // The last row, the spare, is built like the others and then hidden.
        if (r == RowCount - 1) {
            label->setVisible(false);
            picker->setVisible(false);
        }
    }

    // The value controls get only their place here. Until openOnce describes them, showValue and
    // editValue on them do nothing.
    auto value = [this](QRect place) {
        auto* c = new SingleParameterControl(session_, entries_, settings_, this);
        c->setGeometry(place);
        return c;
    };
    using enum KeptValue;
    valueControls_[std::size_t(Volume)] = value(QRect(347, 92, 68, 73));
    valueControls_[std::size_t(Tempo)] = value(QRect(543, 92, 68, 73));
    valueControls_[std::size_t(Arpeggiator)] = value(QRect(623, 103, 65, 50));
    valueControls_[std::size_t(Sequencer)] = value(QRect(466, 103, 65, 50));
    auto lock = [this](QPoint at, const QString& tip) {
        auto* l = new LockToggle(this);
        l->move(at);
        l->setToolTip(tip);
        return l;
    };
    valueLocks_[std::size_t(Volume)] = lock(QPoint(403, 92), QStringLiteral("Lock Volume"));
    valueLocks_[std::size_t(Tempo)] = lock(QPoint(598, 92), QStringLiteral("Lock Tempo"));
    valueLocks_[std::size_t(Arpeggiator)] = lock(QPoint(676, 104), QStringLiteral("Lock Apr On/Off"));
    valueLocks_[std::size_t(Sequencer)] = lock(QPoint(519, 104), QStringLiteral("Lock SequencerOn/Off"));
    for (SingleParameterControl* s : {valueControl(Arpeggiator), valueControl(Sequencer)}) {
        // Both switches are refreshed together, because a change of one can move the other in the
        // edit buffer.
        connect(s, &SingleParameterControl::changed, this, &PatchMaker::refreshSwitches);
        // A wheel step can switch one on and the other off: both show it at once.
        connect(s, &SingleParameterControl::wheelStepped, this, &PatchMaker::refreshSwitches);
    }

    sendTimer_ = new QTimer(this);
    // Single shot, and start() on a running timer starts it over: three choices made 100 ms apart
    // give one send, 200 ms after the last.
    sendTimer_->setSingleShot(true);
    sendTimer_->setInterval(SendDelayMs);
    connect(sendTimer_, &QTimer::timeout, this, &PatchMaker::sendTick);
}

PatchMaker::~PatchMaker() = default;

void PatchMaker::openOnce()
{
    // The controls are placed at 0, 20 inside their own widgets. Ranges: volume 0-127, tempo
    // 30-250, each switch 0-1.
    deviceDisplay_->setWithoutOnlineMark(true);
    using namespace ParameterMap;
    auto setUp = [](SingleParameterControl* c, int index, ParamGroup group, const char* caption, int width, int height,
                    int min, int max, ControlKind kind, DisplayStyle display, int nrpn) {
        c->describe(index, group, QLatin1String(caption), 0, 20, width, height, min, max, kind, display, nrpn);
    };
    using enum KeptValue;
    setUp(valueControl(Volume), VolumeByte, GroupAmplifier, "Voice Volume", 68, 68, 0, 127, KindKnob, StyleNumber, 107);
    setUp(valueControl(Tempo), TempoByte, GroupArpeggiator, "BPM", 70, 65, 30, 250, KindKnob, StyleBpm, 327);
    setUp(valueControl(Arpeggiator), ArpByte, GroupArpeggiator, "Arpeggiator", 65, 48, 0, 1, KindSwitch, StyleOnOff,
          320);
    setUp(valueControl(Sequencer), SeqByte, GroupSeqSettings, "Sequencer", 65, 48, 0, 1, KindSwitch, StyleOnOff, 331);
    // The status picture exists only from here on. showStatus before this keeps the text but draws
    // nothing.
    statusPicture_ = QImage(StatusSize, QImage::Format_ARGB32_Premultiplied);
    statusPicture_.fill(Qt::transparent);
}

void PatchMaker::activated()
{
    Program& edit = session_.buffer();
    // The device display is refilled from the edit buffer's name and category each time the window
    // comes to the front.
    deviceDisplay_->showProgram(QString::fromLatin1(edit.nameBytes()), edit.categoryName(session_.categoryNames()), QString());
    using enum KeptValue;
    valueControl(Volume)->showValue(storedValue(VolumeByte));
    valueControl(Tempo)->showValue(storedValue(TempoByte));
    refreshSwitches();
    setFocus();
}

void PatchMaker::pickerChanged(SourceSlotPicker* picker)
{
    const ConstProgramPtr source = usableSource(session_.bankImage(), picker->slotBank(), picker->slotProgram());
    // Without a usable source nothing is copied and no send is scheduled; only the status line
    // reports it.
    if (!source) {
        showStatus(picker->slotText() + QStringLiteral(" holds no usable program: nothing was copied."));
        return;
    }
    Program& edit = session_.buffer();
    const QString name = QString::fromLatin1(source->nameBytes());
    const qint64 g = picker->group();
    // A group row copies just its group from the source and then schedules a send.
    if (g > 0) {
        edit.takeGroupFrom(int(g), source.get());
        showStatus(QStringLiteral("Replace ") + ParameterMap::groupTitle(int(g)).toLower() +
             QStringLiteral(" group  with parameters from  ") + picker->slotText() + QStringLiteral("  ") + name);
        sendTimer_->start();
        return;
    }
    // A voice copy takes the whole voice. Every other picker, the hidden spare included, then
    // moves to the same slot, so each group row shows where its parameters now come from.
    edit.takeVoiceFrom(source.get());
    for (int i = 1; i < RowCount; ++i)
        pickers_[std::size_t(i)]->selectSlot(picker->slotBank(), picker->slotProgram());
    showStatus(QStringLiteral("Replace with Voice  form: ") + picker->slotText() + QStringLiteral("  ") + name);
    sendTimer_->start();
}

void PatchMaker::pickerEntered(SourceSlotPicker* picker)
{
    // Hovering only previews: the status names the row's group, or the whole voice, and the slot
    // under the picker.
    const QString name = picker->slotName(picker->slotBank(), picker->slotProgram());
    const qint64 g = picker->group();
    if (g > 0)
        showStatus(QStringLiteral("Replace ") + ParameterMap::groupTitle(int(g)).toLower() +
             QStringLiteral(" group with paramers from voice ") + picker->layerText() + QLatin1Char(' ') +
             picker->slotText() + QLatin1Char(' ') + name);
    else
        showStatus(QStringLiteral("Replace current voice with the voice form: ") + picker->slotText() +
             QStringLiteral("  ") + name);
}

void PatchMaker::pickerExited() { showStatus(QString()); }

void PatchMaker::refreshSwitches()
{
    valueControl(KeptValue::Arpeggiator)->showValue(storedValue(ArpByte));
    valueControl(KeptValue::Sequencer)->showValue(storedValue(SeqByte));
}

void PatchMaker::sendTick()
{
    // The four values are read from the entries before the send, so they still hold what the
    // panels showed before the copied change.
    const int arp = storedValue(ArpByte);
    const int tempo = storedValue(TempoByte);
    const int volume = storedValue(VolumeByte);
    const int seq = storedValue(SeqByte);
    hintLabel_->setVisible(false);
    // The hint beside the display goes away for good once a first buffer has been sent.
    ProgramTransfer::sendToEditBuffer(session_, session_.buffer(), true);
    // Each closed lock puts its value back, in this order.
    const std::pair<KeptValue, int> kept[] = {{KeptValue::Volume, volume},
                                              {KeptValue::Arpeggiator, arp},
                                              {KeptValue::Tempo, tempo},
                                              {KeptValue::Sequencer, seq}};
    // With the volume lock closed and the panel at 100, a copied voice with volume 64 is sent with
    // 64, and editValue(100) then shows and edits 100 again.
    for (const auto& [which, value] : kept)
        if (valueLock(which)->locked())
            valueControl(which)->editValue(value);
}

void PatchMaker::addToLibrary()
{
    Program& edit = session_.buffer();
    // The program is filed under its own category.
    library_.add(edit, edit.category());
}

void PatchMaker::showStatus(const QString& text)
{
    statusText_ = text;
    if (statusPicture_.isNull())
        return;
    QPainter g(&statusPicture_);
    // Source mode replaces the status area with the panel picture, so the previous text is wiped
    // before the new text is drawn over it.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawPixmap(QPoint(0, 0), Pictures::panelGround(), QRect(StatusAt, StatusSize));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    g.setPen(QColor(0xE5, 0xE5, 0xE5));
    PanelLook::drawText(g, QPointF(2, 10), statusText_);
    g.end();
    // Only the status area is repainted.
    update(QRect(StatusAt, StatusSize));
}

void PatchMaker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(rect(), Pictures::panelGround(), QRect(0, 0, 950, 320));
    // The status picture is null until openOnce, and drawing a null image paints nothing.
    p.drawImage(StatusAt, statusPicture_);
}

void PatchMaker::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) {
        // Typed text plays notes through the command registry. The key is then marked ignored, so
        // Qt may also pass it on to the parent.
        commands_.playComputerKey(event->text());
    }
    event->ignore();
}

void PatchMaker::closeEvent(QCloseEvent* event)
{
    // Stopping the timer means a pending send never fires while the window is closing and being
    // deleted.
    sendTimer_->stop();
    event->accept();
}
