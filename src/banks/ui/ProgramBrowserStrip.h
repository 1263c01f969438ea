#pragma once
#include "model/BankSlotWatch.h"
#include "model/BrowserSelectionAndPlayList.h"

#include <QWidget>

class BankGridsPanel;
class CommandRegistry;
class EditSession;
class MidiSession;
class DoubleClick;
class CategoryBankBrowser;
class PaneScroll;
class PictureButton;
namespace platform {
class UserNotice;
}

// The editor window's program browser strip: a row of tabs over two panels. USER and FACTORY
// bring the user or the factory half of the bank grids panel (bankGrids) into view, CATEGORY
// the category and bank browser (categoryBrowser); LIBRARIAN and PHANTOM open the bank manager and the
// phantom-bank window through the command registry it is handed. While it exists the strip answers for the
// browser's selection (BrowserSelectionAndPlayList) to the edit session's bank image: the bank grids' selection;
// and it repaints a bank's grid whenever the image tells of a change to that bank.
class ProgramBrowserStrip : public QWidget {
    Q_OBJECT
public:
    // `clicks`: the double-click test its grids share with the editor's other grids.
    // Its panels' command menus ask and tell through notices.
    ProgramBrowserStrip(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
              QWidget* parent = nullptr);
    ~ProgramBrowserStrip() override;

    // The two panels and the five tabs.
    CategoryBankBrowser* categoryBrowser() const { return categoryBrowser_; }
    BankGridsPanel* bankGrids() const { return bankGrids_; }
    PictureButton* categoryTab() const { return categoryTab_; }
    PictureButton* userTab() const { return userTab_; }
    PictureButton* factoryTab() const { return factoryTab_; }
    PictureButton* librarianTab() const { return librarianTab_; }
    PictureButton* phantomTab() const { return phantomTab_; }

    static constexpr int PanelTop = 26; // the panels stand right below the tabs

    void showUserBanks();
    void showFactoryBanks();
    void showCategoryBrowser();
    void openBankManager();
    void openPhantomBanks();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel below the tabs that shows (the bank grids or the browser) and its width.
    QWidget* shownPanel() const;
    int panelWidth() const;
    // Measures the panels against the strip again and gives them its height.
    void fitPanels();
    // Repaints the grid of bank 0-7 while the strip is shown.
    void repaintBankGrid(int bank);

    CategoryBankBrowser* categoryBrowser_ = nullptr;
    BankGridsPanel* bankGrids_ = nullptr;
    PictureButton* categoryTab_ = nullptr;
    PictureButton* userTab_ = nullptr;
    PictureButton* factoryTab_ = nullptr;
    PictureButton* librarianTab_ = nullptr;
    PictureButton* phantomTab_ = nullptr;
    EditSession& session_;
    CommandRegistry& commands_;
    PaneScroll* scroll_ = nullptr;

    class Selection : public BrowserSelectionAndPlayList {
    public:
        explicit Selection(ProgramBrowserStrip& strip) : strip_(strip) {}
        int selectedRow(int bank) const override;
        void selectRow(int bank, int row) override;

    private:
        ProgramBrowserStrip& strip_;
    };
    Selection selection_{*this};
    BankSlotWatch slotWatch_;
};
