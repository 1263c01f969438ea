/*
 * Builds a template window from fixed pixel positions and wires its buttons, menus and check box
 * to TemplateLibrary operations on the shared template sets and edit session. The constructor
 * creates the controls, loads the set from its file and shows it, then adds a save of the same set
 * to the quit saves. Each command changes the set or applies a template, then calls refresh.
 * refresh shows the grid with the new count, or hides it when the set is empty. The two final
 * window classes only choose the kind, and install ties two commands to showing them.
 */
#include "templates/ui/TemplateWindow.h"

#include "files/QuitSaves.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "templates/ui/TemplateGrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

using TemplateLibrary::Kind;

namespace {

// The opening size. The width stays as the minimum, while the height may shrink to 100.
constexpr int DesignWidth = 414;
constexpr int DesignHeight = 314;

// What differs between the two windows' layouts.
struct Design {
    const char* title;
    int addLeft;
    const char* addTip;
    int editLeft, saveLeft, checkLeft, checkTop;
};
constexpr Design SeqDesign{"Step Sequencer Templates", 85, "Add current Sequence", 164, 243, 328, 4};
constexpr Design FltDesign{"Filter Templates", 86, "Add current Filter Settings", 166, 246, 332, 3};

const Design& designOf(Kind kind) { return kind == Kind::Sequencer ? SeqDesign : FltDesign; }

// Every button is 18 pixels high and takes no focus, so keys stay with the window or the grid. It
// gets a tooltip only when one is given.
PictureButton* newButton(QWidget* parent, int left, int top, int width, const QString& caption, const char* tip)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, 18);
    b->setFocusPolicy(Qt::NoFocus);
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    b->setUp(caption, PictureButton::Face::TallKey);
    return b;
}

} // namespace

TemplateWindow::TemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                               CommandRegistry& commands, QuitSaveList& quitSaves, Kind kind, QWidget* parent)
    : ActivatedWindow<QWidget>(parent, Qt::Window), sets_(sets), session_(session), notices_(notices),
      commands_(commands), kind_(kind)
{
    const Design& d = designOf(kind);
    setWindowTitle(QString::fromLatin1(d.title));
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, 100);
    setMaximumSize(32000, 32000);
    createControls();
    // Opening: the set of the last run, then the grid.
    loadFile();
    refresh();
    // The quit save captures the set, the notices and a copy of the kind, not this window. It
    // therefore writes the set through TemplateLibrary alone.
    const Kind k = kind_;
    quitSaves.add(TemplateLibrary::fileName(kind), [&sets = sets_, &notices = notices_, k](QString* error) {
        return TemplateLibrary::saveFile(sets, notices, k, error);
    });
}

void TemplateWindow::createControls()
{
    const Design& d = designOf(kind_);
    addButton_ = newButton(this, d.addLeft, 2, 78, QStringLiteral("ADD"), d.addTip);
    loadButton_ = newButton(this, 6, 2, 78, QStringLiteral("LOAD FROM..."), "Load to Templates");
    saveButton_ = newButton(this, d.saveLeft, 2, 78, QStringLiteral("SAVE"), "Save Templates");
    editButton_ = newButton(this, d.editLeft, 2, 78, QStringLiteral("EDIT"), nullptr);
    // The grid is 321 pixels wide; its last 20 hold its scroll bar, leaving 301 for the rows.
    grid_ = new TemplateGrid(sets_, kind_, this);
    grid_->setGeometry(6, 32, 321, 244);
    sendButton_ = newButton(this, 339, 258, 63, QStringLiteral("SEND"), nullptr);
    autoSendCheck_ = new QCheckBox(this);
    autoSendCheck_->setGeometry(d.checkLeft, d.checkTop, 15, 15);
    autoSendCheck_->setFocusPolicy(Qt::NoFocus);

    loadButton_->addMenuItem({QStringLiteral("From File..."), [this] { loadFromFile(); }});
    loadButton_->addMenuItem(CommandMenuItem::separator());
    // Banks 0-3 read as User Bank1-4 and 4-7 as Factory Bank1-4, through bank % 4 + 1. For
    // example, bank 5 shows as Factory Bank2, while loadBank receives 5.
    for (int bank = 0; bank < 8; ++bank) {
        const QString text = bank < 4 ? QStringLiteral("From User Bank%1") : QStringLiteral("From Factory Bank%1");
        loadButton_->addMenuItem({text.arg(bank % 4 + 1), [this, bank] { loadBank(bank); }});
    }
    if (kind_ == Kind::Sequencer) {
        loadButton_->addMenuItem(CommandMenuItem::separator());
        loadButton_->addMenuItem(
            {QStringLiteral("Active Sequencers only from All Banks"), [this] { loadActiveSequencers(); }});
    }
    editButton_->addMenuItem({QStringLiteral("Copy"), [this] { copySelected(); }});
    editButton_->addMenuItem({QStringLiteral("Paste"), [this] { pasteCopied(); }});
    editButton_->addMenuItem(CommandMenuItem::separator());
    editButton_->addMenuItem({QStringLiteral("Delete"), [this] { deleteSelected(); }});
    editButton_->addMenuItem(CommandMenuItem::separator());
    editButton_->addMenuItem({QStringLiteral("Clear All"), [this] { clearAll(); }});

    connect(addButton_, &PictureButton::changed, this, &TemplateWindow::addPressed);
    connect(saveButton_, &PictureButton::changed, this, &TemplateWindow::savePressed);
    connect(sendButton_, &PictureButton::changed, this, &TemplateWindow::applySelected);
    connect(autoSendCheck_, &QCheckBox::clicked, this, &TemplateWindow::autoSendToggled);
    const Kind k = kind_;
    // Captions are read from the set and session at every paint, so a changed set or edit buffer
    // shows at the next repaint.
    grid_->setCellText([&sets = sets_, &session = session_, k](int row, int field) {
        return TemplateLibrary::captionOf(sets, session, k, row, field);
    });
    // With Auto Send on, every rowChosen applies the template at once. This includes a press on
    // the row already selected and each arrow move.
    connect(grid_, &TemplateGrid::rowChosen, this, [this](int) {
        if (autoSend_)
            applySelected();
    });
}

// --- the set and its file ---

void TemplateWindow::loadFile() { TemplateLibrary::loadFile(sets_, notices_, kind_); }

bool TemplateWindow::saveFile(QString* error) { return TemplateLibrary::saveFile(sets_, notices_, kind_, error); }

void TemplateWindow::refresh() { grid_->setVisible(); }

void TemplateWindow::applySelected()
{
    // A hidden grid is how refresh shows an empty set. The count test also covers a set emptied
    // since the last refresh.
    if (grid_->isHidden() || TemplateLibrary::templateCount(sets_, kind_) == 0)
        return;
    TemplateLibrary::applyTemplate(sets_, session_, kind_, grid_->selectedRow());
}

// --- commands ---

void TemplateWindow::addPressed()
{
    // The edit buffer's record becomes the new last template. refresh then gives the grid its
    // count, which addTemplate left one short.
    grid_->addTemplate(session_.buffer().record());
    refresh();
}

void TemplateWindow::loadFromFile()
{
    // refresh runs once the call returns and re-reads the set's count.
    commands_.openFileDialog(TemplateLibrary::dataKind(kind_), TypedFileCommands::SysexDestination::KeptForCaller);
    refresh();
}

void TemplateWindow::loadBank(int bank)
{
    // bank is the 0-7 menu index.
    TemplateLibrary::addBank(sets_, session_, kind_, bank);
    refresh();
}

void TemplateWindow::loadActiveSequencers()
{
    TemplateLibrary::addActiveSequencers(sets_, session_);
    refresh();
}

void TemplateWindow::savePressed()
{
    // An empty set offers no save dialog.
    if (TemplateLibrary::templateCount(sets_, kind_) == 0)
        return;
    commands_.saveFileDialog(TemplateLibrary::dataKind(kind_));
}

void TemplateWindow::copySelected()
{
    if (grid_->isHidden() || !TemplateLibrary::copyTemplate(sets_, session_, kind_, grid_->selectedRow()))
        return;
    refresh();
}

void TemplateWindow::pasteCopied()
{
    if (!TemplateLibrary::pasteTemplate(sets_, session_, kind_))
        return;
    refresh();
}

void TemplateWindow::deleteSelected()
{
    // The set exists nowhere else until the quit writes it: a template goes only once the user
    // agrees, named as its row shows it.
    const int row = grid_->selectedRow();
    if (row < 0 || row >= TemplateLibrary::templateCount(sets_, kind_))
        return;
    // The name is built from fields 0 and 1 as the row shows them. For example, "12" and "Bass "
    // give "12 Bass".
    const QString named = TemplateLibrary::captionOf(sets_, session_, kind_, row, 0) + QLatin1Char(' ')
                          + TemplateLibrary::captionOf(sets_, session_, kind_, row, 1).trimmed();
    if (!notices_.agrees(QStringLiteral("Delete from the templates: %1?").arg(named.trimmed())))
        return;
    grid_->deleteSelected();
    refresh();
}

void TemplateWindow::clearAll()
{
    // The set exists nowhere else until the quit writes it: it goes only once the user agrees.
    const int count = TemplateLibrary::templateCount(sets_, kind_);
    if (count == 0)
        return;
    // The wording follows the count: 1 gives "the template", and 7 gives "all 7 templates".
    const QString which = count == 1 ? QStringLiteral("the template") : QStringLiteral("all %1 templates").arg(count);
    if (!notices_.agrees(QStringLiteral("Clear All: delete %1?").arg(which)))
        return;
    // No refresh is needed here: resetAll ends in the grid's setVisible, which hides the grid for
    // the emptied set.
    grid_->resetAll();
}

// Flips the window's own flag rather than reading the box, so that through setAutoSend the box,
// the flag and SEND always agree.
void TemplateWindow::autoSendToggled() { setAutoSend(!autoSend_); }

void TemplateWindow::setAutoSend(bool on)
{
    autoSend_ = on;
    autoSendCheck_->setChecked(on);
    // SEND hides while each selection applies itself.
    sendButton_->setVisible(!on);
}

// --- layout and painting ---

void TemplateWindow::layOut()
{
    // Hidden first; refresh shows it again only if the set holds templates.
    grid_->hide();
    const int rowHeight = std::max(grid_->model().rowHeight(), 1);
    // Counts the whole rows from the grid's top to the window's bottom. For example, a 314-pixel
    // window with the grid at 32 fits (314 - 32) / 46 = 6 rows, which is 276 pixels.
    const int rows = (height() - grid_->y()) / rowHeight;
    grid_->resize(grid_->width(), rows * rowHeight);
    refresh();
    // SEND's bottom edge is aligned with the grid's.
    sendButton_->move(sendButton_->x(), grid_->y() + grid_->height() - sendButton_->height());
}

void TemplateWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window opens at its laid-out size; only a change of size fits the grid_ to whole rows.
    if (event->oldSize().isValid())
        layOut();
}

void TemplateWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Outside dark mode the background is painted grey; in dark mode it is left unpainted.
    if (!DrawHelpers::darkMode())
        g.fillRect(rect(), QColor(0x41, 0x41, 0x41));
    g.setPen(Qt::white);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    // The label sits 20 pixels to the right of the check box.
    g.drawText(autoSendCheck_->x() + 20, autoSendCheck_->y() + 12, QStringLiteral("Auto Send"));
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
    // Keys with text play the computer-keyboard piano. Every key is then ignored, so Qt may pass
    // it on to the parent.
    if (!event->text().isEmpty()) {
        commands_.playComputerKey(event->text());
    }
    event->ignore();
}

void TemplateWindow::activated() { setFocus(Qt::ActiveWindowFocusReason); }

// --- the two windows ---

SequencerTemplateWindow::SequencerTemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                         CommandRegistry& commands, QuitSaveList& quitSaves)
    : TemplateWindow(sets, session, notices, commands, quitSaves, Kind::Sequencer)
{
}

FilterTemplateWindow::FilterTemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices,
                         CommandRegistry& commands, QuitSaveList& quitSaves)
    : TemplateWindow(sets, session, notices, commands, quitSaves, Kind::Filter)
{
}

namespace TemplateWindows {

// Each handler only asks its OwnedWindow to show the instance. Both OwnedWindow objects are
// captured by reference, so they must outlive these handlers.
void install(CommandRegistry& commands, OwnedWindow<SequencerTemplateWindow>& sequencer,
             OwnedWindow<FilterTemplateWindow>& filter)
{
    commands.sequencerTemplateWindow.setHandler([&sequencer] { sequencer.showInstance(); });
    commands.filterTemplateWindow.setHandler([&filter] { filter.showInstance(); });
}

} // namespace TemplateWindows
