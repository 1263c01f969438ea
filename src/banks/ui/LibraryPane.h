#pragma once
#include "model/Library.h"

#include <QObject>
#include <QString>

#include <array>

class BankManagerCategoryLabel;
namespace FileDialogs {
struct FileDrop;
}
class BankManagerGrid;
class CaptionedLedSwitch;
class CommandRegistry;
class EditSession;
class FileSession;
class Generator;
class PictureButton;
class Program;
class QLabel;
class QPoint;
class QToolButton;
class QWidget;
namespace platform {
class UserNotice;
}

// The bank manager's right half: the program library of 26 categories. The category column
// (a label and a count per category, the marker at the category on show and the move-target
// button at the category moves go to), the library grid of the category on show with its switch
// "Auto Audition", and the buttons "Add Current Program", Load, Save, New, Import and Edit. Its
// controls stand on the window's surface (`surface`), placed as the design places them; the
// library's display steps reach them through the window (BankManagerWindow::registerCommands).
//
// The library is the one it shows and files into; the clipboards and the edit buffer are the
// edit session's; "Add From Top Offspring" takes the generator's list; its dialogs and the
// editor are reached through the command registry, and it tells and asks through notices.
class LibraryPane : public QObject {
    Q_OBJECT
public:
    static constexpr int Categories = 26;
    static constexpr int CategoryLeft = 488;
    static constexpr int CategoryWidth = 170;
    static constexpr int CategoryHeight = 18;
    static constexpr int CategoryTop(int i) { return 65 + 20 * i; }
    static constexpr int CategoryCountTop(int i) { return i < 3 ? 67 + 20 * i : 65 + 20 * i; }
    static constexpr int MoveRowHeight = 16; // a move-column press counts for the label it is below

    LibraryPane(QWidget* surface, Library& library, EditSession& session, Generator& generator,
                CommandRegistry& commands, platform::UserNotice& notices);
    LibraryPane(const LibraryPane&) = delete;
    LibraryPane& operator=(const LibraryPane&) = delete;

    // The controls.
    BankManagerGrid* grid() const { return grid_; }
    BankManagerCategoryLabel* categoryLabel(int category) const;
    BankManagerCategoryLabel* categoryCount(int category) const;
    QLabel* categoryMarker() const { return categoryMarker_; }
    QToolButton* moveTargetButton() const { return moveTargetButton_; }
    CaptionedLedSwitch* autoAudition() const { return autoAudition_; }
    PictureButton* editButton() const { return editButton_; }
    // The category the library-to-library moves file into.
    int moveTarget() const { return moveTarget_; }

    // The window opened: the pane names its categories, reads the library file once and shows
    // the library as it is (every count, the category on show).
    void opened(FileSession& files);
    // The grid to its rows, as high as the surface allows.
    void fitLibraryGrid();
    // A press on the window's surface (in surface coordinates) inside the move-target button's
    // column, within the 16 pixels below the top of a count label (edges excluded), chooses that
    // label's category.
    void surfacePressed(QPoint at);

    // Library display.
    void showCategoryFromTop(int category);
    void showLibraryCategory(int category);
    void setCountLabel(int category);
    void clearLibraryGrid();
    // Hides the library grid while many programs are filed, and shows it again.
    void setLibraryGridVisible(bool visible);

    // Control handlers.
    void categoryPressed(int index);
    void categoryCountPressed(int index);
    void librarySelectionChanged(int row);
    // The move-target button: the selected rows move to the move target.
    void moveTargetPressed();
    // The Edit button: the program into the edit buffer, then the bank manager gives way to
    // the editor. The menu's "Edit Program From Lib" only edits: false when no library row is
    // selected (nothing happens).
    void editFromLibraryPressed();
    bool editFromLibrary();

    // The selected library rows as the library's menu and questions name them, each by its number
    // and name: "003 Lead Warm", "003 Lead Warm and 005 Pad", or for more the first and the last
    // with the count, "002 Bass ... 009 Keys (4 programs)". Empty without a selection.
    QString libraryRowsText() const;
    // One library row as those texts name it ("003 Lead Warm"); empty for no row.
    QString libraryRowText(int row) const;

    // Copy, delete and moves.
    void copyFromLibrary();
    // Delete and Cut remove the selected library programs once the user agreed to the question
    // naming them; Cancel changes nothing (Cut copies nothing either).
    void deleteFromLibrary();
    void cutFromLibrary();
    // Empties the category on show once the user agreed to the question naming it and its count.
    void clearShownCategory();
    void copyTopOffspringToLibrary();
    // The selected rows into the move target; only what reached it leaves the category on show.
    void moveWithinLibrary();
    // Appends the clipboard to the current category.
    void pasteToLibrary();
    // Files a copy under a category; tells the user and answers false when it is full.
    bool fileInLibrary(const Program& program, int category);

    // Drags and drops: the drag text of a library row, program drags dropped on the grid or on a
    // category label, a library file from the desktop.
    QString libraryDragText(int row);
    void dropOnLibrary(const QString& text);
    void dropOnCategory(int index, const QString& text);
    void dropFileOnLibrary(const FileDialogs::FileDrop& drop);
    // The context menu, popped up at a screen point.
    void libraryContextMenu(QPoint at);
    // The rename dialog for the selected library program.
    void renameLibraryProgram();

    // The buttons Load and Import: the open dialog whose programs are added to the library.
    void importIntoLibrary();
    // The button Save: the library save dialog; true once the library is in a file.
    bool saveLibraryToFile();
    // The button New: empties the library, after offering to save it; a cancelled or failed save
    // keeps it.
    void newLibrary();

private:
    void createCategoryColumn();
    void createGrid();
    void createButtons();
    // Removes the selected library programs from the category on show.
    void removeSelectedFromLibrary();

    QWidget* surface_;
    Library& library_;
    EditSession& session_;
    Generator& generator_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    int moveTarget_ = 0;

    std::array<BankManagerCategoryLabel*, Categories> categoryLabels_{};
    std::array<BankManagerCategoryLabel*, Categories> categoryCounts_{};
    QLabel* categoryMarker_ = nullptr;
    QToolButton* moveTargetButton_ = nullptr;
    BankManagerGrid* grid_ = nullptr;
    CaptionedLedSwitch* autoAudition_ = nullptr;
    PictureButton* editButton_ = nullptr;
};
