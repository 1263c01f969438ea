#include "editor/PageBar.h"

#include "controls/ui/PageBarScrollBar.h"
#include "controls/ui/PictureButton.h"

#include <QResizeEvent>

namespace {

constexpr int ButtonWidth = 94;
constexpr int BarHeight = 15;
constexpr PictureButton::Face PageButtonStyle = PictureButton::Face::Key;

PictureButton* makeButton(QWidget* parent, int left, int top)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, ButtonWidth, BarHeight);
    return b;
}

} // namespace

PageBar::PageBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(1282, BarHeight);
    // Creation order as the bar is laid out; buttons with a negative top lie above the strip's
    // visible area and can be neither seen nor clicked (pages 2, 6 and 7 are reached through
    // the scroller, "CHANGED" by nothing).
    pageButtons_[0] = makeButton(this, 99, 0);
    pageButtons_[1] = makeButton(this, 194, 0);
    pageButtons_[2] = makeButton(this, 300, -27);
    pageButtons_[4] = makeButton(this, 384, 0);
    pageButtons_[5] = makeButton(this, 479, 0);
    pageButtons_[6] = makeButton(this, 577, -20);
    pageButtons_[7] = makeButton(this, 767, -20);
    banksButton_ = makeButton(this, 4, 0);
    changedButton_ = makeButton(this, 862, -20);
    pageButtons_[3] = makeButton(this, 289, 0);
    scroller_ = new PageBarScrollBar(this);
    scroller_->setGeometry(ScrollerLeft, 0, 301, BarHeight);
    scroller_->setOrientation(Qt::Horizontal);
    scroller_->setMaximum(7);
    scroller_->setLargeStep(2);
    connect(scroller_, &PageBarScrollBar::changed, this, &PageBar::scrollerMoved);

    // The bar's open event: captions and what each button does.
    for (int i = 0; i < 8; ++i)
        pageButtons_[i]->setUp(QString(), [this, i] { run(actions_.showPage, i); }, PageButtonStyle);
    pageButtons_[0]->setCaption(QStringLiteral("OSCILLATORS"));
    pageButtons_[1]->setCaption(QStringLiteral("FILTERS"));
    pageButtons_[3]->setCaption(QStringLiteral("DELAY / LFO"));
    pageButtons_[4]->setCaption(QStringLiteral("MODULATION"));
    pageButtons_[5]->setCaption(QStringLiteral("SEQUENCER"));
    pageButtons_[6]->setCaption(QString());
    pageButtons_[7]->setCaption(QString());
    banksButton_->setUp(QStringLiteral("BANKS"), [this] { run(actions_.showBanks); }, PageButtonStyle);
    changedButton_->setUp(QStringLiteral("CHANGED"), [this] { run(actions_.showLastChanged); }, PageButtonStyle);
}

void PageBar::setActions(Actions actions) { actions_ = std::move(actions); }

void PageBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int l = scroller_->x();
    if (w - l > 16)
        scroller_->resize(w - l, scroller_->height());
}

void PageBar::scrollerMoved()
{
    // Another pane is up: back to the parameter editor before the page is chosen.
    run(actions_.showEditor);
    const int v = scroller_->value();
    if (v >= 0 && v < int(pageButtons_.size()))
        pageButtons_[v]->click();
}
