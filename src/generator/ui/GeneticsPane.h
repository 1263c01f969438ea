#pragma once
#include "generator/ui/FiltersPadPane.h"
#include "generator/ui/GeneratorPaneContext.h"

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
// offspring from them with the generator of the embedded filter panel (filters), whose exclusions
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

    // --- state ---
    int offspringRow = 0; // the offspring last chosen in Kids
    int topOffspringRow = 0; // the Top Offspring entry last chosen in topOffspringList

    // --- controls, in creation order ---
    QCheckBox* autoAudition = nullptr;
    GeneticsList* topOffspringList = nullptr;
    GeneticsList* offspringList = nullptr;
    PictureScrollBar* topOffspringBar = nullptr;
    PictureScrollBar* offspringBar = nullptr;
    std::map<int, PictureButton*> motherSelectors; // indexes 0-7, 10, 11, 12
    std::map<int, PictureButton*> fatherSelectors;
    std::array<PictureButton*, 4> modeButtons{};
    ProgramGrid* motherGrid = nullptr;
    ProgramGrid* fatherGrid = nullptr;
    PictureButton* categoryButton = nullptr;
    ArrowButton* toTopButton = nullptr;

    // --- the pane (GeneratorPane, its settings file in FiltersPadPane) ---
    void prepare() override;
    void fitHeight(int height) override;

    // --- parents and breeding ---
    // Checks that both grids have a chosen row, breeds with filters's generator and lists the
    // offspring from the first, which becomes the current row (kdrow 0) without being chosen.
    // A missing parent is told in a plain message and changes nothing.
    void breed(int mode);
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
    void categoryPressed();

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
};
