#pragma once
#include "ui/ModalAnswerer.h"
#include "TestMidi.h"
#include "app/ModuleNew.h"
#include "app/Pref_Module.h"
#include "editor/CC_Slider_Module.h"
#include "editor/panels/Group_Class.h"
#include "editor/panels/PanelView.h"
#include "midi/Declarations.h"
#include "midi/VUD_Zip.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditorView.h"
#include "model/Extra_FunctionsModule.h"
#include "model/PROG_Lib_Module.h"
#include "model/Program_Module.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// What every panel test starts from: the parameter map built, the controls drawing themselves,
// a fresh edit buffer and clipboards, an in-memory MIDI output, and the program model showing
// what it shows through `view`.
class PanelsBase : public ::testing::Test {
protected:
    PanelsBase()
    {
        Declaration_Module::resetForTests();
        Program_Module::resetForTests();
        PROG_Lib_Module::resetForTests();
        Extra_FunctionsModule::resetForTests();
        ModuleNew::resetForTests();
        CC_Slider_Module::resetForTests();
        Pref_Module::resetForTests();
        Vir2Module::resetForTests();
        Vir2Module::Load_P2_Parameters();
        ParamControl::install();
        Declarations::GONOT = false;
    }
    ~PanelsBase() override
    {
        EditorView::install(nullptr);
        CC_Slider_Module::resetForTests();
        Vir2Module::resetForTests();
    }

    static QrvVirCont& entry(int offset) { return *Vir2Module::ParV(offset); }
    static P2_program& edit() { return Declaration_Module::EVL_EDIT(); }

    // A value as the instrument or a loaded program gives it: stored and shown, nothing sent.
    static void receive(int offset, int value)
    {
        Declarations::EchoGuard guard;
        edit().SetParamChange(offset, value);
    }

    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }
    void clearSent()
    {
        midi.flush();
        midi.clear();
    }

    // The four controller messages of one NRPN on the global channel.
    static QList<QByteArray> nrpn(int number, int value)
    {
        const char status = char(0xB0 + Key_Piano_Module::MIDI_CH);
        auto cc = [status](int c, int v) { return QByteArray{} + status + char(c) + char(v); };
        return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
    }

    // --- mouse ---
    static void press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w, button, {}, at);
    }
    static void release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(w, button, {}, at);
    }
    static void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        press(w, at, button);
        release(w, at, button);
    }
    // A pointer move with the button held (a drag step).
    static void drag(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // The pointer comes to rest over `at` and the wheel turns one step down (+1) or up (-1).
    static void wheel(QWidget* w, QPoint at, int stepsDown)
    {
        QTest::mouseMove(w, at);
        const QPoint angle(0, -120 * stepsDown);
        QWheelEvent event(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }
    // The middle of an entry's rectangle on a panel.
    static QPoint centreOf(int offset)
    {
        const QrvVirCont& e = entry(offset);
        return {e.Left + e.Width / 2, e.Top + e.Height / 2};
    }

    // --- pictures ---
    static QString pictureFolder()
    {
        const QString dir = QDir::current().absoluteFilePath(QStringLiteral("panels_pictures"));
        QDir().mkpath(dir);
        return dir;
    }
    static void savePicture(QWidget* w, const QString& name)
    {
        w->grab().save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // A piece of a panel's picture, in plain 32-bit colour.
    static QImage pieceOf(const Group_Class& panel, QRect r)
    {
        return panel.BackG.copy(r).convertToFormat(QImage::Format_ARGB32);
    }
    static QRgb pixelOf(const Group_Class& panel, int x, int y)
    {
        return panel.BackG.pixel(x, y) | 0xff000000u;
    }

    TestMidi midi;
};

// The 21 group panels on a host window, opened, shown and known to the program model: what the
// edit strip builds, without the strip.
class GroupPanels : public PanelsBase {
protected:
    GroupPanels()
    {
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1400, 700);
        for (int i = 1; i <= PanelView::LastPanel; ++i) {
            auto* p = new Group_Class(i, host.get());
            p->Event_Open();
            view.setPanel(i, p);
        }
        EditorView::install(&view);
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    ~GroupPanels() override { EditorView::install(nullptr); }

    Group_Class* panel(int i) const { return view.ParGroupA(i); }
    // Shows panel i alone at the host's top-left corner (the others hidden).
    Group_Class* only(int i)
    {
        for (int k = 1; k <= PanelView::LastPanel; ++k)
            panel(k)->HideMe();
        Group_Class* p = panel(i);
        p->setPosition(0, 0);
        p->ShowMe();
        p->raise();
        return p;
    }

    std::unique_ptr<QWidget> host;
    PanelView view;
};
