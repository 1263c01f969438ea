#pragma once
#include "GeneratorFixture.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "commands/ProgramCommands.h"
#include "generator/ui/GeneratorPaneContext.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <optional>
#include <tuple>
#include <vector>

// Answers every value menu of the test's session with a fixed tag (-1: dismissed); command menus
// are dismissed.
class AnsweringPresenter : public ProgramCommands::MenuPresenter {
public:
    AnsweringPresenter() { testCore().commands.setMenuPresenter(this); }
    ~AnsweringPresenter() override { testCore().commands.setMenuPresenter(nullptr); }
    int popUp(const ParameterMap::MenuItem&, std::optional<QPoint>) override
    {
        ++shown;
        return answer;
    }
    std::function<void()> choose(const CommandMenu&, std::optional<QPoint>) override { return {}; }
    int answer = -1;
    int shown = 0;
};

// A generator test with the edit path and an in-memory MIDI output on channel 5.
class GeneratorUiTest : public GeneratorTest {
protected:
    GeneratorUiTest()
    {
        testCore().midi.setChannel(4);
    }
    ~GeneratorUiTest() override { testCore().midi.setChannel(0); }

    // What the shell hands the generator's panes, from the test's session (its notices reach the
    // test's CoreNotice); "Add to Lib" files nothing.
    static GeneratorPaneContext paneContext()
    {
        Core& core = testCore();
        return {core.generator, core.editSession, core.commands, core.notices, core.doubleClick, core.parameters, {}};
    }

    // (channel, NRPN number, value) of every NRPN sent, in order; anything else is a failure.
    std::vector<std::tuple<int, int, int>> nrpnsSent()
    {
        midi.flush();
        const QList<QByteArray> m = midi.sent();
        std::vector<std::tuple<int, int, int>> out;
        for (qsizetype i = 0; i + 3 < m.size(); i += 4) {
            const int channel = quint8(m[i][0]) & 0x0F;
            EXPECT_EQ((std::array{int(m[i][1]), int(m[i + 1][1]), int(m[i + 2][1]), int(m[i + 3][1])}),
                      (std::array{99, 98, 6, 38}));
            out.emplace_back(channel, m[i][2] * 128 + m[i + 1][2], m[i + 2][2] * 128 + m[i + 3][2]);
        }
        EXPECT_EQ(m.size() % 4, 0);
        midi.clear();
        return out;
    }
    // The NRPN of program byte p with value v on the test's channel.
    static std::tuple<int, int, int> nrpn(int p, int v) { return {4, entry(p).description().nrpnNumber, v}; }

    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void wheel(QWidget* w, int angleY)
    {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    TestMidi midi;
};
