#include "templates/ui/TemplateWindow.h"

#include "files/QuitSaves.h"
#include "commands/CommandRegistry.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "model/EditSession.h"
#include "templates/ui/TemplateGrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

using TemplateLibrary::Kind;

namespace {

constexpr int DesignWidth = 414;
constexpr int DesignHeight = 314;

// What differs between the two windows' designs.
struct Design {
    const char* title;
    int addLeft;
    const char* addTip;
    int editLeft, saveLeft, checkLeft, checkTop;
};
constexpr Design SeqDesign{"Step Sequencer Templates", 85, "Add current Sequence", 164, 243, 328, 4};
constexpr Design FltDesign{"Filter Templates", 86, "Add current Filter Settings", 166, 246, 332, 3};

const Design& designOf(Kind kind) { return kind == Kind::Sequencer ? SeqDesign : FltDesign; }

QrvBut* newButton(QWidget* parent, int left, int top, int width, const QString& caption, const char* tip)
{
    auto* b = new QrvBut(parent);
    b->setGeometry(left, top, width, 18);
    b->setFocusPolicy(Qt::NoFocus);
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    b->SetMe(caption, 202);
    return b;
}

} // namespace

TemplateWindow::TemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                               CommandRegistry& commands, QuitSaveList& quitSaves, Kind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), sets_(sets), session_(session), notices_(notices), commands_(commands), kind_(kind)
{
    const Design& d = designOf(kind);
    setWindowTitle(QString::fromLatin1(d.title));
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, 100);
    setMaximumSize(32000, 32000);
    CreateControls();
    // Opening: the set of the last run, then the grid.
    PreLoad_Lib();
    Refresh();
    const Kind k = kind_;
    quitSaves.add(TemplateLibrary::FileName(kind), [&sets = sets_, &notices = notices_, k](QString* error) {
        return TemplateLibrary::PreSave_Lib(sets, notices, k, error);
    });
}

void TemplateWindow::CreateControls()
{
    const Design& d = designOf(kind_);
    ButAdd = newButton(this, d.addLeft, 2, 78, QStringLiteral("ADD"), d.addTip);
    ButLoad = newButton(this, 6, 2, 78, QStringLiteral("LOAD FROM..."), "Load to Templates");
    ButSave = newButton(this, d.saveLeft, 2, 78, QStringLiteral("SAVE"), "Save Templates");
    ButEdit = newButton(this, d.editLeft, 2, 78, QStringLiteral("EDIT"), nullptr);
    Grid = new TemplateGrid(sets_, kind_, this);
    Grid->setGeometry(6, 32, 321, 244);
    ButSend = newButton(this, 339, 258, 63, QStringLiteral("SEND"), nullptr);
    CheckAuto = new QCheckBox(this);
    CheckAuto->setGeometry(d.checkLeft, d.checkTop, 15, 15);
    CheckAuto->setFocusPolicy(Qt::NoFocus);

    ButLoad->AddMenuItem(QStringLiteral("From File..."), false, false);
    ButLoad->AddMenuItem(QStringLiteral("-"), false, false);
    for (int n = 1; n <= 4; ++n)
        ButLoad->AddMenuItem(QStringLiteral("From User Bank%1").arg(n), false, false);
    for (int n = 1; n <= 4; ++n)
        ButLoad->AddMenuItem(QStringLiteral("From Factory Bank%1").arg(n), false, false);
    if (kind_ == Kind::Sequencer) {
        ButLoad->AddMenuItem(QStringLiteral("-"), false, false);
        ButLoad->AddMenuItem(QStringLiteral("Active Sequencers only from All Banks"), false, false);
    }
    for (const char* item : {"Copy", "Paste", "-", "Delete", "-", "Clear All"})
        ButEdit->AddMenuItem(QString::fromLatin1(item), false, false);

    connect(ButAdd, &QrvBut::Changed, this, &TemplateWindow::ButAdd_Changed);
    connect(ButLoad, &QrvBut::PopMenu, this, &TemplateWindow::ButLoad_PopMenu);
    connect(ButSave, &QrvBut::Changed, this, &TemplateWindow::ButSave_Changed);
    connect(ButEdit, &QrvBut::PopMenu, this, &TemplateWindow::ButEdit_PopMenu);
    connect(ButSend, &QrvBut::Changed, this, &TemplateWindow::Apply);
    connect(CheckAuto, &QCheckBox::clicked, this, &TemplateWindow::CheckAuto_Action);
    const Kind k = kind_;
    Grid->GetCaption = [&sets = sets_, &session = session_, k](int row, int field) {
        return TemplateLibrary::Caption(sets, session, k, row, field);
    };
    connect(Grid, &TemplateGrid::ValueChanged, this, [this](int) {
        if (AutoSend)
            Apply();
    });
}

// --- the set and its file ---

void TemplateWindow::PreLoad_Lib() { TemplateLibrary::PreLoad_Lib(sets_, notices_, kind_); }

bool TemplateWindow::PreSave_Lib(QString* error) { return TemplateLibrary::PreSave_Lib(sets_, notices_, kind_, error); }

void TemplateWindow::Refresh() { Grid->setVisible(); }

void TemplateWindow::Apply()
{
    if (Grid->isHidden() || TemplateLibrary::Count(sets_, kind_) == 0)
        return;
    TemplateLibrary::Apply(sets_, session_, kind_, Grid->Row());
}

// --- commands ---

void TemplateWindow::ButAdd_Changed()
{
    Grid->TemplateAdd(session_.buffer().Data());
    Refresh();
}

void TemplateWindow::ButLoad_PopMenu(int position)
{
    if (position == 0) {
        commands_.invoke(CommandTargets::Target::F_LOAD, TemplateLibrary::FileType(kind_));
    } else if (position >= 2 && position <= 9) {
        TemplateLibrary::AddBank(sets_, session_, kind_, position - 2);
    } else if (position == 11 && kind_ == Kind::Sequencer) {
        TemplateLibrary::AddActiveSequencers(sets_, session_);
    }
    Refresh();
}

void TemplateWindow::ButSave_Changed()
{
    if (TemplateLibrary::Count(sets_, kind_) == 0)
        return;
    commands_.invoke(CommandTargets::Target::F_SAVE, TemplateLibrary::FileType(kind_));
}

void TemplateWindow::ButEdit_PopMenu(int position)
{
    switch (position) {
    case 0:
        if (Grid->isHidden() || !TemplateLibrary::Copy(sets_, session_, kind_, Grid->Row()))
            return;
        break;
    case 1:
        if (!TemplateLibrary::Paste(sets_, session_, kind_))
            return;
        break;
    case 3: Grid->TemplateDelete(); break;
    case 5: Grid->TemplateReset(); break;
    default: break;
    }
    Refresh();
}

void TemplateWindow::CheckAuto_Action()
{
    AutoSend = !AutoSend;
    ButSend->setVisible(!AutoSend);
}

// --- layout and painting ---

void TemplateWindow::ResizeMe()
{
    Grid->hide();
    const int rowHeight = std::max(Grid->model().RowHeight, 1);
    const int rows = (height() - Grid->y()) / rowHeight;
    Grid->resize(Grid->width(), rows * rowHeight);
    Refresh();
    ButSend->move(ButSend->x(), Grid->y() + Grid->height() - ButSend->height());
}

void TemplateWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window opens with its design sizes; only a change of size fits the grid to whole rows.
    if (event->oldSize().isValid())
        ResizeMe();
}

void TemplateWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!Additions_Module::darkMode())
        g.fillRect(rect(), QColor(0x41, 0x41, 0x41));
    g.setPen(Qt::white);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    g.drawText(CheckAuto->x() + 20, CheckAuto->y() + 12, QStringLiteral("Auto Send"));
}

// --- window events ---

void TemplateWindow::closeEvent(QCloseEvent* event)
{
    // Closed by hand the window only hides: its set, selection and "Auto Send" stay. At quit
    // the set is written by the application's quit saves.
    event->ignore();
    hide();
}

void TemplateWindow::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) {
        CommandTargets::Call call;
        call.text = event->text();
        commands_.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->ignore();
}

bool TemplateWindow::event(QEvent* event)
{
    // Coming to the front the window takes the keyboard for itself, so no control keeps it.
    if (event->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

// --- the two windows ---

Seq_Lib_Win::Seq_Lib_Win(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                         CommandRegistry& commands, QuitSaveList& quitSaves)
    : TemplateWindow(sets, session, notices, commands, quitSaves, Kind::Sequencer)
{
}

Flt_Lib_Win::Flt_Lib_Win(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                         CommandRegistry& commands, QuitSaveList& quitSaves)
    : TemplateWindow(sets, session, notices, commands, quitSaves, Kind::Filter)
{
}

namespace TemplateWindows {

void install(CommandRegistry& commands, TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
             QuitSaveList& quitSaves)
{
    commands.setHandler(CommandTargets::Target::Seq_Lib_Win,
                        [&commands, &sets, &session, &notices, &quitSaves](CommandTargets::Call&) {
                            Seq_Lib_Win::showInstance(sets, session, notices, commands, quitSaves);
                        });
    commands.setHandler(CommandTargets::Target::Flt_Lib_Win,
                        [&commands, &sets, &session, &notices, &quitSaves](CommandTargets::Call&) {
                            Flt_Lib_Win::showInstance(sets, session, notices, commands, quitSaves);
                        });
}

void uninstall()
{
    Seq_Lib_Win::destroyInstance();
    Flt_Lib_Win::destroyInstance();
}

} // namespace TemplateWindows
