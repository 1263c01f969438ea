#include "app/ui/PlainEditorWindow.h"

#include "app/CommandTargets.h"
#include "app/ui/AppShell.h"
#include "model/Declaration_Module.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

PlainEditorWindow::PlainEditorWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tavrin"));
    resize(640, 240);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    name_ = new QLabel(body);
    category_ = new QLabel(body);
    QFont big = name_->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    name_->setFont(big);
    name_->setObjectName(QStringLiteral("programName"));
    category_->setObjectName(QStringLiteral("programCategory"));
    for (QLabel* l : {name_, category_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        layout->addWidget(l);
    }
    setCentralWidget(body);

    // No application menu on this platform: Quit in File, Preferences in Edit, About in Help.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* quit = file->addAction(QStringLiteral("Quit"), this, [] { AppShell::requestQuit(); });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* prefs = edit->addAction(QStringLiteral("Preferences"), this, [] { AppShell::showPreferences(); });
    prefs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
    prefs->setMenuRole(QAction::PreferencesRole);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    QAction* about = help->addAction(QStringLiteral("About"), this, [] { AppShell::showAbout(false); });
    about->setMenuRole(QAction::AboutRole);

    Timer1.setInterval(100);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this,
            [] { CommandTargets::invoke(CommandTargets::Target::RequestEditBuffer); });

    // The edit buffer changes under received dumps and edits: follow it.
    refresh_.setInterval(250);
    connect(&refresh_, &QTimer::timeout, this, &PlainEditorWindow::refresh);
    refresh_.start();
    refresh();
}

void PlainEditorWindow::refresh()
{
    P2_program& program = Declaration_Module::EVL_EDIT();
    const QString name = QString::fromLatin1(program.Name()).trimmed();
    const QString category = program.Category();
    if (name_->text() != name)
        name_->setText(name);
    if (category_->text() != category)
        category_->setText(category);
}

QString PlainEditorWindow::shownName() const { return name_->text(); }
QString PlainEditorWindow::shownCategory() const { return category_->text(); }

bool PlainEditorWindow::event(QEvent* e)
{
    // The activation that follows opening asks nothing (the splash starts the first request);
    // every later one asks the instrument for its edit buffer.
    if (e->type() == QEvent::WindowActivate) {
        if (notonstart_)
            notonstart_ = false;
        else
            Timer1.start();
    }
    return QMainWindow::event(e);
}

void PlainEditorWindow::closeEvent(QCloseEvent* e)
{
    if (AppShell::quitting()) {
        e->accept();
        return;
    }
    // Closing the main window is a request to quit, asked first.
    e->ignore();
    AppShell::requestQuit();
}
