#pragma once
#include "generator/BreedingTable.h"
#include "generator/ui/GeneratorPaneContext.h"
#include "params/ParameterMap.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class CommandRegistry;
class EditSession;
class LedSwitch;
class ListViewBar;
class PictureScrollBar;
class PictureButton;
class QTableWidget;
class QTableWidgetItem;

// The generation filters panel: protects program parameters from breeding and morphing, a whole
// parameter group at a time with a column of LED group switches, or one parameter at a time with
// the check boxes of a list of every row of the generator's table. It owns the generator object
// of the pane that hosts it (table()): the exclusions it shows are that generator's. "Reset All"
// includes everything again; "Add to Lib" and "Write" hand the edit buffer to the library (the
// pane context's addToLibrary) and to the write dialog.
class GenerationFilters : public QWidget {
    Q_OBJECT
public:
    explicit GenerationFilters(const GeneratorPaneContext& context, QWidget* parent = nullptr);
    ~GenerationFilters() override;

    // Switch indexes and the group each one switches.
    static const std::map<int, ParameterMap::ParamGroup>& switchGroups();

    // The generator object of the hosting pane, whose exclusions the panel shows.
    BreedingTable& table() { return table_; }
    const BreedingTable& table() const { return table_; }

    QTableWidget* rowList() const { return rowList_; }
    PictureScrollBar* rowListBar() const { return rowListBar_; } // the list's scroll bar, drawn as the panels' own
    const std::map<int, LedSwitch*>& groupSwitches() const { return groupSwitches_; } // indexes 0-25 and 100
    PictureButton* resetButton() const { return resetButton_; }
    PictureButton* addToLibraryButton() const { return addToLibraryButton_; }
    PictureButton* writeButton() const { return writeButton_; }

    void fitHeight(int height);
    // Group switch i of group g set to on: its stored state, and every row of the group
    // excluded (on) or included, with its check box.
    void setGroupExcluded(int index, int group, bool on);
    // Shows the exclusions and switch states held by table() (after a settings file was read).
    void showSettings();
    // The user's check box of a row (column 1) changed.
    void rowCheckChanged(int row, int column);
    // A click on a row's number or description toggles its exclusion (no Changed).
    void rowCellClicked(int row, int column);
    void resetAll();
    void groupSwitchClicked(int index);
    // The check box of a row as shown.
    bool rowChecked(int row) const;

signals:
    void opened();
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillRowList();
    void setRowChecked(int row, bool on);
    QString switchCaption(int index) const;

    BreedingTable table_;
    QTableWidget* rowList_ = nullptr;
    PictureScrollBar* rowListBar_ = nullptr;
    std::map<int, LedSwitch*> groupSwitches_;
    PictureButton* resetButton_ = nullptr;
    PictureButton* addToLibraryButton_ = nullptr;
    PictureButton* writeButton_ = nullptr;
    std::unique_ptr<ListViewBar> listBar_; // binds rowListBar_ to rowList_
    EditSession& session_;
    CommandRegistry& commands_;
    // Where "Add to Lib" hands the edit buffer; nothing happens while it is empty.
    std::function<void(const Program& program)> addToLibrary_;
};
