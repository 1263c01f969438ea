#pragma once
#include "generator/ui/FiltersPadPane.h"
#include "generator/ui/GeneratorPaneContext.h"

#include <array>
#include <map>

class ArrowButton;
class DoubleClick;
class EditSession;
class Generator;
class GenFilters_cont;
class LscrollClass;
class P2_program;
class PadControl;
class ParameterEntries;
class QCheckBox;
class QrvBut;
class QrvGridCont;
class SndMutList;
namespace ModPop {
class MenuPresenter;
}

// The genetics panel, the editor's generator pane: a mother and a father are picked from a bank,
// the arpeggiated programs, a category or earlier offspring; one of four mode buttons breeds 99
// offspring from them with the generator of the embedded filter panel (GFT), whose exclusions
// keep the mother's values; any parent or offspring is heard at once on the instrument while
// "Auto Audition" is ticked; favourites are kept in the Top Offspring list for the run, and
// programs are dragged on to the bank manager, the library and the phantom banks. The offspring
// and the Top Offspring list are the generator's, the parents come from the edit session's bank
// image and are heard through its edit buffer (both handed in, outliving the panel).
class SndMutCont : public FiltersPadPane {
    Q_OBJECT
public:
    explicit SndMutCont(const GeneratorPaneContext& context, QWidget* parent = nullptr);
    ~SndMutCont() override;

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
    int kdrow = 0; // the offspring last chosen in Kids
    int torow = 0; // the Top Offspring entry last chosen in TopList

    // --- controls, in creation order ---
    QCheckBox* AutoA = nullptr;
    SndMutList* TopList = nullptr;
    SndMutList* Kids = nullptr;
    LscrollClass* TopListLS = nullptr;
    LscrollClass* KidsLS = nullptr;
    std::map<int, QrvBut*> BUT_M; // indexes 0-7, 10, 11, 12
    std::map<int, QrvBut*> BUT_D;
    std::array<QrvBut*, 4> ButGen{};
    QrvGridCont* PrGM = nullptr;
    QrvGridCont* PrGD = nullptr;
    QrvBut* BUT_CT = nullptr;
    ArrowButton* AButton = nullptr;

    // --- the pane (GeneratorPane, its settings file in FiltersPadPane) ---
    void OpenMe() override;
    void ResizeMe(int height) override;

    // --- parents and breeding ---
    // Checks that both grids have a chosen row, breeds with GFT's generator and lists the
    // offspring from the first, which becomes the current row (kdrow 0) without being chosen.
    // A missing parent is told in a plain message and changes nothing.
    void Generate(int mode);
    void BUT_M_Changed(int index);
    void BUT_D_Changed(int index);
    void PrGM_ValueChanged(int row);
    void PrGD_ValueChanged(int row);
    QString ParentCaption(int bank, int program, int column) const;
    // The selector caption of a bank selector index ("U - 1" .. "F - 4", "Arps", ...).
    static QString SelectorCaption(int index);

    // --- the lists ---
    // A copy of a usable program at the end of the Top Offspring list; false in every case.
    bool AddToTopOf(const P2_program& program);
    void Kids_Change();
    void TopList_Change();
    // The drag's text for a row (empty: no drag starts); the program goes into the drag list.
    QString Kids_DragRow(int row);
    QString TopList_DragRow(int row);
    void TopList_DropObject(const QString& text);
    void AButton_Action();
    void BUT_CT_Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeSelectors(std::map<int, QrvBut*>& buttons, int left, QrvGridCont*& grid);
    void selectorClicked(int index, QrvGridCont* grid);
    void parentChosen(QrvGridCont* grid, int row);
    // Sends a program to the instrument's edit buffer and shows it, without echoing its values.
    void audition(const P2_program& program);

    Generator& generator_;
    EditSession& session_;
    platform::UserNotice& notices_;
    ModPop::MenuPresenter& menus_;
};
