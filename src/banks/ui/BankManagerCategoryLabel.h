#pragma once
#include <QLabel>

// A label of the bank manager's category column that reports presses, the pointer passing and
// program drags dropped on it, each with the category it stands for.
class BankManagerCategoryLabel : public QLabel {
    Q_OBJECT
public:
    BankManagerCategoryLabel(int index, QWidget* parent);
    // The category the label stands for.
    int categoryIndex() const { return categoryIndex_; }

signals:
    void pressed(int index);
    void entered(int index);
    void left(int index);
    void dropped(int index, const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const int categoryIndex_;
};
