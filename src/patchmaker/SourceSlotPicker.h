#pragma once
#include "controls/ui/CanvasControl.h"
#include "model/BankSlotWatch.h"
#include "params/MenuItem.h"

#include <QImage>

class BankImage;
namespace ProgramCommands {
class MenuPresenter;
}

// Names one slot of the bank image as a source: shows its short label (U1 P1 .. F4 P99) and
// the name of the program stored there (repainted whenever that slot changes), chooses another
// slot from a menu of all eight banks or steps through the 792 slots with the wheel, and raises
// changed at every choice. The wheel over its rightmost 37 pixels switches the layer (A/B)
// instead. It keeps the parameter group of its host's row; it never changes program data and
// sends nothing.
class SourceSlotPicker : public CanvasControl {
    Q_OBJECT
public:
    // Offers the slots of `bankImage`; pops its bank menu up through menus.
    SourceSlotPicker(const BankImage& bankImage, ProgramCommands::MenuPresenter& menus, QWidget* parent = nullptr);

    static constexpr int LayerZone = 38; // the layer zone: x above width - 38
    static constexpr int LastBank = 7;
    static constexpr int LastProgram = 98;

    // The host's group (0: the whole voice).
    qint64 group() const { return group_; }
    void setGroup(qint64 group) { group_ = group; }
    // The slot named: bank 0-3 U1-U4, 4-7 F1-F4, program 0-98.
    qint64 slotBank() const { return slotBank_; }
    qint64 slotProgram() const { return slotProgram_; }
    // Chooses layer A (0) or B (any other) without raising changed; the wheel over the layer
    // zone switches it too.
    void setLayer(qint64 layer) { slotLayer_ = layer; }

    // Renders the control into its picture.
    void paintPicker();
    // Hook after painting and after a layer switch; draws nothing here.
    virtual void paintedHook() {}
    // The bank menu as data: eight submenus of 99 programs, tags bank * 100 + program.
    ParameterMap::MenuItem bankMenu() const;
    // Pops the bank menu up at the mouse and applies the choice.
    void popUpBankMenu();
    // Stores the slot, repaints and raises changed (every time).
    void selectSlot(qint64 bank, qint64 program);
    // Moves step slots across bank boundaries, stopping at U1 P1 and F4 P99.
    void stepSlots(qint64 step);
    QString slotText() const;
    QString layerText() const;
    // The wheel body, in notches (up positive): turning down steps forward. Always handled.
    bool turnWheel(int notches);
    // The name of the program in the slot (20 characters as stored); empty for a slot without a
    // usable program.
    QString slotName(qint64 bank, qint64 program) const;
    const QImage& picture() const { return picture_; }

signals:
    void changed();
    void entered();
    void left();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const BankImage& bankImage_;
    ProgramCommands::MenuPresenter& menus_;
    BankSlotWatch slotWatch_;
    QImage picture_;
    qint64 group_ = 0;
    qint64 slotBank_ = 0;
    qint64 slotProgram_ = 0;
    qint64 slotLayer_ = 0; // 0 A, else B
    qint64 pointerX_ = 0;  // last mouse position over the control
};
