/*
 * Keeps one add-to-library dialog at a time, obtained through SingleWindow's instance. AddToLib
 * copies the program's data into ATL, fills the name and category from that copy and centres the
 * dialog on the primary screen. A click on either category label pops up the category menu, and
 * the pick goes into categX. OK writes the name and category into the copy and files it in the
 * library; only a successful add closes the dialog.
 */
#include "banks/AddToWin.h"

#include "banks/MBANK.h"
#include "banks/NameValidator.h"
#include "controls/PanelLook.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "model/PROG_Lib_Module.h"
#include "model/Library.h"
#include "params/MenuItem.h"
#include "platform/UserNotice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int Width = 291;
constexpr int Height = 110;

} // namespace

AddToWin::AddToWin(Library& library, EditSession& session, platform::UserNotice& notices)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint), library_(library),
      session_(session), notices_(notices)
{
    // The dialog is deleted when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Width, Height);
    SText = new QLabel(QStringLiteral("Add To Librarian:"), this);
    SText->setGeometry(42, 8, 209, 20);
    EText = new QLineEdit(this);
    EText->setGeometry(42, 29, 209, 23);
    // The name is capped at the program's name length and filtered by NameValidator.
    EText->setMaxLength(P2_program::NameLength);
    EText->setValidator(new NameValidator(EText));
    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(40, 55, 111, 20);
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(163, 55, 108, 20);
    Categ->setStyleSheet(QStringLiteral("color: #000040;"));
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 11);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(71, 83, 69, 22);
    PushButton1->setFont(arial);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(152, 83, 69, 22);
    PushButton2->setFont(arial);
    PushButton2->setDefault(true);
    // Both the caption label and the value label open the category menu.
    Categ->installEventFilter(this);
    Categ1->installEventFilter(this);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

AddToWin::~AddToWin() { leave(); }

bool AddToWin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        PopCatAP();
        // Returning false lets the label still receive the press.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void AddToWin::closeEvent(QCloseEvent* event)
{
    // A closing dialog is gone at once: the next opening builds a fresh one.
    leave();
    QWidget::closeEvent(event);
}

void AddToWin::AddToLib(Library& library, EditSession& session, platform::UserNotice& notices,
                        const P2_program& program)
{
    AddToWin* w = instance(library, session, notices);
    // The copy is taken now, so later changes to `program` do not reach it.
    w->ATL.SetData(program.Data());
    w->SText->setText(QStringLiteral("Add To Librarian:"));
    w->categX = w->ATL.Cat();
    w->EText->setText(QString::fromLatin1(w->ATL.Name()).trimmed());
    w->Categ->setText(w->ATL.Category(library.categoryNames()));
    w->Categ->setVisible(true);
    w->show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The dialog is centred on the available area, and the clamp keeps the offset from going
        // negative: an area of 1920 x 1040 gives offsets 814 and 465.
        w->move(area.left() + std::clamp((area.width() - Width) / 2, 0, area.width()),
                area.top() + std::clamp((area.height() - Height) / 2, 0, area.height()));
    }
}

void AddToWin::PopCatAP()
{
    // Only the categories the library shows, counts and saves can be picked.
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    // Each item's value is the category index, so the pick indexes categoryNames directly;
    // categories with empty names are left out.
    for (int c = 0; c < P2_program::CategoryCount; ++c) {
        const QString& label = library_.categoryNames()[std::size_t(c)];
        if (!label.isEmpty())
            root.children.push_back(Vir2Module::MenuItem::item(label, c));
    }
    const ParameterEntries* shown = session_.entries();
    // With no shown parameter entries there is no menu, and the pick is -1.
    const int chosen = shown ? shown->valueMenus().popUp(root, 0) : -1;
    // Only a value the menu offered changes categX and the label.
    if (!root.offers(chosen))
        return;
    categX = chosen;
    Categ->setText(library_.categoryNames()[std::size_t(chosen)]);
}

void AddToWin::PushButton2_Action()
{
    // The name and category go into the copy before it is filed.
    ATL.SetNameA(EText->text());
    ATL.SetCat(int(categX));
    // A full category takes nothing: the dialog stays open for another category.
    if (!library_.Libra_AddItem(ATL, int(categX))) {
        notices_.Notice(QStringLiteral("The category is full: the program was not added."));
        return;
    }
    // The bank manager follows the new category only when it exists and the session marks it open.
    if (MBANK* w = MBANK::existing(); w && session_.flags().bankManagerOpen > 0)
        w->SelectCurCat(int(categX));
    close();
}
