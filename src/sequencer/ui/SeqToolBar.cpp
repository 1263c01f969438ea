/*
 * Builds five buttons, three of them visible, and answers their events. A click runs Execute with
 * 500 plus the button's index, and opening a button fills its menu. The status event checks the
 * pen-mode items, and a menu pick copies, pastes or sets the pen mode. The sequencer editor is
 * never stored: editor() finds it through the parent edit strip each time.
 */
#include "sequencer/ui/SeqToolBar.h"

#include "commands/CommandRegistry.h"
#include "controls/QrvBut.h"
#include "editor/EditX.h"
#include "editor/panels/EditACon.h"
#include "model/EditSession.h"
#include "model/P2_program.h"
#include "sequencer/ui/SeqContainer.h"
#include "sequencer/ui/Seq_Class.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>

namespace {
constexpr int ButtonStyle = 201;
constexpr int FirstCode = 500;
enum { Templates = 0, Functions = 1, PenModes = 2 };
} // namespace

SequencerPanes::ToolbarFactory SeqToolBar::factory(EditSession& session, CommandRegistry& commands)
{
    return [&session, &commands](QWidget* parent) -> SequencerToolbarPane* {
        return new SeqToolBar(session, commands, parent);
    };
}

SeqToolBar::SeqToolBar(EditSession& session, CommandRegistry& commands, QWidget* parent)
    : SequencerToolbarPane(parent), session_(session), commands_(commands)
{
    resize(1282, 20);
    static const char* const captions[] = {"TEMPLATES", "FUNCTIONS", "DRAW MODE", "", ""};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QrvBut(this);
        b->Index = i;
        // Buttons are 94 wide at a pitch of 95, so button 2 starts at x 207; the two buttons
        // without captions stay hidden.
        b->setBounds(17 + 95 * i, 3, 94, 15);
        b->SetMe(QString(), [this, i] { Execute(FirstCode + i); }, ButtonStyle);
        b->SetCaption(QString::fromLatin1(captions[i]));
        b->setVisible(i <= PenModes);
        connect(b, &QrvBut::OpenMe, this, [this, b] { BUT_OpenMe(*b); });
        connect(b, &QrvBut::MenuStatus, this, [this, b] { BUT_MenuStatus(*b); });
        connect(b, &QrvBut::PopMenu, this, [this, b](int item) { BUT_PopMenu(*b, item); });
        buttons_[static_cast<size_t>(i)] = b;
    }
}

QrvBut* SeqToolBar::BUT(int index) const
{
    return index >= 0 && index < 5 ? buttons_[static_cast<size_t>(index)] : nullptr;
}

SeqContainer* SeqToolBar::editor() const
{
    // nullptr unless the parent is an EditACon whose SeqE is a SeqContainer.
    if (auto* strip = dynamic_cast<EditACon*>(parentWidget()))
        return dynamic_cast<SeqContainer*>(strip->SeqE());
    return nullptr;
}

void SeqToolBar::BUT_OpenMe(QrvBut& button)
{
    // Items are added on the first open only, and TEMPLATES gets none.
    if (button.MenuItemsCount > 0)
        return; // items are added once
    if (button.Index == Functions) {
        button.AddMenuItem(QStringLiteral("Copy Sequencer"), false, false);
        button.AddMenuItem(QStringLiteral("Paste Sequencer"), false, false);
    } else if (button.Index == PenModes) {
        button.AddMenuItem(QStringLiteral("Sliders"), false, false);
        button.AddMenuItem(QStringLiteral("Pen"), false, false);
    }
}

void SeqToolBar::BUT_MenuStatus(QrvBut& button)
{
    if (button.Index != PenModes)
        return;
    const SeqContainer* e = editor();
    // Seq_SelectPenMode sets every track, so track 0's DrawMode stands for all of them; without an
    // editor, Sliders is checked.
    const bool pen = e && e->Seq_Cnt(0)->DrawMode != 0;
    // The check list is padded to two entries before it is indexed.
    while (button.Menu_Check.size() < 2)
        button.Menu_Check.append(false);
    button.Menu_Check[0] = !pen;
    button.Menu_Check[1] = pen;
}

void SeqToolBar::BUT_PopMenu(QrvBut& button, int item)
{
    P2_program& edit = session_.buffer();
    if (button.Index == Functions && item == 0) {
        edit.Copy_Sequencer_Data(session_.clipboards());
    } else if (button.Index == Functions && item == 1) {
        // Paste runs only when the sequencer clipboard holds something.
        if (const P2_programPtr clip = session_.clipboards().sequencer)
            edit.Paste_Sequencer(session_, clip.get(), false, true, true);
    } else if (button.Index == PenModes) {
        // The item index is the mode: 0 Sliders, 1 Pen.
        if (SeqContainer* e = editor())
            e->Seq_SelectPenMode(item);
    }
}

void SeqToolBar::Execute(int code)
{
    // FUNCTIONS (501) does nothing here; it acts only through its menu.
    if (code == FirstCode + Templates) {
        commands_.invoke(CommandTargets::Target::Seq_Lib_Win);
    } else if (code == FirstCode + PenModes) {
        const QPoint at = QCursor::pos();
        SelectPenMode(at.x(), at.y());
    }
}

void SeqToolBar::SelectPenMode(int x, int y)
{
    SeqContainer* e = editor();
    const bool pen = e && e->Seq_Cnt(0)->DrawMode != 0;
    QMenu menu;
    QAction* sliders = menu.addAction(QStringLiteral("Sliders"));
    sliders->setData(0);
    QAction* penItem = menu.addAction(QStringLiteral("Pen"));
    penItem->setData(1);
    sliders->setCheckable(true);
    penItem->setCheckable(true);
    sliders->setChecked(!pen);
    penItem->setChecked(pen);
    // exec runs a nested event loop until the menu closes, so the editor is looked up again rather
    // than reusing e. Closing without a pick changes nothing.
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (chosen && (e = editor()))
        e->Seq_SelectPenMode(chosen->data().toInt());
}

void SeqToolBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0f, 0x0f, 0x0f));
}
