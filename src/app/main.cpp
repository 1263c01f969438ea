#include "platform/MidiClient.h"
#include "midi/Declarations.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vir2Edit"));
    QApplication::setOrganizationName(QStringLiteral("Vir2Edit"));
    Declarations::initialise();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vir 2 Editor"));
    auto* label = new QLabel(QStringLiteral("Vir 2 Editor"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(640, 240);
    window.show();
    return app.exec();
}
