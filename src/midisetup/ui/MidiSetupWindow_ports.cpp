#include "midisetup/ui/MidiSetupWindow.h"

#include "controls/ui/CellColourDelegate.h"
#include "controls/PanelLook.h"
#include "controls/ui/SetupLedSwitch.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "platform/MidiClient.h"
#include "midi/MidiSession.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace {

using Port = PortChoice::Port;

constexpr int PortRowHeight = 22;

int listedCount(qsizetype offered) { return int(std::min<qsizetype>(offered, MidiTraffic::PortNameBound)); }

} // namespace

// --- port lists ---

QTreeWidget* MidiSetupWindow::makeList()
{
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFocusPolicy(Qt::NoFocus);
    // The number column, and the name column over the rest of the list, so a row never reaches
    // beyond the list: a clicked name would otherwise scroll the row across (the list shows its
    // current cell whole) and its number out of sight, with no bar to bring it back.
    list->setColumnWidth(0, 20);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setFont(PanelLook::font(QStringLiteral("System"), 12));
    // Rows 22 pixels high: the 12-pixel text stands whole in each.
    list->setStyleSheet(QStringLiteral("QTreeWidget { background: #000000; color: #CDE2FC; }"
                                       " QTreeWidget::item { height: %1px; padding: 0px; }")
                            .arg(PortRowHeight));
    // The selected row in black on the list's own highlight, every other row light blue.
    list->setItemDelegate(new CellColourDelegate(
        [](int, int, bool selected) { return selected ? QColor(0x00, 0x00, 0x00) : QColor(0xCD, 0xE2, 0xFC); }, list));
    list->resize(270, 100);
    return list;
}

void MidiSetupWindow::buildPortLists()
{
    if (inputList_)
        return;
    inputList_ = makeList();
    outputList_ = makeList();
    keyboardList_ = makeList();
    // Stacked where they stand among the window's controls, below the switches.
    for (QTreeWidget* list : {inputList_, outputList_, keyboardList_})
        list->stackUnder(keyboardSwitch_);
    connect(inputList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::inputChosen);
    connect(outputList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::outputChosen);
    connect(keyboardList_, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::keyboardChosen);
    fillLists();
    showView(view_);
}

int MidiSetupWindow::selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void MidiSetupWindow::selectRow(QTreeWidget* list, int row)
{
    if (row < 0 || row >= list->topLevelItemCount()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(list->topLevelItem(row)); // the one selected row, shown
    list->scrollToItem(list->topLevelItem(row));
}

void MidiSetupWindow::fillList(QTreeWidget* list, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i + 1), names[i]}));
}

void MidiSetupWindow::fillLists()
{
    if (!inputList_)
        return;
    // The refill's own selections start no port change.
    const QSignalBlocker quietKeyboard(keyboardList_), quietInput(inputList_), quietOutput(outputList_);
    keyboardList_->clear();
    inputList_->clear();
    outputList_->clear();
    fillList(keyboardList_, listed_.inputs);
    fillList(inputList_, listed_.inputs);
    fillList(outputList_, listed_.outputs);
    selectRow(inputList_, listed_.inputRow);
    selectRow(outputList_, listed_.outputRow);
    selectRow(keyboardList_, listed_.keyboardRow);
}

void MidiSetupWindow::showPorts()
{
    PortChoice& ports = midi_.ports();
    MidiPorts::listEndpoints(midi_);
    // Each choice is found again by the name of the endpoint it is connected to, wherever that
    // endpoint now stands in the list; a vanished one leaves no row selected (and its port as
    // it is) until the user picks a row. The controller port, when off, keeps its last row
    // offered for switching it on again.
    const auto findAgain = [&ports](Port port) { ports.setNumber(port, ports.rowOfName(port)); };
    findAgain(Port::Instrument);
    findAgain(Port::Output);
    if (!ports.name(Port::Keyboard).isEmpty())
        findAgain(Port::Keyboard);
    // The names listed are those after the leading entry, as many as counted.
    const auto listedNames = [&ports](Port port) { return ports.names(port).mid(1, std::max(ports.count(port), 0)); };
    listed_ = {listedNames(Port::Instrument), listedNames(Port::Output), ports.number(Port::Instrument),
               ports.number(Port::Output), ports.number(Port::Keyboard)};
    fillLists();
    keyboardSwitch_->setOn(keyboardPortInUse());
    if (midi_.client().waitingForService()) {
        showServiceWaiting(); // a poll would reach nobody yet
        return;
    }
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

bool MidiSetupWindow::keyboardPortInUse() const
{
    const PortChoice& ports = midi_.ports();
    return !ports.name(Port::Keyboard).isEmpty() && ports.number(Port::Keyboard) >= 0;
}

bool MidiSetupWindow::portListsChanged() const
{
    auto& backend = midi_.client().backend();
    return listedCount(backend.destinations().size()) != midi_.ports().count(Port::Output)
        || listedCount(backend.sources().size()) != midi_.ports().count(Port::Instrument);
}

void MidiSetupWindow::switchKeyboardOff()
{
    MidiPorts::disconnectKeyboardInput(midi_);
    midi_.ports().setName(Port::Keyboard, QString());
    MidiSettingsFile::saveIfChanged(midi_, notices_);
}

void MidiSetupWindow::applyKeyboardSwitch(int row)
{
    if (keyboardSwitch_->isOn()) {
        midi_.ports().setNumber(Port::Keyboard, row);
        MidiPorts::connectKeyboardInput(midi_, notices_);
    } else {
        switchKeyboardOff();
    }
}

void MidiSetupWindow::inputChosen()
{
    const int row = selectedRow(inputList_);
    if (row < 0)
        return;
    midi_.ports().setNumber(Port::Instrument, row);
    // The controller keyboard never shares the instrument's input.
    if (selectedRow(keyboardList_) == row && keyboardSwitch_->isOn()) {
        keyboardSwitch_->setOn(false);
        switchKeyboardOff();
    }
    MidiPorts::connectInstrumentInput(midi_, notices_);
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

void MidiSetupWindow::outputChosen()
{
    const int row = selectedRow(outputList_);
    if (row < 0)
        return;
    midi_.ports().setNumber(Port::Output, row);
    MidiPorts::connectOutputPort(midi_, notices_);
    MidiTraffic::sendDeviceInquiry(midi_, session_);
}

void MidiSetupWindow::keyboardChosen()
{
    const int row = selectedRow(keyboardList_);
    if (row < 0 || row == selectedRow(inputList_))
        return;
    applyKeyboardSwitch(row);
}
