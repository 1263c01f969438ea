/*
 * Runs the floating XY pad window as a single instance through SingleWindow. showPad, reached
 * through the command that registerCommand installs, either creates and centres the window or
 * shows the one that exists. On first opening, Event_Open sets the session flag, loads the saved
 * pad block into PadC, and registers a save that writes PadC's current block at quit. Typed keys
 * go to the PlayNoteON command, and the close box only hides the window.
 */
#include "generator/ui/MousePad.h"

#include "files/QuitSaves.h"
#include "commands/CommandRegistry.h"
#include "files/PreferenceFiles.h"
#include "controls/DrawHelpers.h"
#include "generator/PadPresetClass.h"
#include "generator/ui/PadControl.h"
#include "model/Declaration_Module.h"
#include "model/SessionFlags.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

void MousePad::showPad(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
{
    // The window is created and centred when the pad has not been opened in this session or no
    // instance exists; otherwise the existing window is shown.
    if (!flags.xyPadOpened || !exists()) {
        Declaration_Module::CenterWithSize(instance(commands, quitSaves, flags, entries));
        return;
    }
    showInstance(commands, quitSaves, flags, entries);
}

void MousePad::registerCommand(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
{
    // The handler holds the four objects by reference, so they must outlive the registry's
    // handler.
    commands.setHandler(CommandTargets::Target::XYPad, [&commands, &quitSaves, &flags, &entries](CommandTargets::Call&) {
        showPad(commands, quitSaves, flags, entries);
    });
}

MousePad::MousePad(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      commands_(commands), quitSaves_(quitSaves), flags_(flags)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(204, 368);
    setFocusPolicy(Qt::StrongFocus);
    PadC = new PadControl(entries, commands.menuPresenter(), this);
    PadC->setGeometry(9, 0, 184, 368);
    PadC->setFocusPolicy(Qt::NoFocus);
    // Neither the pad nor any of its children takes focus, so the window itself keeps focus and
    // keyPressEvent receives every typed key.
    for (QWidget* w : PadC->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
}

MousePad::~MousePad() { leave(); }

void MousePad::Event_Open()
{
    flags_.xyPadOpened = true;
    if (File_Load_Pad())
        PadC->LoadPad(*GF_PADSET);
    // The window closes for good only when the application quits: its file is written then.
    quitSaves_.add(QString::fromLatin1(PadFileName), [](QString* error) {
        // The window is looked up when the application quits, not captured, so a window that no
        // longer exists counts as saved.
        MousePad* pad = existing();
        if (!pad)
            return true;
        const bool ok = pad->File_Save_Pad();
        if (!ok && error)
            *error = QStringLiteral("could not be written");
        return ok;
    });
}

bool MousePad::File_Load_Pad()
{
    const QByteArray block = App::Preference_File_Load_Bin(QString::fromLatin1(PadFileName));
    if (block.size() < PadPresetClass::PadBlockSize)
        return false;
    // The kept block has the file's full length, but only its first PadBlockSize bytes are copied;
    // the rest stays zero.
    QByteArray kept(block.size(), '\0');
    kept.replace(0, PadPresetClass::PadBlockSize, block.left(PadPresetClass::PadBlockSize));
    GF_PADSET = kept;
    return true;
}

bool MousePad::File_Save_Pad()
{
    // GF_PADSET takes the pad's block even when the write then fails.
    GF_PADSET = PadC->SavePad();
    return App::Preference_File_Save_Bin(QString::fromLatin1(PadFileName), *GF_PADSET);
}

bool MousePad::event(QEvent* e)
{
    // Taking focus on activation sends typed keys here rather than to the pad's buttons.
    if (e->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(e);
}

void MousePad::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void MousePad::keyPressEvent(QKeyEvent* e)
{
    if (!e->text().isEmpty()) {
        CommandTargets::Call call;
        call.text = e->text();
        commands_.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    // Every key is accepted, including keys without text, so none reach the parent.
    e->accept();
}

void MousePad::closeEvent(QCloseEvent* e)
{
    // The close box only hides the window; it keeps its pad and presets.
    hide();
    e->ignore();
}
