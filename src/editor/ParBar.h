#pragma once
#include <QWidget>

#include <array>

class QrvBut;
class HorScrollClass;

// The page bar along the bottom of the editor's header: "BANKS", five page buttons and a
// scroller that chooses any of the editor pages 0 to 7. Each button carries a command code that
// the command dispatcher routes (1000 + page, 99 banks, 776 last changed), so the bar itself
// knows nothing about pages; the scroller clicks the button of the chosen page.
class ParBar : public QWidget {
    Q_OBJECT
public:
    explicit ParBar(QWidget* parent = nullptr);

    std::array<QrvBut*, 8> BUT{}; // page buttons, index = page
    QrvBut* BUTB = nullptr;       // "BANKS"
    QrvBut* BUTA = nullptr;       // "CHANGED" (lies outside the visible strip)
    HorScrollClass* HorScr = nullptr;

    static constexpr int ScrollerLeft = 574;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void HorScr_Changed();
};
