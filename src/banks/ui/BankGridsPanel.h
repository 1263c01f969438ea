#pragma once
#include <QWidget>

#include <array>

class CommandRegistry;
class EditSession;
class MidiSession;
class DoubleClick;
class QMimeData;
class ProgramGrid;
namespace platform {
class UserNotice;
}

// The bank grids panel: the eight banks side by side, one program grid per bank (bankGrid(0) to
// bankGrid(7): U1-U4, F1-F4), each row a program of that bank drawn from the bank image. A click
// selects the program on the instrument, a double click opens the parameter editor, a click on
// a row's category line re-categorises it, a contextual click selects its row without sending
// anything and opens that slot's command menu, and a row dragged with Shift, Alt or Control onto
// another row swaps the two slots. An all-banks data file dropped on the panel replaces U1-U4. The slots are those of the edit
// session's bank image; the double click runs the editor page command of the registry handed, the
// command menu its commands through its menu presenter; both ask and tell through notices.
class BankGridsPanel : public QWidget {
    Q_OBJECT
public:
    // `clicks`: the double-click test its grids share with the other grids.
    BankGridsPanel(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
                   QWidget* parent = nullptr);

    ProgramGrid* bankGrid(int bank) const;
    // A drop on the panel: its first all-banks data file (".vir2") replaces U1-U4 if it holds
    // four whole banks; nothing is sent and the play lists stay. The drop's other items are not
    // loaded, which the user is told.
    void dropData(const QMimeData* data);

    static constexpr int Banks = 8;
    static constexpr int GridTop = 20;
    static constexpr int GridWidth = 230;
    static constexpr int GridSpacing = 240;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::array<ProgramGrid*, Banks> grids_{};
    EditSession& session_;
    MidiSession& midi_; // where a chosen slot is selected on the instrument
    platform::UserNotice& notices_;
};
