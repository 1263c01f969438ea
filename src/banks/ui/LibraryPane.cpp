/*
 * Builds the library half of the bank manager directly on a shared surface widget. It has a column
 * of category name labels with count labels beside them, a marker for the category on show, a
 * move-target arrow, the library grid, an Auto Audition switch and the command buttons. opened()
 * must run before the pane is used: it names the categories, loads the library files once, fills
 * every count and shows the library's current category. Showing a category rebuilds the grid,
 * putting each program's place within the category into a third column of zero width. Selection,
 * audition and editing read that column back to find the program in the library.
 */
#include "banks/ui/LibraryPane.h"

#include "banks/LibraryFileLoading.h"
#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerLook.h"
#include "commands/CommandRegistry.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/PictureButton.h"
#include "files/FileTypes.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

#include <QLabel>
#include <QToolButton>

using namespace BankManagerLook;

LibraryPane::LibraryPane(QWidget* surface, Library& library, EditSession& session, Generator& generator,
                         CommandRegistry& commands, platform::UserNotice& notices)
    : QObject(surface), surface_(surface), library_(library), session_(session), generator_(generator),
      commands_(commands), notices_(notices)
{
    createCategoryColumn();
    createGrid();
    createButtons();
}

BankManagerCategoryLabel* LibraryPane::categoryLabel(int category) const
{
    // Returns nullptr for indexes outside 0 to Categories - 1; categoryCount does the same.
    return category >= 0 && category < Categories ? categoryLabels_[std::size_t(category)] : nullptr;
}

BankManagerCategoryLabel* LibraryPane::categoryCount(int category) const
{
    return category >= 0 && category < Categories ? categoryCounts_[std::size_t(category)] : nullptr;
}

void LibraryPane::createCategoryColumn()
{
    for (int i = 0; i < Categories; ++i) {
        // The name label and the count label both carry index i, so their signals report which
        // category was touched.
        auto* label = new BankManagerCategoryLabel(i, surface_);
        label->setObjectName(QStringLiteral("CategoryLabel%1").arg(i));
        label->setGeometry(CategoryLeft, CategoryTop(i), CategoryWidth, CategoryHeight);
        label->setText(QStringLiteral("-"));
        setTextColour(label, LabelText);
        // Category 0 starts in the larger bold font; showLibraryCategory later moves the bold font
        // to whichever category is shown.
        setLabelFont(label, i == 0 ? 13 : 12, i == 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Text dropped on a name label goes to dropOnCategory together with that label's index.
        label->setAcceptDrops(true);
        connect(label, &BankManagerCategoryLabel::pressed, this, [this](int k) { categoryPressed(k); });
        // Hovering lightens the name label, and leaving restores it; count labels have no hover
        // colour.
        connect(label, &BankManagerCategoryLabel::entered, this, [this](int k) { setTextColour(categoryLabels_[std::size_t(k)], LabelHover); });
        connect(label, &BankManagerCategoryLabel::left, this, [this](int k) { setTextColour(categoryLabels_[std::size_t(k)], LabelText); });
        connect(label, &BankManagerCategoryLabel::dropped, this, [this](int k, const QString& text) { dropOnCategory(k, text); });
        categoryLabels_[std::size_t(i)] = label;

        auto* count = new BankManagerCategoryLabel(i, surface_);
        count->setObjectName(QStringLiteral("CategoryCount%1").arg(i));
        count->setGeometry(667, CategoryCountTop(i), 34, 13);
        count->setText(QStringLiteral("-"));
        setTextColour(count, LabelText);
        setLabelFont(count, 11, false);
        count->setAlignment(Qt::AlignCenter);
        connect(count, &BankManagerCategoryLabel::pressed, this, [this](int k) { categoryCountPressed(k); });
        categoryCounts_[std::size_t(i)] = count;
    }

    categoryMarker_ = new QLabel(surface_);
    categoryMarker_->setObjectName(QStringLiteral("CategoryMarker"));
    categoryMarker_->setGeometry(465, 69, 12, 12);
    categoryMarker_->setPixmap(Pictures::categoryMarker());

    // The arrow marks the move target. categoryCountPressed moves it level with a count label and
    // records that category in moveTarget_.
    moveTargetButton_ = new QToolButton(surface_);
    moveTargetButton_->setObjectName(QStringLiteral("MoveTargetButton"));
    moveTargetButton_->setGeometry(706, 69, 30, 14);
    moveTargetButton_->setIcon(QIcon(Pictures::moveTargetArrow()));
    moveTargetButton_->setIconSize(Pictures::moveTargetArrow().deviceIndependentSize().toSize());
    moveTargetButton_->setText(QStringLiteral(" "));
    moveTargetButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A raised dark key of the panel, as the picture buttons around it.
    moveTargetButton_->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; border-top-color: %2; border-left-color: %2;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); padding: 0px; }"
                       " QToolButton:pressed { background: %4; }")
            .arg(PanelLook::KeyShadow.name(), PanelLook::KeyHighlight.name(), PanelLook::KeyTop.name(),
                 PanelLook::KeyBottom.name()));
    // The arrow does something only when a library row is selected (see moveTargetPressed).
    connect(moveTargetButton_, &QToolButton::clicked, this, [this] { moveTargetPressed(); });
}

void LibraryPane::createGrid()
{
    grid_ = new BankManagerGrid(surface_);
    grid_->setObjectName(QStringLiteral("LibraryGrid"));
    grid_->setGeometry(748, BankManagerGrid::Top, 263, BankManagerGrid::HeaderHeight);
    // Only two columns at first; opened() adds the zero-width third column that holds each row's
    // place.
    grid_->setColumns({60, 200}, {QStringLiteral("No."), QStringLiteral("Program")});
    grid_->setDragText([this](int row) { return libraryDragText(row); });
    grid_->setDropHandler([this](const QString& text, int) { dropOnLibrary(text); });
    // Any press on the grid clears the dragged-program list, so a drag only carries what
    // bankDragText or libraryDragText sets up afterwards.
    grid_->setPressHandler([this] { session_.clipboards().draggedCount = 0; });
    grid_->setFileDrop(FileTypes::programLibrary(), [this](const FileDialogs::FileDrop& drop) { dropFileOnLibrary(drop); });
    grid_->setContextMenuHandler([this](QPoint at) { libraryContextMenu(at); });
    connect(grid_, &QTreeWidget::itemDoubleClicked, this, [this] { renameLibraryProgram(); });
    // Selection changes made while the session is applying are ignored, so they cannot start
    // another audition.
    connect(grid_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            librarySelectionChanged(grid_->firstSelectedRow());
    });

    autoAudition_ = captionedSwitch(surface_, QStringLiteral("AutoAuditionLibrary"), QRect(762, 26, 116, 16),
                                    QStringLiteral("Auto Audition"),
                                    QStringLiteral("If enabled, selected library programs will be sent to automatically to "
                                                   "Vir 2 edit buffer, "));
}

void LibraryPane::createButtons()
{
    commandButton(surface_, 0, QRect(530, 3, 149, 18), "Add Current Program", this,
                  [this] { library_.addEditBuffer(); });
    // Load and Import both open the same import dialog.
    commandButton(surface_, 5, QRect(762, 2, 56, 18), "Load", this, &LibraryPane::importIntoLibrary);
    commandButton(surface_, 6, QRect(822, 2, 56, 18), "Save", this, &LibraryPane::saveLibraryToFile);
    commandButton(surface_, 7, QRect(702, 2, 56, 18), "New", this, &LibraryPane::newLibrary);
    commandButton(surface_, 8, QRect(882, 2, 56, 18), "Import", this, &LibraryPane::importIntoLibrary);
    editButton_ = pushButton(surface_, QStringLiteral("EditFromLibraryButton"), QRect(942, 2, 56, 18));
    editButton_->setToolTip(QStringLiteral("Edit Program from Library"));
    // The caption "Edit" is set when the button is opened, not here.
    connect(editButton_, &PictureButton::opened, this, [b = editButton_] { b->setUp(QStringLiteral("Edit"), PictureButton::Face::TallKey); });
    connect(editButton_, &PictureButton::changed, this, [this] { editFromLibraryPressed(); });
}

void LibraryPane::opened(FileSession& files)
{
    grid_->setColumns({60, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program")});
    categoryLabels_[0]->setText(QStringLiteral("Library (Not Assigned)"));
    for (int i = 1; i < Categories; ++i)
        categoryLabels_[std::size_t(i)]->setText(library_.categoryNames()[std::size_t(i)]);
    // Loading happens only on the first opening, so closing and reopening the window does not load
    // the files a second time.
    LibraryFileLoading::loadOnce(files, library_);
    // What was filed before the window first opened shows at once, not once a category is chosen.
    for (int c = 0; c < Categories; ++c)
        setCountLabel(c);
    showLibraryCategory(library_.shownCategory());
}

// A press on the surface counts only if its x lies strictly inside the arrow's horizontal span. It
// then picks the first category whose count label's top lies within MoveRowHeight above the press,
// as if that count label had been pressed.
void LibraryPane::surfacePressed(QPoint at)
{
    if (at.x() <= moveTargetButton_->x() || at.x() >= moveTargetButton_->x() + moveTargetButton_->width())
        return;
    for (int i = 0; i < Categories; ++i) {
        const QLabel* count = categoryCounts_[std::size_t(i)];
        if (at.y() > count->y() && at.y() < count->y() + MoveRowHeight) {
            categoryCountPressed(i);
            return;
        }
    }
}

// --- library display ---

void LibraryPane::showCategoryFromTop(int category)
{
    // The grid scrolls back to its first row after the library switches categories.
    library_.showCategory(category);
    grid_->scrollToTop();
}

void LibraryPane::showLibraryCategory(int category)
{
    if (category < 0 || category >= Categories)
        return;
    // All names are reset to the plain 12-point font, then only the shown category's name becomes
    // 13-point bold.
    for (BankManagerCategoryLabel* label : categoryLabels_)
        setLabelFont(label, 12, false);
    setLabelFont(categoryLabels_[std::size_t(category)], 13, true);
    // The grid stays hidden while its rows and height change, and is shown again after fitting.
    grid_->hide();
    // The marker keeps its x and sits 4 pixels below the shown category's label top.
    categoryMarker_->move(categoryMarker_->x(), CategoryTop(category) + 4);
    const int count = library_.count(category);
    QList<QStringList> rows;
    rows.reserve(count);
    for (int j = 0; j < count; ++j) {
        // Each row holds a three-digit number, the program name and its place. For example, j = 6
        // gives "007", the name, and "6" in the hidden column.
        rows << QStringList{QStringLiteral("%1").arg(j + 1, 3, 10, QLatin1Char('0')),
                            QString::fromLatin1(library_.programAt(category, j)->nameBytes()), QString::number(j)};
    }
    grid_->setRows(rows);
    setCountLabel(category);
    fitLibraryGrid();
    grid_->show();
}

void LibraryPane::setCountLabel(int category)
{
    if (category >= 0 && category < Categories)
        categoryCounts_[std::size_t(category)]->setText(library_.countLabel(category));
}

void LibraryPane::clearLibraryGrid()
{
    grid_->clear();
    // An empty grid is resized to its header height with no scroll bar.
    grid_->resize(grid_->width(), grid_->heightShowing(0));
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void LibraryPane::fitLibraryGrid()
{
    // As high as its rows while they fit; otherwise as high as the window allows, with a scroll bar.
    const int needed = grid_->heightShowing(grid_->rowCount());
    // For example, a surface 600 high, a grid top of 50 and a bottom margin of 10 leave 540; a
    // grid needing 600 gets 540 and a scroll bar.
    const int available = surface_->height() - grid_->y() - BankManagerGrid::BottomMargin;
    if (needed < available) {
        grid_->resize(grid_->width(), needed);
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        // Clamped at zero in case the surface is shorter than the grid's top plus the margin.
        grid_->resize(grid_->width(), std::max(0, available));
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void LibraryPane::setLibraryGridVisible(bool visible) { grid_->setVisible(visible); }

// --- control handlers ---

void LibraryPane::categoryPressed(int index) { showCategoryFromTop(index); }

void LibraryPane::categoryCountPressed(int index)
{
    if (index < 0 || index >= Categories)
        return;
    moveTargetButton_->move(moveTargetButton_->x(), categoryCounts_[std::size_t(index)]->y());
    moveTarget_ = index;
}

void LibraryPane::librarySelectionChanged(int row)
{
    if (row < 0 || grid_->rowCount() == 0)
        return;
    // The place comes from the hidden third column, not the row number.
    const int place = grid_->cellText(row, 2).toInt();
    if (!autoAudition_->isOn())
        return;
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (p && p->isUsable()) {
        // The guard marks the session as applying while the program is sent, so the selection
        // handler above ignores any selection change this causes. The live-edit flag is passed on
        // as it stands.
        const EditSession::Applying guard(session_, Origin::Stored);
        ProgramTransfer::sendToEditBuffer(session_, *p, session_.flags().liveEdit());
    }
}

void LibraryPane::moveTargetPressed()
{
    // The library-to-library move needs a library selection.
    if (grid_->firstSelectedRow() >= 0)
        moveWithinLibrary();
}

bool LibraryPane::editFromLibrary()
{
    if (grid_->rowCount() == 0 || grid_->firstSelectedRow() < 0)
        return false;
    // The program is looked up in the shown category by the place stored in the row's hidden
    // column.
    const ProgramPtr p = library_.programAt(library_.shownCategory(), grid_->cellText(grid_->firstSelectedRow(), 2).toInt());
    if (!p)
        return false;
    // Unlike an audition, this always passes true and does not check whether the program is
    // usable.
    ProgramTransfer::sendToEditBuffer(session_, *p, true);
    return true;
}

void LibraryPane::editFromLibraryPressed()
{
    if (!editFromLibrary())
        return;
    // The bank manager's window is hidden before the main window is shown, but only when a program
    // was actually sent.
    surface_->window()->hide();
    commands_.showMainWindow();
}

void LibraryPane::importIntoLibrary() { commands_.importLibraryDialog(); }

bool LibraryPane::saveLibraryToFile() { return commands_.saveLibraryDialog(); }

void LibraryPane::newLibrary()
{
    // The library is emptied only once the save offered first has written it.
    library_.startNew([this] { return saveLibraryToFile(); });
}
