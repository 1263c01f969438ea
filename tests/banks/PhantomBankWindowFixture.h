#pragma once
#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "PhantomTestData.h"
#include "FreshCore.h"
#include "RecordingNotice.h"
#include "ScriptedChooser.h"
#include "ScriptedMenus.h"
#include "Waits.h"
#include "sim/SimulatedInstrument.h"
#include "ui/RightClick.h"

#include "banks/PhantomBanks.h"
#include "banks/ui/PhantomBankWindow.h"
#include "controls/ui/PictureButton.h"
#include "commands/CommandTargets.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

// The phantom bank window of a fresh run, opened through its command with two bank files in its
// path list; the notices, the file dialogs and the pop-up menus answer from the test's scripts.
class PhantomBankWindowTest : public ::testing::Test {
protected:
    // A bank file of 99 program dumps of the records from seed on, named "Bank".
    static QByteArray bankFile(int seed)
    {
        QByteArray content;
        for (int i = 0; i < 99; ++i)
            content += SimulatedInstrument::programDump(0, i, phantom_test::record(seed + i, "Bank"));
        return content;
    }
    // A program name as a grid row shows it: 20 characters.
    static QString padded(const char* name) { return QString::fromLatin1(QByteArray(name).leftJustified(20, ' ', true)); }
    static ProgramPtr programOf(const QByteArray& data)
    {
        auto p = std::make_shared<Program>();
        p->setRecord(data);
        return p;
    }

    PhantomBankWindowTest()
    {
        testCore().notices.setTarget(&notices);
        testCore().files.setChooser(&chooser);
        testCore().commands.setMenuPresenter(&menus);
        first = dir.filePath(QStringLiteral("first.p_2b"));
        second = dir.filePath(QStringLiteral("second.p_2b"));
        write(first, bankFile(0));
        write(second, bankFile(200));
    }
    ~PhantomBankWindowTest() override
    {
        testCore().commands.setMenuPresenter(nullptr);
        testCore().files.setChooser(nullptr);
        testCore().notices.setTarget(nullptr);
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Opens the window through its command with the two bank files in the path list.
    PhantomBankWindow* open()
    {
        testPhantoms().readPathList((first + QLatin1Char('\n') + second + QLatin1Char('\n')).toUtf8());
        EXPECT_TRUE(testPhantoms().savePathList());
        PhantomBankWindow::registerCommand(testWindows().phantomBanks, testPhantoms(), testCore().commands);
        testCore().commands.phantomBanks();
        PhantomBankWindow* w = testWindows().phantomBanks.get();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    QString gridCell(int row, int column) const
    {
        const QTableWidgetItem* item = testWindows().phantomBanks.get()->programGrid()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    void clickGrid(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableWidget* g = testWindows().phantomBanks.get()->programGrid();
        g->scrollTo(g->model()->index(row, column));
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), button, {}, at);
    }
    // A right click on the name of grid row `row`: its context menu pops up through `menus`.
    void rightClickGrid(int row)
    {
        QTableWidget* g = testWindows().phantomBanks.get()->programGrid();
        g->scrollTo(g->model()->index(row, 1));
        rightClick(g->viewport(), g->visualRect(g->model()->index(row, 1)).center());
    }
    // Renames the program of grid row `row` in place, as the user does: a double click on its
    // name, the name typed, Return.
    void renameInGrid(int row, const QString& typed)
    {
        QTableWidget* g = testWindows().phantomBanks.get()->programGrid();
        const QModelIndex name = g->model()->index(row, 1);
        g->scrollTo(name);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(name).center());
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(name));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        emit g->itemDelegate()->commitData(editor);
        emit g->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
    void selectPath(int row) { testWindows().phantomBanks.get()->pathList()->selectRow(row); }

    QTemporaryDir dir;
    RecordingNotice notices;
    ScriptedMenus menus;
    ScriptedChooser chooser;
    QString first;
    QString second;
};

