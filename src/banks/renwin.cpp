#include "banks/renwin.h"

#include "commands/CommandRegistry.h"
#include "controls/DrawHelpers.h"
#include "banks/MBANK.h"
#include "banks/NameValidator.h"
#include "banks/PhanSnd.h"
#include "banks/PhantomBanks.h"
#include "banks/SnapShotWin.h"
#include "controls/PanelLook.h"
#include "model/Snapshots.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ZZZZZ_programs.h"
#include "params/ui/CategoryMenu.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void renwin::registerCommand(EditSession& session, CommandRegistry& commands)
{
    commands.setHandler(CommandTargets::Target::RenameDialog, [&session](CommandTargets::Call& call) {
        const P2_programPtr p = session.bankImage().slot(call.a, call.b);
        if (p && p->OK())
            Set_Rename(session, *p, call.a, call.b, QStringLiteral("BN"));
    });
    // The editor's rename of the edit buffer (its menu and its display).
    commands.setHandler(CommandTargets::Target::Set_Rename, [&session](CommandTargets::Call& call) {
        if (call.subject)
            Set_Rename(session, *call.subject, call.a, call.b, call.text);
    });
}

renwin::renwin(EditSession& session)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      session_(session)
{
    setWindowTitle(QStringLiteral("Rename "));
    setFixedSize(291, 101);
    setModal(true);
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 11);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(71, 68, 69, 22);
    PushButton1->setFont(arial);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(152, 68, 69, 22);
    PushButton2->setFont(arial);
    PushButton2->setDefault(true);
    EText = new QLineEdit(this);
    EText->setGeometry(42, 14, 209, 23);
    EText->setMaxLength(P2_program::NameLength);
    EText->setValidator(new NameValidator(EText));
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(163, 40, 108, 20);
    Categ->setFont(PanelLook::font(QStringLiteral("System"), PanelLook::SystemTextSize, true));
    // In the light appearance the category name has a dark blue of its own; in the dark one it
    // keeps the colour the other labels carry.
    if (!Additions_Module::darkMode()) {
        QPalette p = Categ->palette();
        p.setColor(QPalette::WindowText, CategoryColour);
        Categ->setPalette(p);
    }
    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(40, 40, 111, 20);
    Categ->installEventFilter(this);
    Categ1->installEventFilter(this);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

renwin::~renwin() { leave(); }

bool renwin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        Categ_MouseDown();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void renwin::Categ_MouseDown()
{
    const int chosen = Declaration_Module::PopCatMenu(session_, QStringLiteral("RN"), 0, 0);
    if (chosen < 0 || chosen >= P2_program::CategoryCount)
        return;
    categX = chosen;
    Categ->setText(session_.categoryNames()[std::size_t(chosen)]);
}

void renwin::Set_Rename(EditSession& session, const P2_program& program, int bank, int index, const QString& context)
{
    renwin dialog(session);
    dialog.claim();
    dialog.Typex = context;
    dialog.BankX = bank;
    dialog.ProgX = index;
    P2_program shown;
    shown.CopyFrom(program);
    dialog.categX = shown.Cat();
    dialog.EText->setText(QString::fromLatin1(shown.Name()).trimmed());
    dialog.Categ->setText(shown.Category(session.categoryNames()));
    dialog.Categ->setVisible(context != QLatin1String("LL"));
    dialog.exec();
}

void renwin::PushButton2_Action()
{
    const QString text = EText->text();
    const int bank = int(BankX);
    const int index = int(ProgX);
    auto rename = [&](P2_program& p, bool withCategory) {
        p.SetNameA(text);
        if (withCategory)
            p.SetCat(int(categX));
    };
    if (Typex == QLatin1String("BN")) {
        // Only a usable program of an instrument slot is renamed and written.
        const P2_programPtr p = session_.bankImage().slot(bank, index);
        if (BankImage::isInstrumentSlot(bank, index) && p && p->OK()) {
            rename(*p, true);
            ZZZZZ::Send_Write_Program(session_, *p, bank, index);
        }
    } else if (Typex == QLatin1String("LL")) {
        // Only the bank manager renames a library program, so the library is the one it shows.
        MBANK* w = MBANK::existing();
        const P2_programPtr p = w ? w->library().LIB_PRG(w->library().Cur_Cat, index) : nullptr;
        if (p) {
            rename(*p, false);
            // The row shows the name as stored.
            if (session_.flags().bankManagerOpen > 0) {
                const int row = w->LbGrid->ListIndex();
                if (row >= 0)
                    w->LbGrid->SetCell(row, 1, QString::fromLatin1(p->Name()));
            }
        }
    } else if (Typex == QLatin1String("PH")) {
        // A phantom-bank program changes in memory only; its row is rewritten while shown.
        // Only the phantom-bank window renames a phantom-bank program, so the banks are the ones
        // it shows.
        PhanSnd* w = PhanSnd::existing();
        const P2_programPtr p = w ? w->phantoms().PHANP(bank, index) : nullptr;
        if (p && p->OK()) {
            rename(*p, true);
            if (w->phantoms().mPhantomBank == bank)
                w->PhanList(bank, index);
        }
    } else if (Typex == QLatin1String("SN")) {
        // A snapshot changes in memory only; its row is rewritten once the window exists.
        // Only the snapshot window renames a snapshot, so the list is the one it shows.
        if (SNAP* w = SNAP::existing()) {
            const Snapshots& snapshots = w->snapshots();
            if (index >= 0 && index < snapshots.SnapPrgCount && std::size_t(index) < snapshots.SnapPrg.size()) {
                if (const P2_programPtr& p = snapshots.SnapPrg[std::size_t(index)]; p && p->OK()) {
                    rename(*p, true);
                    w->SnapList(index);
                }
            }
        }
    } else if (Typex == QLatin1String("ED")) {
        P2_program& edit = session_.buffer();
        rename(edit, true);
        ZZZZZ::Send_Edit_Program(session_, edit, true);
    }
    accept();
}
