#include "patchmaker/PatchMaker.h"

#include "commands/CommandRegistry.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/QrvBut.h"
#include "commands/ModPop.h"
#include "editor/OLEDClass.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ZZZZZ_programs.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "patchmaker/GroupPrgClass.h"
#include "patchmaker/PM_lock_Class.h"
#include "patchmaker/Single_Class.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

const QPoint StatAt(110, 77);
const QSize StatSize(624, 14);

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
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

// A usable program of the bank image, or none.
P2_programPtr usableSource(const BankImage& bankImage, qint64 bank, qint64 program)
{
    P2_programPtr p = bankImage.slot(int(bank), int(program));
    return p && p->OK() ? p : nullptr;
}

} // namespace

int PatchMaker::storedValue(int offset) const
{
    const QrvVirCont* e = entries_.ParV(offset);
    return e ? e->xValue : 0;
}

void PatchMaker::registerCommand(CommandRegistry& commands, Library& library, EditSession& session,
                                 const ParameterEntries& entries, const Settings& settings)
{
    commands.setHandler(CommandTargets::Target::PatchMaker,
                        [&commands, &library, &session, &entries, &settings](CommandTargets::Call&) {
                            ShowMe(commands, library, session, entries, settings);
                        });
}

void PatchMaker::ShowMe(CommandRegistry& commands, Library& library, EditSession& session,
                        const ParameterEntries& entries, const Settings& settings)
{
    showInstance(commands, library, session, entries, settings);
}

PatchMaker::PatchMaker(CommandRegistry& commands, Library& library, EditSession& session,
                       const ParameterEntries& entries, const Settings& settings)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      commands_(commands), library_(library), session_(session), entries_(entries), settings_(settings)
{
    claim();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Patch Maker"));
    setFixedSize(719, 446);
    setFocusPolicy(Qt::StrongFocus);

    OLED = new OLEDClass(this);
    OLED->ScaleMe(1.0f);
    OLED->setGeometry(95, 3, 240, 70);
    connect(OLED, &OLEDClass::renameRequested, this, [this] { ModPop::renameEditBuffer(session_, commands_); });

    const std::array<QRect, 3> buttonPlaces{QRect(606, 415, 60, 18), QRect(529, 3, 80, 18), QRect(399, 3, 120, 18)};
    const std::array<QString, 3> captions{QStringLiteral("CLOSE"), QStringLiteral("WRITE"),
                                          QStringLiteral("ADD TO LIBRARY")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QrvBut(this);
        b->Index = i;
        b->setGeometry(buttonPlaces[std::size_t(i)]);
        b->SetMe(QString(), 202);
        b->SetCaption(captions[std::size_t(i)]);
        connect(b, &QrvBut::Changed, this, [this, i] { ButF_Changed(i); });
        ButF[std::size_t(i)] = b;
    }
    // 320 of the design's 324 pixels: the part the window shows.
    StatH = makeLabel(this, QStringLiteral("Use mouse wheel and pop-up menus to set changes."), 399, 33, 320, 28, 12,
                      false, "#E5E5E5");

    for (int r = 0; r < RowCount; ++r) {
        const RowPlace& place = Rows[std::size_t(r)];
        rowLabel[std::size_t(r)] = r == 0
            ? makeLabel(this, QLatin1String(place.label), place.labelLeft, place.labelTop, 70, 20, 14, true, "#E0E0E0")
            : makeLabel(this, QLatin1String(place.label), place.labelLeft, place.labelTop, 84, 20, 12, false, "#E0E0E0");
        auto* picker = new GroupPrgClass(session_.bankImage(), commands_.menuPresenter(), this);
        picker->setGeometry(place.pickerLeft, place.pickerTop, 240, 22);
        picker->GroupType = place.group;
        connect(picker, &GroupPrgClass::Changed, this, [this, picker] { GroupPrgA_Changed(picker); });
        connect(picker, &GroupPrgClass::MouseEnter, this, [this, picker] { GroupPrgA_MouseEnter(picker); });
        connect(picker, &GroupPrgClass::MouseExit, this, &PatchMaker::GroupPrgA_MouseExit);
        GroupPrgA[std::size_t(r)] = picker;
        if (r == RowCount - 1) {
            rowLabel[std::size_t(r)]->setVisible(false);
            picker->setVisible(false);
        }
    }

    auto value = [this](QRect place) {
        auto* c = new Single_Class(session_, entries_, settings_, this);
        c->setGeometry(place);
        return c;
    };
    VOLX = value(QRect(347, 92, 68, 73));
    BPMX = value(QRect(543, 92, 68, 73));
    ARPX = value(QRect(623, 103, 65, 50));
    SEQX = value(QRect(466, 103, 65, 50));
    auto lock = [this](QPoint at, const QString& tip) {
        auto* l = new PM_lock_Class(this);
        l->move(at);
        l->setToolTip(tip);
        return l;
    };
    VOLX_L = lock(QPoint(403, 92), QStringLiteral("Lock Volume"));
    BPMX_L = lock(QPoint(598, 92), QStringLiteral("Lock Tempo"));
    ARPX_L = lock(QPoint(676, 104), QStringLiteral("Lock Apr On/Off"));
    SEQX_L = lock(QPoint(519, 104), QStringLiteral("Lock SequencerOn/Off"));
    for (Single_Class* s : {ARPX, SEQX}) {
        connect(s, &Single_Class::Changed, this, &PatchMaker::refreshSwitches);
        // A wheel step can switch one on and the other off: both show it at once.
        connect(s, &Single_Class::WheelStepped, this, &PatchMaker::refreshSwitches);
    }

    TimerSend = new QTimer(this);
    TimerSend->setSingleShot(true);
    TimerSend->setInterval(SendDelayMs);
    connect(TimerSend, &QTimer::timeout, this, &PatchMaker::TimerSend_Action);
}

PatchMaker::~PatchMaker() { leave(); }

void PatchMaker::Event_Open()
{
    OLED->No_ONLINE = true;
    auto setUp = [](Single_Class* c, int index, int group, const char* caption, int width, int height, int min,
                    int max, int kind, int display, int nrpn) {
        c->InitializeMe(index, group, QLatin1String(caption), 0, 20, width, height, min, max, kind, display, nrpn);
        c->XarV->ParentLeft = c->x();
        c->XarV->ParentTop = c->y();
    };
    setUp(VOLX, VolumeByte, 2, "Voice Volume", 68, 68, 0, 127, 3, 0, 107);
    setUp(BPMX, TempoByte, 14, "BPM", 70, 65, 30, 250, 3, 6, 327);
    setUp(ARPX, ArpByte, 14, "Arpeggiator", 65, 48, 0, 1, 101, 12, 320);
    setUp(SEQX, SeqByte, 17, "Sequencer", 65, 48, 0, 1, 101, 12, 331);
    Stat_P = QImage(StatSize, QImage::Format_ARGB32_Premultiplied);
    Stat_P.fill(Qt::transparent);
}

void PatchMaker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void PatchMaker::Event_Activate()
{
    P2_program& edit = session_.buffer();
    OLED->setLCD(QString::fromLatin1(edit.Name()), edit.Category(session_.categoryNames()), QString());
    VOLX->Par_SetValue(0, storedValue(VolumeByte), false);
    BPMX->Par_SetValue(0, storedValue(TempoByte), false);
    ARPX->Par_SetValue(0, storedValue(ArpByte), false);
    SEQX->Par_SetValue(0, storedValue(SeqByte), false);
    setFocus();
}

void PatchMaker::armTimer() { TimerSend->start(); }

void PatchMaker::GroupPrgA_Changed(GroupPrgClass* picker)
{
    const P2_programPtr source = usableSource(session_.bankImage(), picker->gBank, picker->gProg);
    if (!source) {
        Stat(picker->get_BankProg() + QStringLiteral(" holds no usable program: nothing was copied."));
        return;
    }
    P2_program& edit = session_.buffer();
    const QString name = QString::fromLatin1(source->Name());
    const qint64 g = picker->GroupType;
    if (g > 0) {
        edit.Fun_SetGroup(int(g), source.get());
        Stat(QStringLiteral("Replace ") + Vir2Module::GrpName(int(g)).toLower() +
             QStringLiteral(" group  with parameters from  ") + picker->get_BankProg() + QStringLiteral("  ") + name);
        armTimer();
        return;
    }
    edit.Fun_SetLayer(source.get());
    for (int i = 1; i < RowCount; ++i)
        GroupPrgA[std::size_t(i)]->SelectItem(picker->gBank, picker->gProg);
    Stat(QStringLiteral("Replace with Voice  form: ") + picker->get_BankProg() + QStringLiteral("  ") + name);
    armTimer();
}

void PatchMaker::GroupPrgA_MouseEnter(GroupPrgClass* picker)
{
    const QString name = picker->slotName(picker->gBank, picker->gProg);
    const qint64 g = picker->GroupType;
    if (g > 0)
        Stat(QStringLiteral("Replace ") + Vir2Module::GrpName(int(g)).toLower() +
             QStringLiteral(" group with paramers from voice ") + picker->get_LayerName() + QLatin1Char(' ') +
             picker->get_BankProg() + QLatin1Char(' ') + name);
    else
        Stat(QStringLiteral("Replace current voice with the voice form: ") + picker->get_BankProg() +
             QStringLiteral("  ") + name);
}

void PatchMaker::GroupPrgA_MouseExit() { Stat(QString()); }

void PatchMaker::refreshSwitches()
{
    ARPX->Par_SetValue(0, storedValue(ArpByte), false);
    SEQX->Par_SetValue(0, storedValue(SeqByte), false);
}

void PatchMaker::TimerSend_Action()
{
    const int arp = storedValue(ArpByte);
    const int tempo = storedValue(TempoByte);
    const int volume = storedValue(VolumeByte);
    const int seq = storedValue(SeqByte);
    StatH->setVisible(false);
    ZZZZZ::Send_Edit_Program(session_, session_.buffer(), true);
    if (VOLX_L->ON())
        VOLX->Par_SetValue(0, volume, true);
    if (ARPX_L->ON())
        ARPX->Par_SetValue(0, arp, true);
    if (BPMX_L->ON())
        BPMX->Par_SetValue(0, tempo, true);
    if (SEQX_L->ON())
        SEQX->Par_SetValue(0, seq, true);
}

void PatchMaker::ButF_Changed(int index)
{
    switch (index) {
    case 0: close(); break;
    case 1: commands_.invoke(CommandTargets::Target::WriteDialog); break;
    case 2: {
        P2_program& edit = session_.buffer();
        library_.Libra_AddItem(edit, edit.Cat());
        break;
    }
    default: break;
    }
}

void PatchMaker::Stat(const QString& text)
{
    Stat_Caption = text;
    if (Stat_P.isNull())
        return;
    QPainter g(&Stat_P);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawPixmap(QPoint(0, 0), _x_ParGBack::ParGBack(), QRect(StatAt, StatSize));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    g.setPen(QColor(0xE5, 0xE5, 0xE5));
    PanelLook::drawText(g, QPointF(2, 10), Stat_Caption);
    g.end();
    reDrawRect(StatAt.x(), StatAt.y(), StatSize.width(), StatSize.height(), false);
}

void PatchMaker::reDrawRect(int x, int y, int width, int height, bool erase)
{
    (void)erase;
    update(x, y, width, height);
}

void PatchMaker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(rect(), _x_ParGBack::ParGBack(), QRect(0, 0, 950, 320));
    p.drawImage(StatAt, Stat_P);
}

void PatchMaker::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) {
        CommandTargets::Call call;
        call.text = event->text();
        commands_.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->ignore();
}

void PatchMaker::closeEvent(QCloseEvent* event)
{
    TimerSend->stop();
    event->accept();
}
