#include "banks/ui/BankManagerWindow.h"

#include "banks/LibraryFileLoading.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerMenus.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/ui/RenameDialog.h"
#include "banks/ui/WriteProgramDialog.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/DrawHelpers.h"
#include "files/DataFiles.h"
#include "files/QuitSaves.h"
#include "model/Library.h"
#include "platform/RunState.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

#include <memory>

namespace {

const QColor Background(0x28, 0x28, 0x28);
const QColor LabelBar(0x4F, 0x4F, 0x4F);

// Paints the window's background and the bars behind the category labels.
class BankManagerContent final : public QWidget {
public:
    explicit BankManagerContent(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        if (!DrawHelpers::darkMode())
            g.fillRect(rect(), Background);
        // Each band starts 6 pixels left of its label and ends with the label's right edge.
        for (int i = 0; i < LibraryPane::Categories; ++i)
            g.fillRect(QRect(LibraryPane::CategoryLeft - 6, LibraryPane::CategoryTop(i), LibraryPane::CategoryWidth + 6,
                             LibraryPane::CategoryHeight),
                       LabelBar);
    }
};

// The library's display steps reach the bank manager by name: a step taken while there is no
// window makes the window, which shows it and, as it opens, the library as it is; later steps
// reach the window whether it is shown or hidden.
class LibraryDisplayInWindow final : public LibraryView {
public:
    explicit LibraryDisplayInWindow(OwnedWindow<BankManagerWindow>& window) : window_(window) {}
    void showCategory(int category) override { pane().showLibraryCategory(category); }
    void setCountLabel(int category) override { pane().setCountLabel(category); }
    void clearGrid() override { pane().clearLibraryGrid(); }
    void setGridVisible(bool visible) override { pane().setLibraryGridVisible(visible); }

private:
    LibraryPane& pane() { return window_.instance().libraryPane(); }

    OwnedWindow<BankManagerWindow>& window_;
};

} // namespace

void BankManagerWindow::registerCommands(OwnedWindow<BankManagerWindow>& window,
                                         OwnedWindow<WriteProgramDialog>& writeDialog, Library& library,
                                         FileSession& files, EditSession& session, CommandRegistry& commands,
                                         QuitSaveList& quitSaves)
{
    const auto showWindow = [&window] {
        const bool created = !window.get();
        BankManagerWindow& w = window.instance();
        if (!created)
            w.show();
        w.raise();
        w.activateWindow();
    };
    // The handler keeps the library's display: the library is given the new one before the
    // handler (and with it any earlier display) is replaced.
    auto display = std::make_shared<LibraryDisplayInWindow>(window);
    library.setView(display.get());
    commands.bankManager.setHandler([showWindow, display] { showWindow(); });
    // The copy of a library program for the program lists' Copy.
    commands.libraryProgram.setHandler([&library](int category, int position) { return library.programAt(category, position); });
    RenameDialog::registerCommand(session, commands);
    WriteProgramDialog::registerCommand(writeDialog, commands);
    LibraryFileLoading::loadBeforeFirstAdd(files, library);
    quitSaves.add(QString::fromLatin1(DataFiles::LibraryFileName),
                  [&files, &library](QString* error) { return LibraryFileLoading::saveAtQuit(files, library, error); });
}

BankManagerWindow::BankManagerWindow(Library& library, const platform::Settings& settings, Generator& generator,
                                     GlobalSettingsWindows& globalWindows, FileSession& files, platform::RunState& run,
                                     EditSession& session, MidiSession& midi, CommandRegistry& commands,
                                     platform::UserNotice& notices, OwnedWindow<WriteProgressWindow>& progress)
    : ActivatedWindow<QMainWindow>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint),
      library_(library), settings_(settings), globalWindows_(globalWindows), files_(files), run_(run),
      session_(session), commands_(commands), notices_(notices)
{
    layOut();
    bankPane_ = new BankPane(surface_, library, session, midi, files, commands, notices, progress);
    libraryPane_ = new LibraryPane(surface_, library, session, generator, commands, notices);
    createArrows();
    connect(bankPane_, &BankPane::bankShown, this, [this](int bank) { nameBankItems(bank); });
    connect(bankPane_, &BankPane::programsCopied, this, [this] { enablePasteItems(); });
    connect(bankPane_, &BankPane::libraryRowsDropped, this, [this](int row) { dropFromLibraryToBank(row); });
}

BankManagerWindow::~BankManagerWindow()
{
    // The panes go before the surface they stand on: the library's view and the bank image's
    // rows are theirs.
    delete libraryPane_;
    delete bankPane_;
    open_ = false;
}

void BankManagerWindow::closedForGood()
{
    open_ = false;
    bankPane_->closedForGood();
}

void BankManagerWindow::layOut()
{
    bindMenu();
    setWindowTitle(QStringLiteral("Vir 2 Bank Manager"));
    surface_ = new BankManagerContent(this);
    surface_->setObjectName(QStringLiteral("BankManagerContent"));
    setCentralWidget(surface_);
    const int bar = menuBar()->sizeHint().height();
    setMinimumSize(400, 200 + bar);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight + bar);
}

void BankManagerWindow::bindMenu()
{
    // An item is enabled exactly when it has a command.
    menuItems_ = MenuTable::build(menuBar(), BankManagerMenus::entries(), *this,
                                  [this](const std::function<bool()>& command) { run_.runHandled(command); });
}

QAction* BankManagerWindow::menuItem(const QString& name) const
{
    for (const auto& [n, action] : menuItems_) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

bool BankManagerWindow::runMenuCommand(const QString& name) { return MenuTable::run(BankManagerMenus::entries(), name, *this); }

void BankManagerWindow::nameBankItems(int bank)
{
    const QString label = BankManagerMenus::bankLabel(bank);
    static const std::array<std::pair<const char*, const char*>, 4> captions = {
        {{"BankLoad", "Load to Bank "}, {"BankSave", "Save Bank "}, {"MidiTransmitBank", "Transmit Bank "}, {"MidiReceiveBank", "Receive Bank "}}};
    for (const auto& [name, text] : captions) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setText(QString::fromLatin1(text) + label);
    }
}

void BankManagerWindow::enablePasteItems()
{
    for (const char* name : {"BankPaste", "LibrarianPaste"}) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(true);
    }
}

ArrowButton* BankManagerWindow::arrowButton(int index) const
{
    return index >= 0 && index < int(arrowButtons_.size()) ? arrowButtons_[std::size_t(index)] : nullptr;
}

void BankManagerWindow::createArrows()
{
    for (int i = 0; i < 2; ++i) {
        auto* arrow = new ArrowButton(surface_);
        arrow->setObjectName(QStringLiteral("MoveArrow%1").arg(i));
        arrow->setGeometry(423, i == 0 ? 91 : 247, 34, 141);
        arrow->setFacing(i == 0 ? 1 : 0);
        connect(arrow, &ArrowButton::clicked, this, [this, i] { arrowPressed(i); });
        arrowButtons_[std::size_t(i)] = arrow;
    }
}

void BankManagerWindow::opened()
{
    open_ = true;
    libraryPane_->opened(files_);
    bankPane_->opened();
    fitToWindow();
}

void BankManagerWindow::activated()
{
    bankPane_->activated();
    setFocus(Qt::ActiveWindowFocusReason);
    setGridsActive(true);
}

// The keys coming back from the piano's status window: the bank's rows and their selection stay
// as they were, and the grids take the mouse again.
void BankManagerWindow::keysReturned() { setGridsActive(true); }

void BankManagerWindow::deactivated() { setGridsActive(false); }

// The grids take no selection while the window is not active.
void BankManagerWindow::setGridsActive(bool active)
{
    bankPane_->grid()->setWindowActive(active);
    libraryPane_->grid()->setWindowActive(active);
}

void BankManagerWindow::closeEvent(QCloseEvent* event)
{
    if (run_.quitting()) {
        closedForGood();
        event->accept();
        return;
    }
    // The close box only hides the window: its bank, library view and state stay.
    hide();
    event->ignore();
}

void BankManagerWindow::keyPressEvent(QKeyEvent* event)
{
    // Typed keys play the computer-keyboard piano.
    if (!event->text().isEmpty()) {
        commands_.playComputerKey(event->text());
    }
    event->accept();
}

void BankManagerWindow::mousePressEvent(QMouseEvent* event)
{
    libraryPane_->surfacePressed(surface_->mapFrom(this, event->position().toPoint()));
    QMainWindow::mousePressEvent(event);
}

void BankManagerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (bankPane_ && libraryPane_)
        fitToWindow();
}

void BankManagerWindow::fitToWindow()
{
    bankPane_->fitBankGrid();
    libraryPane_->fitLibraryGrid();
}
