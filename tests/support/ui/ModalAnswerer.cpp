#include "ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QString plain(QString text)
{
    // "&OK" shows as "OK"; "&&" is a literal ampersand.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QList<QAbstractButton*> visibleButtons(QWidget* box)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(box))
            buttons.append(b);
    }
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(box, QPoint(0, 0)).x() < b->mapTo(box, QPoint(0, 0)).x();
    });
    return buttons;
}

QString describeBox(QWidget* box)
{
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisibleTo(box) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts.join(QLatin1Char('\n'));
}

QString describeMenu(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            items.append(QStringLiteral("-"));
        else
            items.append((a->isChecked() ? QStringLiteral("[x] ") : QString()) + plain(a->text()));
    }
    return items.join(QLatin1Char('\n'));
}

// The file-name field of Qt's own file dialog (the one offscreen, and wherever no native
// dialog is used).
QLineEdit* fileNameField(QFileDialog* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Puts `path` where the dialog reads the user's choice; returns the file the dialog should then
// report. The dialog's own selectFile() moves it to the folder of an absolute path, but writes
// the name into the field only while the field has no keyboard focus; the offscreen platform
// hands a shown dialog the focus later, through the event queue, so the focus may or may not be
// there yet. The field gets the name either way, as typing it would leave it.
QString putChosenFile(QFileDialog* dialog, QLineEdit* field, const QString& path)
{
    dialog->selectFile(path);
    const QString name = QFileInfo(path).isAbsolute() ? QFileInfo(path).fileName() : path;
    if (field->text() != name)
        field->setText(name);
    QString chosen = dialog->directory().absoluteFilePath(name);
    if (!dialog->defaultSuffix().isEmpty() && !name.contains(QLatin1Char('.')))
        chosen += QLatin1Char('.') + dialog->defaultSuffix();
    return QDir::cleanPath(chosen);
}

} // namespace

ModalAnswerer::ModalAnswerer(int watchdogMs, QObject* parent)
    : QObject(parent)
    , watchdogMs_(watchdogMs)
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start();
}

ModalAnswerer::~ModalAnswerer()
{
    timer_.stop();
}

void ModalAnswerer::clickButton(const QString& text)
{
    pending_.push_back({Kind::Modal, QStringLiteral("click \"%1\"").arg(text), [text](QWidget* box) {
                            for (QAbstractButton* b : visibleButtons(box)) {
                                if (b->isEnabled() && plain(b->text()) == plain(text)) {
                                    b->click();
                                    return true;
                                }
                            }
                            return false;
                        }});
}

void ModalAnswerer::pressKey(int key)
{
    pending_.push_back({Kind::Modal, QStringLiteral("key %1").arg(key), [key](QWidget* box) {
                            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
                            QTest::keyClick(target, static_cast<Qt::Key>(key));
                            return true;
                        }});
}

void ModalAnswerer::closeWindow()
{
    pending_.push_back({Kind::Modal, QStringLiteral("close"), [](QWidget* box) {
                            box->close();
                            return true;
                        }});
}

void ModalAnswerer::handleModal(std::function<void(QWidget*)> action)
{
    pending_.push_back({Kind::Modal, QStringLiteral("custom"), [action](QWidget* box) {
                            action(box);
                            return true;
                        }});
}

void ModalAnswerer::chooseFile(const QString& path, std::function<void(QFileDialog*)> look)
{
    auto chosen = std::make_shared<QString>();
    pending_.push_back(
        {Kind::Modal, QStringLiteral("choose the file \"%1\"").arg(path),
         [path, look, chosen](QWidget* box) {
             auto* dialog = qobject_cast<QFileDialog*>(box);
             QLineEdit* field = dialog ? fileNameField(dialog) : nullptr;
             if (!field)
                 return false;
             if (look)
                 look(dialog);
             *chosen = putChosenFile(dialog, field, path);
             return true;
         },
         [chosen](QWidget* box) {
             auto* dialog = static_cast<QFileDialog*>(box);
             QStringList reported = dialog->selectedFiles();
             for (QString& file : reported)
                 file = QDir::cleanPath(file);
             if (reported != QStringList{*chosen})
                 return QStringLiteral("the dialog reports [%1] as its choice, not \"%2\"")
                     .arg(reported.join(QStringLiteral(", ")), *chosen);
             // From the event loop, not from within this look: a box the accept shows in turn is
             // then seen and answered like any other.
             QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
             return QString();
         }});
}

void ModalAnswerer::chooseMenuItem(const QString& text)
{
    pending_.push_back({Kind::Menu, QStringLiteral("choose \"%1\"").arg(text), [text](QWidget* w) {
                            auto* menu = qobject_cast<QMenu*>(w);
                            if (!menu)
                                return false;
                            for (QAction* a : menu->actions()) {
                                if (!a->isSeparator() && a->isEnabled() && a->isVisible()
                                    && plain(a->text()) == plain(text)) {
                                    menu->setActiveAction(a);
                                    QTest::keyClick(menu, Qt::Key_Return);
                                    return true;
                                }
                            }
                            return false;
                        }});
}

void ModalAnswerer::dismissMenu()
{
    pending_.push_back({Kind::Menu, QStringLiteral("dismiss"), [](QWidget* w) {
                            QTest::keyClick(w, Qt::Key_Escape);
                            return true;
                        }});
}

void ModalAnswerer::poll()
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target = popup ? popup : QApplication::activeModalWidget();
    if (!target || !target->isVisible() || ownWindows_.contains(target)) {
        current_ = nullptr;
        return;
    }
    if (target != current_) {
        if (auto* menu = qobject_cast<QMenu*>(target); menu && !focusSettled(menu))
            return;
        current_ = target;
        // A box shown again later (the same object) counts as a new box.
        target->installEventFilter(this);
        currentSinceMs_ = nowMs();
        currentAnswered_ = false;
        finishing_ = {};
        if (auto* menu = qobject_cast<QMenu*>(target))
            answerMenu(menu);
        else
            answerModal(target);
        return;
    }
    tryFinishing(target);
    if (nowMs() - currentSinceMs_ > watchdogMs_) {
        if (finishing_.finish)
            forceClose(target, QStringLiteral("could not %1: %2").arg(finishing_.describe, finishingWaits_));
        else
            forceClose(target, currentAnswered_ ? QStringLiteral("still open after its answer")
                                                : QStringLiteral("left unanswered"));
    }
}

void ModalAnswerer::tryFinishing(QWidget* box)
{
    if (!finishing_.finish)
        return;
    finishingWaits_ = finishing_.finish(box);
    if (finishingWaits_.isEmpty())
        finishing_ = {};
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        if (watched == current_)
            current_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

bool ModalAnswerer::focusSettled(QMenu* menu)
{
    // The offscreen platform hands the keyboard focus to every window it shows, pop-up menus
    // included, and reports that later, through the event queue. Delivered while the menu is up,
    // the report is ignored, as a desktop's would be. Delivered after the menu closed, it names a
    // window that is gone and leaves the application with no active window: the window under the
    // menu turns inactive (the bank manager even disables its lists) at a moment that depends on
    // the machine's load. So a menu is answered only once its focus has arrived, or after a while
    // on a platform that never moves the focus to a menu.
    if (menu != waiting_) {
        waiting_ = menu;
        waitingSinceMs_ = nowMs();
    }
    return QGuiApplication::focusWindow() == menu->windowHandle() || nowMs() - waitingSinceMs_ > FocusWaitMs;
}

void ModalAnswerer::answerModal(QWidget* box)
{
    seen_.append(describeBox(box));
    lastButtons_.clear();
    for (QAbstractButton* b : visibleButtons(box))
        lastButtons_.append(b->text());
    lastBox_ = box;
    boxLooks_.append({seen_.last(), box->windowTitle(), lastButtons_});
    if (pending_.empty() || pending_.front().kind != Kind::Modal) {
        forceClose(box, QStringLiteral("a modal box showed with no answer queued for it: \"%1\"")
                            .arg(seen_.last()));
        return;
    }
    Answer answer = pending_.front();
    pending_.pop_front();
    currentAnswered_ = true;
    if (!answer.act(box)) {
        forceClose(box, QStringLiteral("could not %1 in the box \"%2\" (buttons: %3)")
                            .arg(answer.describe, seen_.last(), lastButtons_.join(QStringLiteral(", "))));
        return;
    }
    finishing_ = answer;
    tryFinishing(box);
}

void ModalAnswerer::answerMenu(QMenu* menu)
{
    seen_.append(describeMenu(menu));
    if (pending_.empty() || pending_.front().kind != Kind::Menu) {
        forceClose(menu, QStringLiteral("a pop-up menu showed with no answer queued for it"));
        return;
    }
    Answer answer = pending_.front();
    pending_.pop_front();
    currentAnswered_ = true;
    if (!answer.act(menu))
        forceClose(menu, QStringLiteral("could not %1 in the menu:\n%2").arg(answer.describe, seen_.last()));
}

void ModalAnswerer::forceClose(QWidget* w, const QString& why)
{
    ADD_FAILURE() << "ModalAnswerer: " << why.toStdString();
    current_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}
