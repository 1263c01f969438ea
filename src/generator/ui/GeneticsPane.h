#pragma once
#include "generator/BreedingTable.h"
#include "generator/ui/FiltersPadPane.h"
#include "generator/ui/GeneratorPaneContext.h"
#include "model/BankSlotWatch.h"

#include <array>
#include <map>

class ArrowButton;
class DoubleClick;
class EditSession;
class Generator;
class GenerationFilters;
class PictureScrollBar;
class Program;
class PadControl;
class ParameterEntries;
class QCheckBox;
class PictureButton;
class ProgramGrid;
class GeneticsList;
namespace ProgramCommands {
class MenuPresenter;
}

// The genetics panel, the editor's generator pane: a mother and a father are picked from a bank,
// the arpeggiated programs, a category or earlier offspring; one of four mode buttons breeds 99
// offspring from them with the generator of the embedded filter panel (filters()), whose exclusions
// keep the mother's values; any parent or offspring is heard at once on the instrument while
// "Auto Audition" is ticked; favourites are kept in the Top Offspring list for the run, and
// programs are dragged on to the bank manager, the library and the phantom banks. The offspring
// and the Top Offspring list are the generator's, the parents come from the edit session's bank
// image and are heard through its edit buffer (both handed in, outliving the panel).
class GeneticsPane : public FiltersPadPane {
    Q_OBJECT
public:
    explicit GeneticsPane(const GeneratorPaneContext& context, QWidget* parent = nullptr);
    ~GeneticsPane() override;

    // Texts of the program drags the lists start and take.
    static inline const QString KidDragText = QStringLiteral("The Kid");
    static inline const QString TopDragText = QStringLiteral("Top Offspring");
    static inline const QString BankDragText = QStringLiteral("Bank Preset");
    static inline const QString LibraryDragText = QStringLiteral("Lib Panel");
    static inline const QString ParentsMissing = QStringLiteral("Please select Parent 1 and 2!");
    // Selector indexes beside the eight banks.
    static constexpr int ArpsSelector = 10;
    static constexpr int CategorySelector = 11;
    static constexpr int KidsSelector = 12;

    // --- controls ---
    QCheckBox* autoAudition() const { return autoAudition_; }
    GeneticsList* topOffspringList() const { return topOffspringList_; }
    GeneticsList* offspringList() const { return offspringList_; }
    PictureScrollBar* topOffspringBar() const { return topOffspringBar_; }
    PictureScrollBar* offspringBar() const { return offspringBar_; }
    // The bank selectors above each parent's grid, by selector index (0-7, 10, 11, 12).
    const std::map<int, PictureButton*>& motherSelectors() const { return motherSelectors_; }
    const std::map<int, PictureButton*>& fatherSelectors() const { return fatherSelectors_; }
    PictureButton* modeButton(BreedingTable::Mode mode) const { return modeButtons_[std::size_t(mode)]; }
    ProgramGrid* motherGrid() const { return motherGrid_; }
    ProgramGrid* fatherGrid() const { return fatherGrid_; }
    PictureButton* clearTopButton() const { return clearTopButton_; }
    ArrowButton* toTopButton() const { return toTopButton_; }

    // The offspring last chosen in the offspring list, and the Top Offspring entry last chosen.
    int offspringRow() const { return offspringRow_; }
    int topOffspringRow() const { return topOffspringRow_; }

    // --- the pane (GeneratorPane, its settings file in FiltersPadPane) ---
    void prepare() override;
    void fitHeight(int height) override;

    // --- parents and breeding ---
    // Checks that both grids have a chosen row, breeds in that mode with the generator of
    // filters() and lists the offspring from the first, which becomes the current row without
    // being chosen. A missing parent is told in a plain message and changes nothing.
    void breed(BreedingTable::Mode mode);
    void motherSelectorPressed(int index);
    void fatherSelectorPressed(int index);
    void motherChosen(int row);
    void fatherChosen(int row);
    QString parentRowText(int bank, int program, int column) const;
    // The selector caption of a bank selector index ("U - 1" .. "F - 4", "Arps", ...).
    static QString selectorCaption(int index);

    // --- the lists ---
    // A copy of a usable program at the end of the Top Offspring list; false in every case.
    bool addToTopOffspring(const Program& program);
    void offspringChosen();
    void topOffspringChosen();
    // The drag's text for a row (empty: no drag starts); the program goes into the drag list.
    QString offspringDragText(int row);
    QString topOffspringDragText(int row);
    void dropOnTopOffspring(const QString& text);
    void addChosenToTop();
    // The clear button: empties the Top Offspring list.
    void clearTopOffspring();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeSelectors(std::map<int, PictureButton*>& buttons, int left, ProgramGrid*& grid);
    void selectorClicked(int index, ProgramGrid* grid);
    void parentChosen(ProgramGrid* grid, int row);
    // Sends a program to the instrument's edit buffer and shows it, without echoing its values.
    void audition(const Program& program);

    Generator& generator_;
    EditSession& session_;
    platform::UserNotice& notices_;
    ProgramCommands::MenuPresenter& menus_;
    // The parents' grids show a changed slot as it is.
    BankSlotWatch slotWatch_;

    int offspringRow_ = 0;
    int topOffspringRow_ = 0;

    // In creation order.
    QCheckBox* autoAudition_ = nullptr;
    GeneticsList* topOffspringList_ = nullptr;
    GeneticsList* offspringList_ = nullptr;
    PictureScrollBar* topOffspringBar_ = nullptr;
    PictureScrollBar* offspringBar_ = nullptr;
    std::map<int, PictureButton*> motherSelectors_;
    std::map<int, PictureButton*> fatherSelectors_;
    std::array<PictureButton*, BreedingTable::ModeCount> modeButtons_{};
    ProgramGrid* motherGrid_ = nullptr;
    ProgramGrid* fatherGrid_ = nullptr;
    PictureButton* clearTopButton_ = nullptr;
    ArrowButton* toTopButton_ = nullptr;
};
