#include "ApplicationRun.h"

#include "banks/ui/SnapshotWindow.h"
#include "controls/ui/DialogNotice.h"
#include "ui/ModalAnswerer.h"

#include <QDialog>

namespace {

// What a real quit does with work that is in no file yet.
class QuitUnsavedWork : public ApplicationRunTest {
protected:
    static QByteArray libraryFile(const QByteArray& records) { return "Vuzez12 Libr>" + records + "<Vuzez12 Libr"; }
};

// Two snapshots taken (Snap Shots › Add Snapshot) and a quit answered Yes: the question names how
// many snapshots would be lost, in the platform's question box (no title; Yes, No and Cancel).
// Yes saves them through the snapshot window's own Save As and the run ends; a cancelled save,
// and Cancel, keep the editor running with the list (and its rows) as it was; No ends the run
// without them.
TEST_F(QuitUnsavedWork, SnapshotsInNoFileAreOfferedForSavingAtQuit)
{
    const QString saved = appPath("kept/snaps.p_2l");
    const QString question = QStringLiteral(
        "Save changes in the snapshot list? 2 snapshots have not been saved and will be lost when the editor quits.");
    enum class SaveDialog { None, Save, Cancel }; // the save dialog after Yes
    struct Case {
        const char* what;
        const char* answer;
        SaveDialog dialog;
        bool runsOn; // the editor stays; the next quit is answered No
        bool written;
    };
    const Case cases[] = {
        {"Yes: saved, and the run ends", "Yes", SaveDialog::Save, false, true},
        {"Yes, the save dialog cancelled: the editor runs on", "Yes", SaveDialog::Cancel, true, false},
        {"No: the run ends without them", "No", SaveDialog::None, false, false},
        {"Cancel: the editor runs on", "Cancel", SaveDialog::None, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(saved).path());
        DialogNotice dialogs;
        ModalAnswerer answers;
        QByteArray taken;
        bool ranOn = false;
        int rowsAfter = 0;
        const int code = runApplication([&] {
            running_->notices.setTarget(&dialogs); // the question on screen
            for (const char* name : {"First", "Second"}) {
                running_->editSession.buffer().setName(QString::fromLatin1(name));
                taken += running_->editSession.buffer().record();
                runMenu("SnapShotAddSnapshot");
            }
            runMenu("SnapShotViewSnapShots");
            answers.clickButton("&Yes");
            answers.clickButton(QString::fromLatin1(c.answer));
            if (c.dialog == SaveDialog::Save)
                answers.chooseFile(saved);
            else if (c.dialog == SaveDialog::Cancel)
                answers.handleModal([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
            runMenu("FileQuit");
            if (c.runsOn) {
                ranOn = !running_->run.quitting() && windows().snapshots.get()->isVisible();
                rowsAfter = windows().snapshots.get()->snapshotGrid()->rowCount();
                EXPECT_EQ(running_->snapshots.count(), 2);
                answers.clickButton("&Yes");
                answers.clickButton("No");
                runMenu("FileQuit");
            }
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.seen().filter(question).size(), c.runsOn ? 2 : 1) << qPrintable(answers.seen().join("|"));
        for (const ModalAnswerer::BoxLook& look : answers.boxLooks()) {
            if (look.text != question)
                continue;
            EXPECT_EQ(look.title, QString());
            EXPECT_EQ(look.buttonSet(), (QStringList{"Cancel", "No", "Yes"}));
        }
        EXPECT_EQ(ranOn, c.runsOn);
        EXPECT_EQ(rowsAfter, c.runsOn ? 2 : 0);
        EXPECT_EQ(readFile(saved), c.written ? libraryFile(taken) : QByteArray());
        clearFolder(platform::appFolder());
    }
}

// A library file whose every entry begins with 255 is told as damaged when the bank manager
// reads it, with the promise to keep it before it is replaced: the quit keeps it as that backup
// and writes the emptied library (its two markers), so the next start reads an empty library and
// says nothing.
TEST_F(QuitUnsavedWork, ALibraryFileOfDamagedEntriesIsKeptAndReplacedAtQuit)
{
    QByteArray lost(1024, '\x13');
    lost[0] = char(255);
    const QByteArray damaged = libraryFile(lost + lost + lost);
    const QString file = appPath("Vir2lib.ini");
    writeFile(file, damaged);
    const QString told = QStringLiteral("The library file \"Vir2lib.ini\" is damaged: 3 entries could not be read. "
                                        "It will be kept as \"Vir2lib.ini.bak\" before it is replaced.");
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        notice.notices.clear();
        ModalAnswerer answers;
        const int code = runApplication([&] {
            runMenu("FileBankManagerLibrarian");
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(notice.notices.filter("damaged").size(), run == 1 ? 1 : 0) << qPrintable(notice.notices.join("\n"));
        EXPECT_EQ(notice.notices.filter(told).size(), run == 1 ? 1 : 0);
        EXPECT_EQ(readFile(file + ".bak"), damaged);
        EXPECT_FALSE(QFileInfo::exists(file + ".bak2"));
        EXPECT_EQ(readFile(file), libraryFile({}));
    }
    clearFolder(platform::appFolder());
}

} // namespace
