#include "sequencer/ui/SequencerToolbar.h"

#include "commands/CommandRegistry.h"
#include "controls/ui/PictureButton.h"
#include "editor/EditorWindow.h"
#include "editor/panels/ParameterStrip.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "sequencer/ui/SequencerEditor.h"
#include "sequencer/ui/SequencerTrackCanvas.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {
constexpr PictureButton::Face ButtonStyle = PictureButton::Face::Key;
constexpr int FirstCode = 500;
enum { Templates = 0, Functions = 1, PenModes = 2 };

// Whether the tracks draw with the pen (all tracks share the pen mode).
bool penOn(const SequencerEditor* e)
{
    return e && e->trackCanvas(0)->penMode() == SeqTrack::PenMode::Pen;
}

// Gives every track the pen mode of item `item` of the pen-mode menu ("Sliders", "Pen"); any
// other item changes nothing.
void choosePenItem(SequencerEditor* e, int item)
{
    if (e && (item == 0 || item == 1))
        e->selectPenMode(item == 1 ? SeqTrack::PenMode::Pen : SeqTrack::PenMode::Sliders);
}
} // namespace

SequencerPanes::ToolbarFactory SequencerToolbar::factory(EditSession& session, CommandRegistry& commands)
{
    return [&session, &commands](QWidget* parent) -> SequencerToolbarPane* {
        return new SequencerToolbar(session, commands, parent);
    };
}

SequencerToolbar::SequencerToolbar(EditSession& session, CommandRegistry& commands, QWidget* parent)
    : SequencerToolbarPane(parent), session_(session), commands_(commands)
{
    resize(1282, 20);
    static const char* const captions[] = {"TEMPLATES", "FUNCTIONS", "DRAW MODE", "", ""};
    for (int i = 0; i < 5; ++i) {
        auto* b = new PictureButton(this);
        b->setBounds(17 + 95 * i, 3, 94, 15);
        b->setUp(QString(), [this, i] { runCommand(FirstCode + i); }, ButtonStyle);
        b->setCaption(QString::fromLatin1(captions[i]));
        b->setVisible(i <= PenModes);
        connect(b, &PictureButton::opened, this, [this, b] { buttonOpened(*b); });
        connect(b, &PictureButton::menuAboutToShow, this, [this, b] { buttonMenuAboutToShow(*b); });
        connect(b, &PictureButton::menuChosen, this, [this, b](int item) { buttonMenuChosen(*b, item); });
        buttons_[static_cast<size_t>(i)] = b;
    }
}

PictureButton* SequencerToolbar::buttonAt(int index) const
{
    return index >= 0 && index < 5 ? buttons_[static_cast<size_t>(index)] : nullptr;
}

SequencerEditor* SequencerToolbar::editor() const
{
    if (auto* strip = dynamic_cast<ParameterStrip*>(parentWidget()))
        return dynamic_cast<SequencerEditor*>(strip->sequencerEditor());
    return nullptr;
}

int SequencerToolbar::indexOf(const PictureButton& button) const
{
    const auto found = std::find(buttons_.begin(), buttons_.end(), &button);
    return found == buttons_.end() ? -1 : int(found - buttons_.begin());
}

void SequencerToolbar::buttonOpened(PictureButton& button)
{
    if (button.menuItemCount() > 0)
        return; // items are added once
    const int index = indexOf(button);
    if (index == Functions) {
        button.addMenuItem(QStringLiteral("Copy Sequencer"), false, false);
        button.addMenuItem(QStringLiteral("Paste Sequencer"), false, false);
    } else if (index == PenModes) {
        button.addMenuItem(QStringLiteral("Sliders"), false, false);
        button.addMenuItem(QStringLiteral("Pen"), false, false);
    }
}

void SequencerToolbar::buttonMenuAboutToShow(PictureButton& button)
{
    if (indexOf(button) != PenModes)
        return;
    const bool pen = penOn(editor());
    button.setMenuCheck(1, !pen);
    button.setMenuCheck(2, pen);
}

void SequencerToolbar::buttonMenuChosen(PictureButton& button, int item)
{
    Program& edit = session_.buffer();
    const int index = indexOf(button);
    if (index == Functions && item == 0) {
        edit.copySequencer(session_.clipboards());
    } else if (index == Functions && item == 1) {
        if (const ProgramPtr clip = session_.clipboards().sequencer)
            edit.pasteSequencer(session_, clip.get(), false, true, true);
    } else if (index == PenModes) {
        choosePenItem(editor(), item);
    }
}

void SequencerToolbar::runCommand(int code)
{
    if (code == FirstCode + Templates) {
        commands_.sequencerTemplateWindow();
    } else if (code == FirstCode + PenModes) {
        const QPoint at = QCursor::pos();
        selectPenMode(at.x(), at.y());
    }
}

void SequencerToolbar::selectPenMode(int x, int y)
{
    const bool pen = penOn(editor());
    QMenu menu;
    QAction* sliders = menu.addAction(QStringLiteral("Sliders"));
    sliders->setData(0);
    QAction* penItem = menu.addAction(QStringLiteral("Pen"));
    penItem->setData(1);
    sliders->setCheckable(true);
    penItem->setCheckable(true);
    sliders->setChecked(!pen);
    penItem->setChecked(pen);
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (chosen)
        choosePenItem(editor(), chosen->data().toInt());
}

void SequencerToolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0f, 0x0f, 0x0f));
}
