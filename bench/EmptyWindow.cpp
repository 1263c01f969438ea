// The yardstick of the start-up measurement: a minimal Qt Widgets program that shows one empty
// main window of the size given (--size WxH, the editor's window by default) and, with
// VIR2_EXIT_AFTER_FIRST_PAINT set, reports its first paint and memory as the editor does.
#include "app/ui/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QSize size(1024, 770);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--size"));
    if (at >= 0 && at + 1 < args.size()) {
        const QStringList wh = args.at(at + 1).split(QLatin1Char('x'));
        if (wh.size() == 2)
            size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    QMainWindow window;
    window.resize(size);
    FirstPaintProbe::watch(&window);
    window.show();
    // Nothing to do after the first frame: the memory is watched from then on.
    FirstPaintProbe::startUpWorkDone();
    FirstPaintProbe::startUpOver();
    return app.exec();
}
