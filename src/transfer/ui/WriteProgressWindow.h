#pragma once
#include "controls/SingleWindow.h"
#include <QWidget>

class QLabel;

// A small floating window with one centred line, which shows the program being written while
// a run of programs goes to the instrument. Its callers set the text, show it and close it.
// A single instance, created (and shown) on first reference, discarded when closed.
class WriteProgressWindow final : public QWidget, public SingleWindow<WriteProgressWindow> {
public:
    // The window, created over parent on first reference.
    // The window, made and shown centred on `parent` when there is none.
    static WriteProgressWindow* instance(QWidget* parent = nullptr);

    QLabel* textLabel() const { return textLabel_; }

private:
    friend class SingleWindow<WriteProgressWindow>;
    explicit WriteProgressWindow(QWidget* parent = nullptr);

    QLabel* textLabel_;
};
