#pragma once
#include "controls/ui/PressButton.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include <functional>

class QPainter;

// The picture-drawn push button of the windows and panels. Its face is drawn from colours
// (style 0), from the picture facePicture (style 9) or from the left and right key pieces (styles 201
// and 202, the ones hosts use); any other style paints nothing. A click runs the button's
// command; a button without one raises changed for its host. A button given menu items is a
// pop-up button: a press shows its menu and reports the chosen item.
class PictureButton : public PressButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // --- properties, read and written by hosts ---
    QPixmap facePicture;          // style 9
    QColor upFrameColour{0, 0, 0};
    QColor downFrameColour{0, 0, 0};
    QColor backColour{0, 0, 0};
    QColor backColourDown{0, 0, 0};
    QColor backColourOn{0, 0, 0};
    QColor textColour{0, 0, 0};
    QColor textColourOn{0, 0, 0};
    int faceStyle = 0;
    int captionSize = 0;       // caption size in pixels
    int leftOffset = 0;
    int topOffset = 0;
    int centred = 0;       // 0 caption at the left, otherwise centred
    bool on = false;
    QString captionText;
    bool down = false;
    QStringList menuItems{QString()}; // item n (from 1) at index n
    int menuItemCount = 0;
    QList<bool> menuChecks{false};    // item n at index n - 1
    int tag = 0;
    int arrayIndex = -1;         // index in the host's control array; -1 outside one
    std::function<void()> clickCommand; // what a click does, when set

    // Sets caption and style (a button without a command raises changed when clicked). Styles
    // 201 and 202 also get their fixed look. Does not repaint (hosts call it before the first
    // paint).
    void setUp(const QString& caption, int style);
    // Sets caption, command and style, as above: a click runs `command`.
    void setUp(const QString& caption, std::function<void()> command, int style);
    virtual void setCaption(const QString& caption);
    void setCaptionPlacement(int justific, int fontSize, int leftOffset, int topOffset);
    virtual void setOn(bool value, const QColor& onBackColor, const QColor& onForeColor);
    virtual void setBounds(int left, int top, int width, int height);
    // The click: runs the command, else raises changed.
    void click() override;
    // Appends a menu item ("-" shows a separator but still counts). `flag` is not used.
    virtual void addMenuItem(const QString& text, bool mark, bool flag);

signals:
    void opened();
    void changed();
    void menuAboutToShow();       // a pop-up button is pressed, before its menu is built
    void menuChosen(int index); // the chosen item, counting from 0

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    bool startPress(QPoint at) override;
    void setHeld(bool held) override;

    void paintButton(QPainter& g);
    // Shows the menu with its corner at the button's bottom-left corner (x, y: the press).
    void popUpMenu(int x, int y);
};
