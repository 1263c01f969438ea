#pragma once
#include <QObject>

#include <QSet>

// Which computer keys are held at this moment, by the character their key types: an event
// filter on the whole application follows key presses and releases (auto-repeat left out). When
// the application loses the keyboard (another program comes to the front) no release would
// arrive, so every key then counts as let go.
class HeldKeys : public QObject {
    Q_OBJECT
public:
    explicit HeldKeys(QObject* parent = nullptr);
    ~HeldKeys() override;

    // Whether the key that types this character (letters in lower case, space 32) is held.
    bool isHeld(int code) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> held_;
};
