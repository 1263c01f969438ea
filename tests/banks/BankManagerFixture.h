#pragma once
#include "RecordingNotice.h"
#include "FreshCore.h"
#include "ui/TestWindows.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "controls/ui/PictureButton.h"
#include "banks/LibraryFileLoading.h"
#include "files/DataFiles.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "TestLibrary.h"
#include "model/DragList.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

#include <QDir>
#include <QtTest>

#include <gtest/gtest.h>

#include <memory>

inline const QByteArray LS = "Vuzez12 Libr>";
inline const QByteArray LE = "<Vuzez12 Libr";

// A usable record patterned from seed (7-bit bytes), with a category and a name.
inline QByteArray record(int seed, int category, const QByteArray& name = "Prog")
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 3 + seed) & 0x7F);
    r[377] = char(category);
    const QByteArray padded = name.leftJustified(20, ' ', true);
    for (int k = 0; k < 20; ++k)
        r[378 + k] = padded[k];
    return r;
}

inline ProgramPtr programOf(const QByteArray& r)
{
    auto p = std::make_shared<Program>();
    p->setRecord(r);
    return p;
}
// A fresh run on an empty application folder with the bank manager's commands registered; the
// window goes with the session's windows.
class BankManagerTest : public ::testing::Test {
protected:
    BankManagerTest()
    {
        QDir(platform::appFolder()).removeRecursively();
        testCore().notices.setTarget(&notice);
        BankManagerWindow::registerCommands(testWindows().bankManager, testWindows().writeProgram, testLibrary(),
                                            testCore().files, testCore().editSession, testCore().commands,
                                            testCore().quitSaves);
    }
    ~BankManagerTest() override
    {
        testCore().notices.setTarget(nullptr);
        QDir(platform::appFolder()).removeRecursively();
    }

    // Command 501: the window, created and shown on first use.
    static BankManagerWindow* open()
    {
        testCore().commands.bankManager();
        return testWindows().bankManager.get();
    }

    // One of the window's nine push buttons, by its number in the design (0 "Add Current
    // Program", 1-4 the bank's Load, Save, Receive, Transmit, 5-8 the library's Load, Save, New,
    // Import).
    static PictureButton* commandButton(BankManagerWindow* w, int index)
    {
        return w->findChild<PictureButton*>(QStringLiteral("CommandButton%1").arg(index));
    }
    // A left click on that button, as the user gives it.
    static void clickCommandButton(BankManagerWindow* w, int index)
    {
        PictureButton* button = commandButton(w, index);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    RecordingNotice notice;
};
