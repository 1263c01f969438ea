#include "PhantomBankWindowFixture.h"

#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <QAction>

#include <functional>

using phantom_test::record;
using platform::UserNotice;

namespace {

// The two menu items that replace the programs of the selected bank.
enum class Load { FromUserBank, BankData };

const char* menuItemName(Load load) { return load == Load::FromUserBank ? "LoadFromProgramBankU2" : "FileLoadBankData"; }

// A bank with unsaved changes is loaded over: "Load From › Program Bank U2" copies U2 into it and
// saves it as a new file, "Load Vir 2 Bank Data" reads another bank file into it. Both first ask
// whether to save the changes.
struct Case {
    const char* what;
    Load load;
    bool withFile;     // the bank reads a file of its own (else it is a row without a file)
    UserNotice::Answer answer;
    bool saveAsCancelled = false; // Yes on a bank without a file: its Save As dialog is cancelled
    bool loadCancelled = false;   // the dialog of the load itself is cancelled
};

} // namespace

TEST_F(PhantomBankWindowTest, LoadingOverUnsavedChangesAsksToSaveThemFirst)
{
    PhantomBankWindow* w = open();
    for (int i = 0; i < 99; ++i)
        testCore().editSession.bankImage().setSlot(1, i, programOf(record(400 + i, "User")));
    const Case cases[] = {
        {"From U2, Yes: saved into its file, then replaced", Load::FromUserBank, true, UserNotice::Yes},
        {"From U2, No: replaced unsaved", Load::FromUserBank, true, UserNotice::No},
        {"From U2, Cancel: nothing changes", Load::FromUserBank, true, UserNotice::Cancel},
        {"From U2, No, its save cancelled: the changes stay unsaved", Load::FromUserBank, true, UserNotice::No,
         false, true},
        {"Bank Data, Yes: saved into its file, then replaced", Load::BankData, true, UserNotice::Yes},
        {"Bank Data, No: replaced unsaved", Load::BankData, true, UserNotice::No},
        {"Bank Data, Cancel: nothing changes", Load::BankData, true, UserNotice::Cancel},
        {"Bank Data, No, no file chosen: the changes stay unsaved", Load::BankData, true, UserNotice::No, false,
         true},
        {"Bank Data, Yes, no file chosen: saved, nothing loaded", Load::BankData, true, UserNotice::Yes, false, true},
        {"no file, From U2, Yes: saved as a new file, then replaced", Load::FromUserBank, false, UserNotice::Yes},
        {"no file, From U2, Cancel: nothing changes", Load::FromUserBank, false, UserNotice::Cancel},
        {"no file, Bank Data, Yes: saved as a new file, then replaced", Load::BankData, false, UserNotice::Yes},
        {"no file, Bank Data, Yes, Save As cancelled: no load", Load::BankData, false, UserNotice::Yes, true},
        {"no file, Bank Data, No: replaced unsaved", Load::BankData, false, UserNotice::No},
        {"no file, Bank Data, Cancel: nothing changes", Load::BankData, false, UserNotice::Cancel},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        // The bank: row 0 reading a file of its own with program 6 renamed, or row 2, without a
        // file, with the edit buffer added in slot 6.
        const int row = c.withFile ? 0 : 2;
        testPhantoms().setChanged(testPhantoms().shownRow(), false);
        selectPath(row);
        ASSERT_EQ(testPhantoms().shownRow(), row);
        const QString own = c.withFile ? dir.filePath(QStringLiteral("bank %1.p_2b").arg(n)) : QString();
        if (c.withFile) {
            write(own, bankFile(300 + n));
            chooser.answers = {own};
            w->menuItem(QStringLiteral("FileLoadBankData"))->trigger();
            renameInGrid(6, QStringLiteral("Renamed"));
        } else {
            w->menuItem(QStringLiteral("EditRemoveBank"))->trigger();
            testCore().editSession.buffer().setRecord(record(900 + n, "Added"));
            testPhantoms().selectSlot(6);
            w->addButton()->click();
        }
        ASSERT_TRUE(testPhantoms().isChanged(row));
        ASSERT_EQ(w->pathList()->item(row, 2)->text(), own);
        const QByteArray ownBefore = c.withFile ? WholeFiles::readOrEmpty(own) : QByteArray();
        QList<QByteArray> programsBefore;
        for (int i = 0; i < 99; ++i)
            programsBefore << testPhantoms().programAt(row, i)->record();
        // The question names the bank as its row in the path list does.
        const QString bank = c.withFile ? DataFiles::bankDisplayName(own) : QStringLiteral("3.");
        EXPECT_EQ(w->pathList()->item(row, c.withFile ? 1 : 0)->text(), bank);

        // The dialogs: the Save As a bank without a file is saved through, then the load's own.
        const QString savedAs = dir.filePath(QStringLiteral("saved %1.p_2b").arg(n));
        const QString loadedAs = c.load == Load::FromUserBank ? dir.filePath(QStringLiteral("from U2 %1.p_2b").arg(n))
                                                              : second;
        chooser.shown.clear();
        chooser.answers.clear();
        if (c.answer == UserNotice::Yes && !c.withFile)
            chooser.answers << (c.saveAsCancelled ? QString() : savedAs);
        chooser.answers << (c.loadCancelled ? QString() : loadedAs);
        notices.questions.clear();
        notices.boxes.clear();
        notices.answers = {c.answer};
        w->menuItem(QString::fromLatin1(menuItemName(c.load)))->trigger();

        EXPECT_EQ(notices.questions, QStringList{QStringLiteral("Save changes in the bank ") + bank});
        EXPECT_EQ(notices.boxes, std::vector{RecordingNotice::Box::Platform});

        const bool saved = c.answer == UserNotice::Yes && !c.saveAsCancelled;
        const bool asked = c.answer != UserNotice::Cancel && !c.saveAsCancelled;
        const bool replaced = asked && !c.loadCancelled;
        EXPECT_EQ(chooser.shown.size(), (c.answer == UserNotice::Yes && !c.withFile) + int(asked));
        // The changes are in the bank's file (or the one saved as) once Yes saved them, and only then.
        if (saved) {
            const QString file = c.withFile ? own : savedAs;
            EXPECT_EQ(WholeFiles::readOrEmpty(file).mid(6 * 1178, 1178),
                      SimulatedInstrument::programDump(0, 6, programsBefore[6]));
        }
        if (c.withFile && !saved) {
            EXPECT_EQ(WholeFiles::readOrEmpty(own), ownBefore);
        }
        if (!c.withFile && !saved) {
            EXPECT_FALSE(QFile::exists(savedAs));
        }

        // The row: the loaded programs and file, or what it held, unsaved changes still marked.
        const QString file = replaced ? loadedAs : (saved && !c.withFile ? savedAs : own);
        EXPECT_EQ(w->pathList()->item(row, 2)->text(), file);
        EXPECT_EQ(testPhantoms().isChanged(row), !replaced && !saved);
        if (replaced) {
            const QByteArray slot6 = c.load == Load::FromUserBank ? record(406, "User") : record(206, "Bank");
            EXPECT_EQ(testPhantoms().programAt(row, 6)->record(), slot6);
            EXPECT_EQ(gridCell(6, 1), padded(c.load == Load::FromUserBank ? "User" : "Bank"));
        } else {
            // (A save fills the empty slots with the initial program before its dialog shows.)
            for (int i = 0; i < 99; ++i)
                if (!(c.saveAsCancelled && programsBefore[i].isEmpty())) {
                    ASSERT_EQ(testPhantoms().programAt(row, i)->record(), programsBefore[i]) << i;
                }
            const QString name = QString::fromLatin1(c.withFile ? "Renamed" : "Added");
            EXPECT_EQ(QString::fromLatin1(testPhantoms().programAt(row, 6)->nameBytes()).trimmed(), name);
            EXPECT_EQ(gridCell(6, 1).trimmed(), name);
        }
    }
}
