#pragma once
#include "model/BankViews.h"

#include <QWidget>

class BankLista_cont;
class CommandRegistry;
class EditSession;
class MidiSession;
class DoubleClick;
class CatBankCont;
class PaneScroll;
class QrvBut;
namespace platform {
class UserNotice;
}

// The editor window's program browser strip: a row of tabs over two panels. USER and FACTORY
// bring the user or the factory half of the bank grids panel (BankHolder) into view, CATEGORY
// the category and bank browser (CatBank); LIBRARIAN and PHANTOM open the bank manager and the
// phantom-bank window through the command registry it is handed. While it exists the strip answers for the
// browser's bank grids (BankViews) of the edit session's bank image: repaints after a slot
// changed and the grids' selection.
class PRBK_cont : public QWidget {
    Q_OBJECT
public:
    // `clicks`: the double-click test its grids share with the editor's other grids.
    // Its panels' command menus ask and tell through notices.
    PRBK_cont(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
              QWidget* parent = nullptr);
    ~PRBK_cont() override;

    CatBankCont* CatBank = nullptr;
    BankLista_cont* BankHolder = nullptr;
    QrvBut* BUT_CT = nullptr;
    QrvBut* BUT_UB = nullptr;
    QrvBut* BUT_FB = nullptr;
    QrvBut* BUT_LB = nullptr;
    QrvBut* BUT_PH = nullptr;

    static constexpr int PanelTop = 26; // the panels stand right below the tabs

    void BUT_UB_Changed();
    void BUT_FB_Changed();
    void BUT_CT_Changed();
    void BUT_LB_Changed();
    void BUT_PH_Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel below the tabs that shows (the bank grids or the browser) and its width.
    QWidget* shownPanel() const;
    int panelWidth() const;
    // Measures the panels against the strip again and gives them its height.
    void fitPanels();

    EditSession& session_;
    CommandRegistry& commands_;
    PaneScroll* scroll_ = nullptr;

    class Views : public BankViews {
    public:
        explicit Views(PRBK_cont& strip) : strip_(strip) {}
        void BankList(int bank, int slot) override;
        void UpdateBanks(int bank) override;
        int GridRow(int bank) const override;
        void GridListIndex(int bank, int row) override;

    private:
        PRBK_cont& strip_;
    };
    Views views_{*this};
};
