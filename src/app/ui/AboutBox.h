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

    // The caption above the link, the link to the project's page, and "OK".
    QLabel* supportCaption() const { return supportCaption_; }
    QLabel* pageLink() const { return pageLink_; }
    PictureButton* okButton() const { return okButton_; }
    // The credits' timer: 120 ms, repeating while open.
    QTimer& creditsTimer() { return creditsTimer_; }

    // The credits (Credits::creditLines from the start) and how far they have scrolled; the
    // credits display last drawn.
    const QStringList& creditLines() const { return creditLines_; }
    void setCreditLines(const QStringList& lines) { creditLines_ = lines; }
    int creditsOffset() const { return creditsOffset_; }
    void setCreditsOffset(int offset) { creditsOffset_ = offset; }
    const QImage& creditsPicture() const { return creditsPicture_; }

    // The credits' timer's handler: draws the credits at their offset and scrolls them on a
    // pixel, back to the start after the last line.
    void scrollCredits();
    void openProjectPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class OwnedWindow<AboutBox>;
    explicit AboutBox(PageOpener& pages);

    PageOpener& pages_;
    QLabel* supportCaption_ = nullptr;
    QLabel* pageLink_ = nullptr;
    PictureButton* okButton_ = nullptr;
    QWidget* creditsDisplay_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QTimer creditsTimer_;
    QStringList creditLines_;
    int creditsOffset_ = 0;
    QImage creditsPicture_;
};
