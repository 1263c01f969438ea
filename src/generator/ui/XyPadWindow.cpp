/*
 * A floating tool window that holds one PadControl and keeps it open beside the other windows.
 * showPad builds the window centred on its first call and only shows it after that. When the
 * window opens it loads the pad file into the pad, or reports through the notices that the factory
 * presets are in use; it also adds a quit save that writes the pad's current block back. While the
 * window has focus, typed keys go to the computer-keyboard piano, and the close box only hides the
 * window.
 */
#include "generator/ui/XyPadWindow.h"

#include "files/QuitSaves.h"
#include "commands/CommandRegistry.h"
#include "files/PreferenceFiles.h"
#include "controls/ui/DrawHelpers.h"
#include "generator/PadPresets.h"
#include "generator/ui/PadControl.h"
#include "model/EditSession.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

void XyPadWindow::showPad(OwnedWindow<XyPadWindow>& pad)
{
    // The first opening places the window at the centre; later ones find it where it was left.
    if (!pad.get()) {
        // instance() builds the window while get() is still null; showCentred then places and
        // shows it.
        DrawHelpers::showCentred(&pad.instance());
        return;
    }
    pad.showInstance();
}

void XyPadWindow::registerCommand(CommandRegistry& commands, OwnedWindow<XyPadWindow>& pad)
{
    // The handler keeps a reference to pad, so pad must outlive the handler held by the registry.
    commands.xyPad.setHandler([&pad] { showPad(pad); });
}

XyPadWindow::XyPadWindow(CommandRegistry& commands, QuitSaveList& quitSaves, ParameterEntries& entries,
                         platform::UserNotice& notices)
    : ActivatedWindow<QWidget>(nullptr,
                               Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      commands_(commands), quitSaves_(quitSaves), notices_(notices)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(204, 368);
    setFocusPolicy(Qt::StrongFocus);
    padControl_ = new PadControl(entries, commands.menuPresenter(), this);
    // The pad sits at x 9 and is 184 wide, which leaves 9 px on the left and 11 px on the right of
    // the 204 px window.
    padControl_->setGeometry(9, 0, 184, 368);
    padControl_->setFocusPolicy(Qt::NoFocus);
    // No child of the pad takes focus, so typed keys stay with the window and reach keyPressEvent;
    // this covers only the children that exist at this point.
    for (QWidget* w : padControl_->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
}

XyPadWindow::~XyPadWindow() = default;

void XyPadWindow::opened()
{
    if (loadPadFile())
        padControl_->loadBlock(*padBlock_);
    else
        PreferenceFiles::keepUntaken(notices_, QString::fromLatin1(PadFileName),
                                     QStringLiteral("The X-Y pad shows its factory presets."));
    // The window closes for good only when the application quits: its file is written then.
    quitSaves_.add(QString::fromLatin1(PadFileName), [pad = QPointer<XyPadWindow>(this)](QString* error) {
        // The window may be gone by quit time; then there is nothing to write, and the save counts
        // as done.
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
    // A file shorter than one pad block is refused, and the pad keeps its factory presets.
    if (block.size() < PadPresets::PadBlockSize)
        return false;
    QByteArray kept(block.size(), '\0');
    kept.replace(0, PadPresets::PadBlockSize, block.left(PadPresets::PadBlockSize));
    padBlock_ = kept;
    return true;
}

bool XyPadWindow::savePadFile()
{
    // The block is taken from the pad before writing, so padBlock_ changes even when the write
    // fails.
    padBlock_ = padControl_->currentBlock();
    return PreferenceFiles::save(QString::fromLatin1(PadFileName), *padBlock_);
}

void XyPadWindow::activated() { setFocus(Qt::ActiveWindowFocusReason); }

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
    // Every key is accepted, with text or without (arrows, modifiers), so none passes on to a
    // parent widget.
    e->accept();
}

void XyPadWindow::closeEvent(QCloseEvent* e)
{
    // The close box only hides the window; it keeps its pad and presets.
    hide();
    e->ignore();
}
