// What the quit asks about the snapshot list, and the save it offers.
#include "DialogFixture.h"
#include "FreshCore.h"
#include "model/Snapshots.h"

using namespace FileDialogs;

namespace {

class SnapshotsAtQuit : public DialogTest {};

// The quit asks about the snapshots that are in no file as they now are, naming how many, in the
// platform's question box: those taken since the list was last saved, and those changed since
// they were saved or read.
TEST_F(SnapshotsAtQuit, TheQuitAsksAboutSnapshotsThatAreInNoFileAndNamesHowMany)
{
    const auto take = [](Snapshots& list, int seed) { list.add(*programWith(patternRecord(seed, 3, "Taken"))); };
    const auto save = [this](Snapshots& list) {
        chooser.answers = {path("saved.p_2l")};
        ASSERT_TRUE(saveSnapshotsAs(files, list));
    };
    const auto read = [this, take, save](Snapshots& list) {
        Snapshots other;
        take(other, 51);
        take(other, 52);
        save(other);
        chooser.answers = {path("saved.p_2l")};
        ASSERT_EQ(loadSnapshots(files, list), 2);
    };
    const auto asked = [](int n) {
        return QStringLiteral("Save changes in the snapshot list? %1 not been saved and will be lost when the editor quits.")
            .arg(n == 1 ? QStringLiteral("1 snapshot has") : QStringLiteral("%1 snapshots have").arg(n));
    };
    const struct Case {
        const char* what;
        std::function<void(Snapshots&)> make;
        int unsaved; // 0: no question
    } cases[] = {
        {"an empty list", [](Snapshots&) {}, 0},
        {"one taken", [&](Snapshots& l) { take(l, 1); }, 1},
        {"two taken", [&](Snapshots& l) { take(l, 1); take(l, 2); }, 2},
        {"two taken, then saved", [&](Snapshots& l) { take(l, 1); take(l, 2); save(l); }, 0},
        {"saved, then one more taken", [&](Snapshots& l) { take(l, 1); save(l); take(l, 2); }, 1},
        {"saved, then one renamed", [&](Snapshots& l) { take(l, 1); take(l, 2); save(l); l.program(1)->setName("Renamed"); }, 1},
        {"read from a file", [&](Snapshots& l) { read(l); }, 0},
        {"read from a file, then one recategorised", [&](Snapshots& l) { read(l); l.program(0)->setCategory(9); }, 1},
        {"read from a file beside three taken", [&](Snapshots& l) { take(l, 1); read(l); take(l, 2); take(l, 3); }, 3},
        {"taken, then the list cleared", [&](Snapshots& l) { take(l, 1); l.clear(); }, 0},
    };
    notice.answer = platform::UserNotice::No;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshots list;
        c.make(list);
        notice.questions.clear();
        notice.boxes.clear();
        const int before = list.count();
        EXPECT_TRUE(settleUnsavedSnapshots(files, list)) << "No lets them go";
        EXPECT_EQ(notice.questions, c.unsaved ? QStringList{asked(c.unsaved)} : QStringList());
        EXPECT_EQ(notice.boxes, c.unsaved ? std::vector{RecordingNotice::Box::Platform} : std::vector<RecordingNotice::Box>());
        EXPECT_EQ(list.count(), before);
    }
}

// Yes on the quit's question about the snapshots runs the snapshot window's Save As: the quit
// goes on only once the file is written; a cancelled or failed save, and Cancel, keep the list
// unsaved and the editor running.
TEST_F(SnapshotsAtQuit, SnapshotsAtQuitGoOnlyOnceSavedOrLetGo)
{
    const QByteArray one = patternRecord(11, 4, "One");
    const struct Case {
        const char* what;
        platform::UserNotice::Answer answer;
        QString chosen; // in the save dialog; empty: cancelled
        bool quits;
    } cases[] = {
        {"Yes, saved", platform::UserNotice::Yes, path("quit.p_2l"), true},
        {"Yes, the dialog cancelled", platform::UserNotice::Yes, QString(), false},
        {"Yes, the file not written", platform::UserNotice::Yes, unwritablePath("quit.p_2l"), false},
        {"Cancel", platform::UserNotice::Cancel, path("quit.p_2l"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path("quit.p_2l"));
        Snapshots list;
        list.add(*programWith(one));
        notice.answers = {c.answer};
        chooser.answers = {c.chosen};
        chooser.shown.clear();
        EXPECT_EQ(settleUnsavedSnapshots(files, list), c.quits);
        EXPECT_EQ(chooser.shown.size(), c.answer == platform::UserNotice::Yes ? 1 : 0);
        EXPECT_EQ(readFile(path("quit.p_2l")), c.quits ? "Vuzez12 Libr>" + one + "<Vuzez12 Libr" : QByteArray());
        EXPECT_EQ(list.unsavedCount(), c.quits ? 0 : 1);
        EXPECT_EQ(list.count(), 1);
    }
}

} // namespace
