#include "FreshCore.h"
#include "TempHome.h"
#include "controls/PanelLook.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the binary without the test environment: choose the platform here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    useTemporaryHome();
    QApplication app(argc, argv);
    PanelLook::useApplicationFont(); // as the editor's own application object does
    app.setApplicationName(QStringLiteral("vir2edit-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    // Each test's session goes, with the windows made for it, as the next test builds its own.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshCoreBeforeEachTest);
    const int result = RUN_ALL_TESTS();
    // The last session's windows go while the application object still lives.
    destroyTestCore();
    return result;
}
