#pragma once
#include "model/BankSlotWatch.h"

#include <QWidget>

#include <array>

class EditSession;
class MidiSession;
class DoubleClick;
class QLabel;
class PictureButton;
class ProgramGrid;
class CommandRegistry;
namespace platform {
class UserNotice;
}

// The category and bank browser: one program grid that lists either every program of one of
// the 26 categories (from all eight banks) or the 99 programs of one bank, chosen with a block
// of category buttons and a block of bank buttons; a status line names the list and counts its
// programs. A click on a row selects that program on the instrument, a contextual click selects
// its row without sending anything and opens that slot's command menu, a click on a row's
// category line re-categorises the program. The programs are those of the edit session's bank
// image; the command menu runs the registry's commands, pops up through its menu presenter and
// asks through notices.
class CategoryBankBrowser : public QWidget {
    Q_OBJECT
public:
    // `clicks`: the double-click test its grid shares with the other grids.
    CategoryBankBrowser(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
                QWidget* parent = nullptr);

    // The controls: the category buttons (0-25), the bank buttons (0-7), the status line and
    // the program grid.
    PictureButton* categoryButton(int category) const;
    PictureButton* bankButton(int bank) const;
    QLabel* statusLabel() const { return statusLabel_; }
    ProgramGrid* programGrid() const { return programGrid_; }

    // The button clicks: the category list of category i, the bank list of bank i.
    void showCategory(int i);
    void showBank(int i);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The slot of a grid row.
    int bankOf(int row) const;
    int programOf(int row) const;
    void showStatus(const QString& kind, const QString& caption);

    std::array<PictureButton*, 26> categoryButtons_{};
    std::array<PictureButton*, 8> bankButtons_{};
    QLabel* statusLabel_ = nullptr;
    ProgramGrid* programGrid_ = nullptr;
    EditSession& session_;
    MidiSession& midi_; // where a chosen slot is selected on the instrument
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    // The grid shows a changed slot as it is.
    BankSlotWatch slotWatch_;
};
