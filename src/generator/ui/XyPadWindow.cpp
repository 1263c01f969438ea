#include "generator/ui/XyPadWindow.h"

#include "files/QuitSaves.h"
#include "commands/CommandRegistry.h"
#include "files/PreferenceFiles.h"
#include "controls/ui/DrawHelpers.h"
#include "generator/PadPresets.h"
#include "generator/ui/PadControl.h"
#include "model/EditSession.h"
#include "model/SessionFlags.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

void XyPadWindow::showPad(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
{
    if (!flags.xyPadOpened || !exists()) {
        DrawHelpers::showCentred(instance(commands, quitSaves, flags, entries));
        return;
    }
    showInstance(commands, quitSaves, flags, entries);
}

void XyPadWindow::registerCommand(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
{
    commands.xyPad.setHandler([&commands, &quitSaves, &flags, &entries] {
        showPad(commands, quitSaves, flags, entries);
    });
}

XyPadWindow::XyPadWindow(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      commands_(commands), quitSaves_(quitSaves), flags_(flags)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(204, 368);
    setFocusPolicy(Qt::StrongFocus);
    padControl = new PadControl(entries, commands.menuPresenter(), this);
    padControl->setGeometry(9, 0, 184, 368);
    padControl->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : padControl->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
}

XyPadWindow::~XyPadWindow() { leave(); }

void XyPadWindow::opened()
{
    flags_.xyPadOpened = true;
    if (loadPadFile())
        padControl->loadBlock(*padBlock);
    // The window closes for good only when the application quits: its file is written then.
    quitSaves_.add(QString::fromLatin1(PadFileName), [](QString* error) {
        XyPadWindow* pad = existing();
        if (!pad)
            return true;
        const bool ok = pad->savePadFile();
        if (!ok && error)
            *error = QStringLiteral("could not be written");
        return ok;
    });
}

bool XyPadWindow::loadPadFile()
{
    const QByteArray block = PreferenceFiles::load(QString::fromLatin1(PadFileName));
    if (block.size() < PadPresets::PadBlockSize)
        return false;
    QByteArray kept(block.size(), '\0');
    kept.replace(0, PadPresets::PadBlockSize, block.left(PadPresets::PadBlockSize));
    padBlock = kept;
    return true;
}

bool XyPadWindow::savePadFile()
{
    padBlock = padControl->currentBlock();
    return PreferenceFiles::save(QString::fromLatin1(PadFileName), *padBlock);
}

bool XyPadWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(e);
}

void XyPadWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void XyPadWindow::keyPressEvent(QKeyEvent* e)
{
    if (!e->text().isEmpty()) {
        commands_.playComputerKey(e->text());
    }
    e->accept();
}

void XyPadWindow::closeEvent(QCloseEvent* e)
{
    // The close box only hides the window; it keeps its pad and presets.
    hide();
    e->ignore();
}
