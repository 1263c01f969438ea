#pragma once
#include "model/Program.h"
#include "model/ProgramCategories.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class EditSession;
namespace platform {
class UserNotice;
}

// What the library's operations ask of the bank manager's library display. The bank manager's
// commands register an implementation that reaches the window, making and showing it when there
// is none; until then (and in tests that register none) a default that does nothing answers.
class LibraryView {
public:
    virtual ~LibraryView() = default;
    // Show category c in full (labels, arrow, grid rows, count label, grid height); shownCategory is
    // already c.
    virtual void showCategory(int category) { (void)category; }
    // Set the count label of a category from Library::countLabel.
    virtual void setCountLabel(int category) { (void)category; }
    // Remove every row of the library grid and size it to its header.
    virtual void clearGrid() {}
    // Hide or show the library grid while many programs are filed.
    virtual void setGridVisible(bool visible) { (void)visible; }
};

// The program library: programs filed under categories, held in memory for the whole run.
// Every program in the library is the library's own 1024-byte copy; a category keeps its
// programs in the order they were added. Categories 0-25 are shown, counted and saved; the
// store has rows for 0-31.
class Library {
public:
    static constexpr int CategoryRows = 32;        // categories 0-31 in the store
    static constexpr int ShownCategories = 26;     // 0-25 shown, counted and saved
    static constexpr int PlacesPerCategory = 10001; // places 0-10000 of a category

    // The edit session is where addEditBuffer takes its program from; notices tells and asks
    // the user.
    Library(EditSession& edits, platform::UserNotice& notices);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The program at a place of a category; null for a place at or beyond the category's count
    // or for any index outside the store.
    ProgramPtr programAt(int category, int place) const;
    // Number of programs filed in a category (0 for a category outside 0-31).
    int count(int category) const;
    // The names of the categories (the edit session's).
    const ProgramCategories::CategoryNames& categoryNames() const;

    // Selection state the bank manager's handlers share.
    // The category shown in the library grid (set by showCategory).
    int shownCategory() const { return shownCategory_; }
    // The bank slot last selected in the bank grid.
    int selectedBankSlot() const { return selectedBankSlot_; }
    void setSelectedBankSlot(int slot) { selectedBankSlot_ = slot; }

    // --- adding ---

    // Appends a copy of program to category, its category byte set to the category (0 above
    // 25), then shows the category again when it is the current one, else sets its count
    // label. A program that is not OK, a category outside 0-31 or a full category change
    // nothing: false.
    bool add(const Program& program, int category);
    // The same append without any display step (for callers that add many programs).
    bool addQuietly(const Program& program, int category);
    // add(edit buffer, shownCategory).
    bool addEditBuffer();

    // --- removing ---

    // Removes the program at place; the later ones move up one place. A place outside the
    // category changes nothing.
    void remove(int place, int category);
    // Removes the programs at the listed places in one pass (places outside the category are
    // passed over, repeated places count once), closing up the others in order (the program
    // objects move with their records, byte for byte); no display step.
    void removeMany(const std::vector<int>& places, int category);
    // Empties a category and refreshes the display.
    void clearCategory(int category);

    // --- the whole library ---

    // True when categories 0-25 hold a program; otherwise tells the user "Nothing in the
    // Library!" and answers false.
    bool hasPrograms() const;
    // Starts a new library: when the library holds programs, asks "Would you like to save
    // changes to the library?" (Cancel and OK); Cancel stops, OK runs saveLibrary and stops
    // unless it reports the library written. Then categories 0-25 are emptied and the display
    // reset.
    void startNew(const std::function<bool()>& saveLibrary);
    // True once the library has been changed by an add or a removal since the start (or since
    // setChanged(false)).
    bool hasChanged() const { return changed_; }
    // Sets the change mark (the start-up read of the library file keeps it as it was, or sets it
    // when the file was damaged: the library no longer matches it).
    void setChanged(bool value) { changed_ = value; }
    // Runs once, before the next add to the library (the first add of a run reads the library
    // file first, so that what is written back at quit holds it); an empty hook removes it.
    void setBeforeFirstAdd(std::function<void()> hook) { beforeFirstAdd_ = std::move(hook); }

    // Whether this run has read the library file (kept by the bank manager's library-file
    // reads: the file is read once, and written back at quit only in a run that read it).
    bool fileLoaded() const { return loaded_; }
    void setFileLoaded(bool loaded) { loaded_ = loaded; }

    // --- display ---

    // Makes the category current (shownCategory) and shows it in full.
    void showCategory(int category);
    // Sets the count labels of categories 0-25.
    void showAllCounts();
    // Text of a category's count label: "(12)", or "-" for an empty category.
    QString countLabel(int category) const;

    // The display the library shows through; nullptr puts the do-nothing default back. The
    // caller keeps ownership.
    void setView(LibraryView* view) { view_ = view ? view : &defaultView_; }
    LibraryView& view() const { return *view_; }

private:
    std::vector<ProgramPtr>* row(int category);
    const std::vector<ProgramPtr>* row(int category) const;
    void refreshCategory(int category);

    EditSession& edits_;
    platform::UserNotice& notices_;
    // One row of programs per category; a row holds exactly its category's programs.
    std::array<std::vector<ProgramPtr>, CategoryRows> store_;
    bool changed_ = false;
    std::function<void()> beforeFirstAdd_;
    mutable LibraryView defaultView_;
    LibraryView* view_ = &defaultView_;
    int shownCategory_ = 0;
    int selectedBankSlot_ = 0;
    bool loaded_ = false;
};
