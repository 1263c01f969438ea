#pragma once
#include "FreshCore.h"
#include "RecordingNotice.h"
#include "Settle.h"
#include "TestLibrary.h"
#include "TestMidi.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "ui/RenameAnswer.h"
#include "ui/ScreenPixels.h"
#include "ui/TestWindows.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "model/EditSession.h"
#include "sim/SimulatedInstrument.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <string>

// The roads by which bank slots take other programs while other windows name them: a rename and
// a new bank in the bank manager, and a program dump that the instrument sends for a slot.

// The bank manager opened through its command (its commands registered as at start-up) and
// showing `bank`, as the user's click on the bank's button shows it.
inline BankManagerWindow* bankManagerOn(int bank)
{
    Core& core = testCore();
    BankManagerWindow::registerCommands(testWindows().bankManager, testWindows().writeProgram, testLibrary(),
                                        core.files, core.editSession, core.commands, core.quitSaves);
    core.commands.bankManager();
    BankManagerWindow* w = testWindows().bankManager.get();
    if (w)
        w->bankPane().bankButtonPressed(bank);
    return w;
}

// Renames (bank, slot) as the user does in the bank manager: the slot's row selected, the bank
// menu's Rename, the name typed into the dialog and OK.
inline void renameInBankManager(int bank, int slot, const QString& name)
{
    BankManagerWindow* w = bankManagerOn(bank);
    ASSERT_NE(w, nullptr);
    {
        // Choosing the row is not under test: it sends nothing.
        const EditSession::Applying quiet(testCore().editSession, Origin::Stored);
        BankManagerGrid* grid = w->bankPane().grid();
        grid->clearSelection();
        grid->selectionModel()->select(grid->model()->index(slot, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    ModalAnswerer answers;
    answerRename(answers, name);
    w->runMenuCommand(QStringLiteral("BankRename"));
    EXPECT_TRUE(answers.allAnswered());
}

// Replaces the whole bank with the initial program as the user does in the bank manager: the
// bank menu's New Bank, the question whether to save the bank first answered No.
inline void newBankInBankManager(int bank)
{
    BankManagerWindow* w = bankManagerOn(bank);
    ASSERT_NE(w, nullptr);
    RecordingNotice notice;
    notice.answer = platform::UserNotice::No;
    platform::UserNotice* before = testCore().notices.target();
    testCore().notices.setTarget(&notice);
    w->runMenuCommand(QStringLiteral("BankNewBank"));
    testCore().notices.setTarget(before);
    EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Would you like to save changes to the Vir 2 Bank?")});
}

// The instrument sends the dump of a program for (bank, slot), which then holds it, and the
// editor takes it.
inline void sendFromInstrument(TestMidi& midi, SimulatedInstrument& sim, int bank, int slot, const QByteArray& record)
{
    sim.banks[std::size_t(bank)][std::size_t(slot)] = record;
    sim.sendRaw(SimulatedInstrument::programDump(bank, slot, record));
    EXPECT_TRUE(settleLink(midi, sim));
}

// What the screen shows in `place` of a widget (its own coordinates): once the screen shows there
// what the widget paints now, the texts that painting draws into its pictures with their
// baselines in `place`, blanks trimmed, joined by " | "; when the screen never catches up
// (nothing asked for a repaint), a text that says so.
inline std::string textsOnScreen(QWidget* w, const QRect& place)
{
    const bool caughtUp = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            return screenPixels(w).copy(place) == freshPixels(w).copy(place);
        },
        5000);
    if (!caughtUp)
        return "(the screen keeps an earlier painting)";
    PictureTexts drawn;
    w->grab();
    QStringList texts;
    for (const QList<DrawnText>& picture : drawn.pictures())
        for (const DrawnText& t : picture)
            if (place.contains(t.baseline.toPoint()))
                texts << t.text.trimmed();
    return texts.join(QStringLiteral(" | ")).toStdString();
}
