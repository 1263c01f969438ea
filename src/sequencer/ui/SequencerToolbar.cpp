/*
 * Builds the row of five picture keys above the sequencer editor and ties each key, or each item
 * of its pop-up menu, to one function. FUNCTIONS and DRAW MODE get menus whose items are added the
 * first time the button opens. The toolbar keeps no pen-mode state of its own: it reads it from
 * track 0's canvas and sets it on every canvas through the editor. The editor is held through a
 * QPointer, so once it is deleted the pen queries give false and drawWith does nothing.
 */
#include "sequencer/ui/SequencerToolbar.h"

#include "commands/CommandRegistry.h"
#include "controls/ui/CommandMenuPopUp.h"
#include "controls/ui/PictureButton.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "sequencer/ui/SequencerEditor.h"
#include "sequencer/ui/SequencerTrackCanvas.h"

#include <QCursor>
#include <QPainter>

namespace {
constexpr PictureButton::Face ButtonStyle = PictureButton::Face::Key;
} // namespace

SequencerToolbar::SequencerToolbar(EditSession& session, CommandRegistry& commands, SequencerEditor& editor,
                                   QWidget* parent)
    : SequencerToolbarPane(parent), session_(session), commands_(commands), editor_(&editor)
{
    resize(1282, 20);
    addButton(0, "TEMPLATES", [this] { commands_.sequencerTemplateWindow(); });
    PictureButton* functions = addButton(1, "FUNCTIONS", nullptr);
    PictureButton* penModes = addButton(2, "DRAW MODE", [this] {
        const QPoint at = QCursor::pos();
        selectPenMode(at.x(), at.y());
    });
    // Keys 3 and 4 are made so that buttons_ is filled and buttonAt works for them, but they stay
    // hidden and have no command.
    for (int spare : {3, 4})
        addButton(spare, "", nullptr)->setVisible(false);

    givePopUpMenu(functions, {{QStringLiteral("Copy Sequencer"), [this] { copySequencer(); }},
                              {QStringLiteral("Paste Sequencer"), [this] { pasteSequencer(); }}});
    // This menu's marks are taken at construction; the menuAboutToShow connection below sets them
    // again from the tracks every time it opens.
    givePopUpMenu(penModes, penModeMenu());
    // The menu marks the tracks' pen mode.
    connect(penModes, &PictureButton::menuAboutToShow, this, [this, penModes] {
        const bool pen = penOn();
        penModes->setMenuCheck(0, !pen);
        penModes->setMenuCheck(1, pen);
    });
}

PictureButton* SequencerToolbar::addButton(int index, const char* caption, std::function<void()> command)
{
    auto* b = new PictureButton(this);
    // Keys are 94 wide at a 95-pixel pitch from x = 17. For example, index 2 (DRAW MODE) starts at
    // 207.
    b->setBounds(17 + 95 * index, 3, 94, 15);
    if (command)
        b->setUp(QString(), std::move(command), ButtonStyle);
    else
        b->setUp(QString(), ButtonStyle);
    b->setCaption(QString::fromLatin1(caption));
    buttons_[std::size_t(index)] = b;
    return b;
}

void SequencerToolbar::givePopUpMenu(PictureButton* button, CommandMenu items)
{
    connect(button, &PictureButton::opened, this, [button, items = std::move(items)] {
        // The lambda holds its own copy of the items, and this count check keeps later openings
        // from adding them again.
        if (button->menuItemCount() > 0)
            return; // items are added once
        for (const CommandMenuItem& item : items)
            button->addMenuItem(item);
    });
}

CommandMenu SequencerToolbar::penModeMenu()
{
    const bool pen = penOn();
    return {{QStringLiteral("Sliders"), [this] { drawWith(SeqTrack::PenMode::Sliders); }, !pen},
            {QStringLiteral("Pen"), [this] { drawWith(SeqTrack::PenMode::Pen); }, pen}};
}

PictureButton* SequencerToolbar::buttonAt(int index) const
{
    return index >= 0 && index < ButtonCount ? buttons_[std::size_t(index)] : nullptr;
}

void SequencerToolbar::copySequencer() { session_.buffer().copySequencer(session_.clipboards()); }

void SequencerToolbar::pasteSequencer()
{
    // Nothing happens when the sequencer clipboard is empty.
    if (const ProgramPtr clip = session_.clipboards().sequencer)
        session_.buffer().pasteSequencer(session_, clip.get(), false, true, true);
}

bool SequencerToolbar::penOn() const
{
    // Only track 0 is asked, because all tracks share the pen mode.
    return editor_ && editor_->trackCanvas(0)->penMode() == SeqTrack::PenMode::Pen;
}

void SequencerToolbar::drawWith(SeqTrack::PenMode mode)
{
    if (editor_)
        editor_->selectPenMode(mode);
}

void SequencerToolbar::selectPenMode(int x, int y)
{
    // A fresh menu is built on every call, so its marks show the current pen mode.
    CommandMenuPopUp::run(penModeMenu(), QPoint(x, y));
}

void SequencerToolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0f, 0x0f, 0x0f));
}
