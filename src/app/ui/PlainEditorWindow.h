#pragma once
#include <QMainWindow>
#include <QTimer>

class QLabel;

// The main window until the full editor window takes its place: it shows the edit buffer's
// name and category, reaches the preferences, the about box and the quit command from its
// menus, asks the instrument for its edit buffer after the splash and on each later
// activation, and carries the splash panel.
class PlainEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlainEditorWindow(QWidget* parent = nullptr);

    // Shows the edit buffer's name and category again.
    void refresh();
    QString shownName() const;
    QString shownCategory() const;

    QTimer Timer1; // 100 ms, once: the edit-buffer request

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* name_ = nullptr;
    QLabel* category_ = nullptr;
    QTimer refresh_;
    bool notonstart_ = true;
};
