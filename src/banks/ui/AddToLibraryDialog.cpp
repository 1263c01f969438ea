/*
 * Builds and runs the non-modal dialog that files a copy of a program into the library. showFor
 * fills the one instance held by the OwnedWindow from the program's record, centres it on the
 * primary screen and puts the keyboard in its name field; the category menu and OK then work on
 * that copy alone. okPressed writes the typed name and chosen category into the copy before adding
 * it, and done emits closed before the base class closes the dialog, which the delete-on-close
 * attribute then frees.
 */
#include "banks/ui/AddToLibraryDialog.h"

#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/LibraryPane.h"
#include "controls/PanelLook.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "model/ProgramCategories.h"
#include "model/Library.h"
#include "params/MenuItem.h"
#include "platform/UserNotice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The fixed size set in the constructor, and also the size showFor centres on the screen.
constexpr int Width = 291;
constexpr int Height = 110;

} // namespace

AddToLibraryDialog::AddToLibraryDialog(Library& library, EditSession& session, platform::UserNotice& notices,
                                       OwnedWindow<BankManagerWindow>& manager)
    : NameDialog(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint), library_(library),
      session_(session), notices_(notices), manager_(manager)
{
    // Closing frees the widget, so no pointer to it may be kept past the closed signal.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Width, Height);
    nameCaption_ = new QLabel(QStringLiteral("Add To Librarian:"), this);
    nameCaption_->setGeometry(42, 8, 209, 20);
    nameEdit()->setGeometry(42, 29, 209, 23);
    categoryCaption()->setGeometry(40, 55, 111, 20);
    categoryLabel()->setGeometry(163, 55, 108, 20);
    // A dark blue in the light appearance, black in the dark one.
    colourCategoryName(QColor(0x00, 0x00, 0x40), QColor(0x00, 0x00, 0x00));
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 11);
    cancelButton()->setGeometry(71, 83, 69, 22);
    cancelButton()->setFont(arial);
    okButton()->setGeometry(152, 83, 69, 22);
    okButton()->setFont(arial);
}

AddToLibraryDialog::~AddToLibraryDialog() = default;

void AddToLibraryDialog::done(int result)
{
    // A closing dialog is gone at once: the next opening builds a fresh one.
    emit closed();
    NameDialog::done(result);
}

void AddToLibraryDialog::showFor(OwnedWindow<AddToLibraryDialog>& dialog, const Program& program)
{
    AddToLibraryDialog* w = &dialog.instance();
    // Only programCopy_ receives the dialog's name and category later; the program passed in is
    // not written by this dialog.
    w->programCopy_.setRecord(program.record());
    w->nameCaption_->setText(QStringLiteral("Add To Librarian:"));
    w->showName(QString::fromLatin1(w->programCopy_.nameBytes()).trimmed());
    w->showCategory(w->programCopy_.category(), w->programCopy_.categoryName(w->library_.categoryNames()));
    w->categoryLabel()->setVisible(true);
    w->show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centring: on a 1920x1080 area at the origin, x = (1920-291)/2 = 814 and y = (1080-110)/2
        // = 485; on an area narrower than the dialog, the clamp keeps the offset at 0 so the left
        // edge stays on screen.
        w->move(area.left() + std::clamp((area.width() - Width) / 2, 0, area.width()),
                area.top() + std::clamp((area.height() - Height) / 2, 0, area.height()));
    }
    // Typing goes to the dialog, also when it was open already behind another window.
    w->raise();
    w->activateWindow();
    w->focusName();
}

void AddToLibraryDialog::popUpCategoryMenu()
{
    // Only the categories the library shows, counts and saves can be picked.
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    for (int c = 0; c < Program::CategoryCount; ++c) {
        const QString& label = library_.categoryNames()[std::size_t(c)];
        if (!label.isEmpty())
            root.children.push_back(ParameterMap::MenuItem::item(label, c));
    }
    const ParameterEntries* shown = session_.entries();
    // With no parameter entries in the session there is no menu to pop, and chosen is -1, checked
    // below like any other pick.
    const int chosen = shown ? shown->valueMenus().popUp(root, 0) : -1;
    // Only a value the menu offers reaches the categoryNames index below.
    if (!root.offers(chosen))
        return;
    showCategory(chosen, library_.categoryNames()[std::size_t(chosen)]);
}

void AddToLibraryDialog::okPressed()
{
    // The name and category go into the copy before add; if the category is full they stay in the
    // copy, and a later OK retries with whatever category is chosen then.
    programCopy_.setName(nameEdit()->text());
    programCopy_.setCategory(category());
    // A full category takes nothing: the dialog stays open for another category.
    if (!library_.add(programCopy_, category())) {
        notices_.tell(QStringLiteral("The category is full: the program was not added."));
        return;
    }
    // The library pane is moved to the category only when the bank manager exists and is open.
    if (BankManagerWindow* w = manager_.get(); w && w->isOpen())
        w->libraryPane().showCategoryFromTop(category());
    accept();
}
