#pragma once
#include "controls/OwnedWindow.h"
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class PageOpener;
class QLabel;
class PictureButton;

// The about box: a borderless black window with the instrument's picture, the version, where
// to find support and updates (a link that opens that page), the credits scrolling without end
// in a small display, and "OK".
class AboutBox : public QWidget {
    Q_OBJECT
public:
    // Shows the session's one about box, made when there is none (made with the pages its link
    // opens); closing destroys it. Showing it again while it is open only brings it to the
    // front. `modal` blocks the other windows while it is open.
    static void showWindow(OwnedWindow<AboutBox>& box, bool modal);

    // The page the link opens and its text (the project's own page).
    static QUrl projectPage();
    static QString projectPageText();
    // The notice line at the bottom.
    static QString noticeText();

    QLabel* supportCaption = nullptr;
    QLabel* pageLink = nullptr;
    PictureButton* okButton = nullptr;
    QWidget* creditsDisplay = nullptr;
    QLabel* noticeLabel = nullptr;
    QTimer creditsTimer; // 120 ms, repeating while open

    QStringList creditLines; // the credits
    int creditsOffset = 0;      // scroll offset of the credits
    QImage creditsImage;

    void scrollCredits();
    void openProjectPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class OwnedWindow<AboutBox>;
    explicit AboutBox(PageOpener& pages);

    PageOpener& pages_;
};
