#pragma once
#include "controls/CommandMenu.h"
#include "controls/ui/PressButton.h"

#include <QColor>
#include <QPixmap>

#include <functional>

class QPainter;

// The picture-drawn push button of the windows and panels. Its face (Face) is drawn from colours,
// as a framed picture or from the left and right key pieces (the faces hosts use), or not at
// all. A click runs the button's command; a button without one raises changed for its host. A
// button given menu items is a pop-up button: a press shows its menu, and the chosen item runs
// its own command.
class PictureButton : public PressButton {
    Q_OBJECT
public:
    // How the face is drawn: Flat, from the face colours with a frame that sinks while held;
    // Frame, a double frame around a picture (setFramedPicture); Key and TallKey, from the left
    // and right pieces of the panel's keys (16 and 18 pixels high); Blank, nothing.
    enum class Face { Flat, Frame, Key, TallKey, Blank };

    explicit PictureButton(QWidget* parent = nullptr);

    // Sets caption and face (a button without a command raises changed when clicked). The key
    // faces also get their fixed look. Does not repaint (hosts call it before the first paint).
    void setUp(const QString& caption, Face face);
    // Sets caption, command and face, as above: a click runs `command`.
    void setUp(const QString& caption, std::function<void()> command, Face face);
    // Whether a click runs a command (otherwise it raises changed).
    bool hasCommand() const { return bool(clickCommand_); }
    Face face() const { return face_; }
    QString caption() const { return captionText_; }
    virtual void setCaption(const QString& caption);
    // Caption placement: centred (0 at the left, otherwise centred), size in pixels, offsets.
    void setCaptionPlacement(int centred, int fontSize, int leftOffset, int topOffset);
    // The flat face's colours: ground, ground while held and caption.
    void setFaceColours(const QColor& back, const QColor& backHeld, const QColor& text);
    // The picture the frame face shows inside its frame, at its own size (none: nothing).
    void setFramedPicture(const QPixmap& picture);
    bool isOn() const { return on_; }
    virtual void setOn(bool value, const QColor& onBackColor, const QColor& onForeColor);
    // Whether the button is held down.
    bool isDown() const { return down_; }
    // A number the host keeps with the button.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    virtual void setBounds(int left, int top, int width, int height);
    // The click: runs the command, else raises changed.
    void click() override;
    // Appends an item to the pop-up menu (CommandMenuItem::separator() for a separator).
    void addMenuItem(CommandMenuItem item);
    // How many items the pop-up menu holds, separators included.
    int menuItemCount() const { return int(menu_.size()); }
    // Marks the item at `index` (from 0, separators counted) or clears its mark.
    void setMenuCheck(int index, bool checked);

signals:
    void opened();
    void changed();
    void menuAboutToShow(); // a pop-up button is pressed, before its menu is built

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    bool startPress(QPoint at) override;
    void setHeld(bool held) override;

    void paintButton(QPainter& g);
    // Shows the menu with its corner at the button's bottom-left corner (x, y: the press) and
    // runs the chosen item's command.
    void popUpMenu(int x, int y);

private:
    QColor upFrameColour_{0, 0, 0};
    QColor downFrameColour_{0, 0, 0};
    QColor backColour_{0, 0, 0};
    QColor backColourDown_{0, 0, 0};
    QColor backColourOn_{0, 0, 0};
    QColor textColour_{0, 0, 0};
    QColor textColourOn_{0, 0, 0};
    Face face_ = Face::Flat;
    QPixmap framedPicture_; // shown by the frame face
    int captionSize_ = 0; // caption size in pixels
    int leftOffset_ = 0;
    int topOffset_ = 0;
    int centred_ = 0; // 0 caption at the left, otherwise centred
    bool on_ = false;
    QString captionText_;
    bool down_ = false;
    CommandMenu menu_; // the pop-up menu's items
    int tag_ = 0;
    std::function<void()> clickCommand_; // what a click does, when set
};
