#pragma once
#include <QWidget>

class QLabel;

// A small floating window with one centred line, which shows the program being written while
// a run of programs goes to the instrument. Its callers set the text, show it and close it.
// A single instance, created (and shown) on first reference, discarded when closed.
class MsgTr final : public QWidget {
public:
    // The window, created over parent on first reference.
    static MsgTr* instance(QWidget* parent = nullptr);
    static MsgTr* existing();

    QLabel* Stat() const { return stat_; }

private:
    explicit MsgTr(QWidget* parent);

    QLabel* stat_;
};
