#pragma once
#include "controls/OwnedWindow.h"
#include <QWidget>

class QLabel;

// A small floating window with one centred line, which shows the program being written while
// a run of programs goes to the instrument. Its callers set the text, show it and close it.
// A single instance, made (and shown) on first reference, discarded when closed.
class WriteProgressWindow final : public QWidget {
public:
    // The window in `window`, made and shown centred on `parent` (which it then belongs to) when
    // there is none.
    static WriteProgressWindow* open(OwnedWindow<WriteProgressWindow>& window, QWidget* parent = nullptr);

    QLabel* textLabel() const { return textLabel_; }

private:
    friend class OwnedWindow<WriteProgressWindow>;
    explicit WriteProgressWindow(QWidget* parent = nullptr);

    QLabel* textLabel_;
};
