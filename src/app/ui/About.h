#pragma once
#include "controls/SingleWindow.h"
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class PageOpener;
class QLabel;
class QrvBut;

// The about box: a borderless black window with the instrument's picture, the version, where
// to find support and updates (a link that opens that page), the credits scrolling without end
// in a small display, and "OK".
class About : public QWidget, public SingleWindow<About> {
    Q_OBJECT
public:
    // The one about box, created on first use; closing destroys it. Showing it again while it
    // is open only brings it to the front. `modal` blocks the other windows while it is open.
    // Its link opens its page with `pages`.
    static void showWindow(PageOpener& pages, bool modal);

    // The page the link opens and its text (the project's own page).
    static QUrl projectPage();
    static QString projectPageText();
    // The notice line at the bottom.
    static QString noticeText();

    QLabel* StaticText1 = nullptr;
    QLabel* URLCAP = nullptr;
    QrvBut* QrvBut1 = nullptr;
    QWidget* Credlab = nullptr;
    QLabel* StaticText2 = nullptr;
    QTimer TimerCr; // 120 ms, repeating while open

    QStringList NSS; // the credits
    int CR = 0;      // scroll offset of the credits
    QImage CreditPic;

    void TimerCr_Action();
    void URLCAP_MouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleWindow<About>;
    explicit About(PageOpener& pages);

    PageOpener& pages_;
};
