/*
 * Routes printable characters typed on a program list to the computer-keyboard piano and leaves
 * every other key to the list. install attaches an event filter, parented to the list, that
 * consumes a key press whenever playCharacter plays it.
 */
#include "banks/ui/ListPianoKeys.h"

#include "midisetup/ComputerKeyPiano.h"

#include <QKeyEvent>
#include <QWidget>

namespace ListPianoKeys {

bool playCharacter(MidiSession& midi, const QKeyEvent& key)
{
    const QString text = key.text();
    // Keys with no text, such as modifiers, and non-printing characters such as Return are left to
    // the list.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    ComputerKeyPiano::playKey(midi, text);
    return true;
}

namespace {

class CharacterFilter : public QObject {
public:
    CharacterFilter(QWidget* list, MidiSession& midi) : QObject(list), midi_(midi) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true consumes the press, so the list never sees a played character.
        if (event->type() == QEvent::KeyPress && playCharacter(midi_, *static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    MidiSession& midi_;
};

} // namespace

void install(QWidget* list, MidiSession& midi) { list->installEventFilter(new CharacterFilter(list, midi)); }

} // namespace ListPianoKeys
