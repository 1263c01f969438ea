/*
 * Starts a console Qt application with a temporary home, then runs every test with the
 * before-each-test listener appended.
 */
#include "FreshCore.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    useTemporaryHome();
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vir2edit-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshCoreBeforeEachTest);
    return RUN_ALL_TESTS();
}
