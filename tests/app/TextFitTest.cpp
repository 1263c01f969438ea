#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "WholeAppFixture.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "banks/PhantomBanks.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/QuestionBox.h"
#include "controls/ui/PaneScroll.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/EditorWindow.h"
#include "editor/DisplayModes.h"
#include "generator/ui/GeneticsPane.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/OsUpdateWindow.h"
#include "transfer/ui/WriteProgressWindow.h"
#include "transfer/ui/BankLoaderWindow.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "midi/MidiSession.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <functional>

namespace {


bool isScrolledPane(const QWidget* w)
{
    const auto* area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}

// A pane of the main window whose scroll bar shows: what lies beyond its edges is scrolled away.
bool scrollsAcross(const QWidget* w)
{
    const PaneScroll* scroll = w->findChild<PaneScroll*>(QString(), Qt::FindDirectChildrenOnly);
    return scroll && scroll->bar()->isVisibleTo(w);
}

// The part of a widget its parents show, in the widget's coordinates; `toWindow` false stops at
// the list or scrolled pane it lies in, where what lies outside is scrolled away, not cut.
QRect seenPart(const QWidget* w, bool toWindow)
{
    QRect seen = w->rect();
    for (const QWidget* up = w; !up->isWindow(); up = up->parentWidget()) {
        const QWidget* parent = up->parentWidget();
        if (!toWindow && (isScrolledPane(up) || scrollsAcross(parent)))
            break;
        seen &= QRect(parent->mapTo(w->window(), QPoint(0, 0)) - w->mapTo(w->window(), QPoint(0, 0)), parent->size());
    }
    return seen;
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("picture");
    QString path;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        path.prepend(QString::fromLatin1(w->metaObject()->className())
                     + (w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty()
                            ? QString()
                            : QStringLiteral("(%1)").arg(w->objectName()))
                     + QStringLiteral("/"));
    return path;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const DrawnText& t)
{
    return QStringLiteral("%1 \"%2\" (%3 %4px)").arg(nameOf(t.widget), t.text, t.font.family()).arg(QFontInfo(t.font).pixelSize());
}

// What does not fit among texts drawn in one space (a window or a picture): a text partly
// outside the room it is drawn in, a text shortened with an ellipsis, texts on or touching each
// other. A text wholly outside its room is not shown at all, by design. `seen` is the part of
// each text's room that is seen, for the meeting of texts.
QStringList misfits(const QList<DrawnText>& texts, const QList<QRectF>& seen)
{
    QStringList out;
    QList<int> shown;
    for (int i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        if (!t.ink.intersects(t.room))
            continue;
        // A cut of less than a pixel is the edge of a letter's shading.
        if (!t.room.adjusted(-1, -1, 1, 1).contains(t.ink))
            out << QStringLiteral("%1 cut: ink %2 in %3").arg(describe(t), describe(t.ink), describe(t.room));
        // A path has no length of its own: a list column may shorten it.
        if (t.text.contains(QChar(0x2026)) && !t.text.contains(QLatin1Char('/')))
            out << QStringLiteral("%1 shortened").arg(describe(t));
        if (t.ink.intersects(seen[i]))
            shown << i;
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            const DrawnText& a = texts[shown[i]];
            const DrawnText& b = texts[shown[j]];
            const QRectF inkA = a.ink & seen[shown[i]];
            const QRectF inkB = b.ink & seen[shown[j]];
            if (!inkA.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(inkB))
                continue;
            if (a.widget == b.widget && a.text == b.text)
                continue; // a text and its shadow
            const bool oneLine = a.widget == b.widget && qAbs(a.baseline.y() - b.baseline.y()) < 0.5
                                 && (inkA & inkB).width() <= 1;
            if (!oneLine) // pieces of one line (a marked letter) join
                out << QStringLiteral("%1 meets %2").arg(describe(a), describe(b));
        }
    return out;
}

// Every text a window draws, in the window's coordinates; and every control that reaches beyond
// the side of the part of the window that shows it, where no scroll bar tells that more lies
// there.
QStringList misfitsIn(QWidget* window)
{
    QStringList cut;
    QList<DrawnText> texts;
    QList<QRectF> seen;
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w))
            continue;
        const QPointF at = w->mapTo(window, QPoint(0, 0));
        const QRectF scrolling = seenPart(w, false);
        if (!scrolling.isEmpty() && scrolling.width() < w->width())
            cut << QStringLiteral("%1 cut off at the side: %2 of its %3 pixels show")
                       .arg(nameOf(w))
                       .arg(scrolling.width())
                       .arg(w->width());
        for (DrawnText t : textsDrawnBy(w)) {
            t.room &= scrolling;
            if (isScrolledPane(w)) // rows run on above and below a list's edges
                t.room.setTop(-1e6), t.room.setBottom(1e6);
            t.room.translate(at);
            t.ink.translate(at);
            t.baseline += at;
            seen << (t.room & QRectF(seenPart(w, true)).translated(at));
            texts << t;
        }
    }
    return cut + misfits(texts, seen);
}

QStringList misfitsIn(const PictureTexts& pictures)
{
    QStringList out;
    for (const QList<DrawnText>& texts : pictures.pictures()) {
        QList<QRectF> seen;
        for (const DrawnText& t : texts)
            seen << t.room;
        out += misfits(texts, seen);
    }
    out.removeDuplicates();
    return out;
}

// A name of the full 20 characters, of wide capitals, as the instrument's names often are.
const QString LongName = QStringLiteral("WARM ANALOG BRASS 20");

ProgramPtr longNamed()
{
    auto p = std::make_shared<Program>();
    p->initialise();
    p->setName(LongName);
    return p;
}

class TextFitTest : public ShellTest {
protected:
    TextFitTest()
    {
        // A desktop whose own font is larger than the windows are laid out for.
        QFont desktop = QApplication::font();
        desktop.setPointSize(11);
        QApplication::setFont(desktop);

        window = startShell();
        // Every list full of names as long as a name can be: the banks, a phantom bank (from its
        // file), the library, the snapshots and the edit buffer.
        for (int bank = 0; bank < 8; ++bank)
            for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot)
                testCore().editSession.bankImage().setSlot(bank, slot, longNamed());
        for (int slot = 0; slot < PhantomBanks::Slots; ++slot)
            testPhantoms().setProgram(0, slot, longNamed());
        const QString phantomFile = QDir(platform::appFolder()).filePath(QStringLiteral("long.p_2b"));
        writeFile(phantomFile, testPhantoms().rowFileData(0));
        writeFile(appPath(QString::fromLatin1(PhantomBanks::PathListFileName)), phantomFile.toUtf8() + '\n');
        for (int category = 0; category < 26; ++category)
            testLibrary().add(*longNamed(), category);
        testCore().snapshots.add(*longNamed());
        testCore().editSession.buffer().setName(LongName);
        testCore().editSession.buffer().showAsStored(testCore().editSession);
    }
    ~TextFitTest() override { PanelLook::useApplicationFont(); }

    void look(const QString& name, QWidget* w)
    {
        ASSERT_TRUE(w) << qPrintable(name);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << qPrintable(name);
        QCoreApplication::processEvents();
        const QString shots = qEnvironmentVariable("FIT_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            w->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        const QStringList misfits = misfitsIn(w) + misfitsIn(pictures);
        pictures.clear();
        EXPECT_TRUE(misfits.isEmpty()) << qPrintable(name) << ":\n  " << qPrintable(misfits.join(QStringLiteral("\n  ")));
    }

    PictureTexts pictures;
    EditorWindow* window = nullptr;
};

// A window of the table: how it is opened, and whether it runs modal (then it is looked at
// while it waits for its answer, and closed).
struct Row {
    QString name;
    std::function<QWidget*(EditorWindow*)> open;
    bool modal = false;
};

QWidget* frontWindow(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className))
            return w;
    return nullptr;
}

// Every window and pane, as a user opens them: each text whole in its box, none on another, and
// no pane cut off at the window's side without a scroll bar that says more lies there.
TEST_F(TextFitTest, EveryTextFitsItsBoxAndNoPaneIsCutOff)
{
    const auto page = [](int p) {
        return [p](EditorWindow* x) -> QWidget* {
            testCore().commands.editorPage(p);
            return x;
        };
    };
    const auto pane = [](CommandTargets::DisplayMode mode) {
        return [mode](EditorWindow* x) -> QWidget* {
            DisplayModes::switchDisplayMode(*x, mode);
            return x;
        };
    };
    // The window of class cls in front after open() ran.
    const auto opened = [](std::function<void()> open, const char* cls) {
        return [open, cls](EditorWindow*) -> QWidget* {
            open();
            return frontWindow(cls);
        };
    };
    const auto target = [opened](CommandRegistry::Route<void()> CommandRegistry::*route, const char* cls) {
        return opened([route] { (testCore().commands.*route)(); }, cls);
    };
    const std::vector<Row> rows = {
        {"editor page 0", page(0)},
        {"editor page 1", page(1)},
        {"editor page 2", page(2)},
        {"editor page 3", page(3)},
        {"editor page 4", page(4)},
        {"editor page 5", page(5)},
        {"editor banks", pane(DisplayModes::BankMode)},
        {"editor morpher", pane(DisplayModes::MorpherMode)},
        {"editor genetics", [](EditorWindow* x) -> QWidget* {
             DisplayModes::switchDisplayMode(*x, DisplayModes::GeneratorMode);
             auto* g = dynamic_cast<GeneticsPane*>(x->builtGeneratorPane());
             EXPECT_NE(g, nullptr);
             if (g) { // offspring of two long-named parents, and one of them kept at the top
                 g->motherGrid()->model().setSelectedRow(0);
                 g->fatherGrid()->model().setSelectedRow(1);
                 g->breed(BreedingTable::Mode::Mix);
                 g->addToTopOffspring(*longNamed());
             }
             return x;
         }},
        {"bank manager", target(&CommandRegistry::bankManager, "BankManagerWindow")},
        {"phantom banks", target(&CommandRegistry::phantomBanks, "PhantomBankWindow")},
        {"snapshots", target(&CommandRegistry::snapshotWindow, "SnapshotWindow")},
        {"midi setup", target(&CommandRegistry::midiSetup, "MidiSetupWindow")},
        {"global settings", target(&CommandRegistry::globalSettings, "GlobalSettingsWindow")},
        {"global settings, a change not sent", [](EditorWindow*) -> QWidget* {
             GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
             w->choiceChanged(6, 1); // its status line tells what was not sent
             return w;
         }},
        {"sequencer templates", target(&CommandRegistry::sequencerTemplateWindow, "SequencerTemplateWindow")},
        {"filter templates", target(&CommandRegistry::filterTemplateWindow, "FilterTemplateWindow")},
        {"patch maker", target(&CommandRegistry::patchMaker, "PatchMaker")},
        {"piano", target(&CommandRegistry::piano, "OnScreenPiano")},
        {"xy pad", target(&CommandRegistry::xyPad, "XyPadWindow")},
        {"preferences", target(&CommandRegistry::preferences, "PreferencesWindow")},
        {"about", opened([] { testCore().commands.aboutBox(Qt::NonModal); }, "AboutBox")},
        {"global panel", [](EditorWindow*) -> QWidget* { return &testWindows().globals.panelWindow().instance(); }},
        {"add to library", [](EditorWindow*) -> QWidget* {
             Program p;
             p.initialise();
             AddToLibraryDialog::showFor(testWindows().addToLibrary, p);
             return testWindows().addToLibrary.get();
         }},
        {"receive", [](EditorWindow*) -> QWidget* {
             testCore().commands.receiveWindow(TransferKind::UserBank1);
             return testWindows().bankReceive.get();
         }},
        {"transmit", [](EditorWindow*) -> QWidget* {
             BankTransmitWindow::showWindow(testWindows().bankTransmit);
             return testWindows().bankTransmit.get();
         }},
        {"bank loader", [](EditorWindow*) -> QWidget* {
             BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, QStringLiteral("banks.syx"),
                                             DataFiles::allBanksSysex(testCore().editSession));
             return testWindows().bankLoader.get();
         }},
        {"os update sender", [](EditorWindow*) -> QWidget* {
             return new OsUpdateWindow(testCore().midi, testCore().notices,
                                       QStringLiteral("Vir2 OS 1.2.0.syx"), bytesFromHex("F0 01 2C 7F F7"));
         }},
        {"transfer status", [](EditorWindow* x) -> QWidget* {
             WriteProgressWindow* w = WriteProgressWindow::open(testWindows().writeProgress, x);
             w->textLabel()->setText(QStringLiteral("Transmitting..."));
             return w;
         }},
        {"piano status", [](EditorWindow*) -> QWidget* {
             PianoStatusWindow::showStatus(testWindows().pianoStatus, QStringLiteral("Octave: 3"));
             return testWindows().pianoStatus.get();
         }},
        {"write program", target(&CommandRegistry::writeDialog, "WriteProgramDialog"), true},
        {"rename", opened([] { testCore().commands.renameDialog(0, 0); }, "RenameDialog"), true},
        {"os update", target(&CommandRegistry::osUpdateWindow, "OsUpdateChooser"), true},
        {"message box", [](EditorWindow*) -> QWidget* {
             QuestionBox::ask(QStringLiteral("Program Bank not complete!"), platform::UserNotice::OkNoCancel);
             return nullptr;
         }, true},
    };
    for (const Row& r : rows) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible())
                w->hide();
        if (!r.modal) {
            look(r.name, r.open(window));
            continue;
        }
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            look(r.name, box);
            box->close();
        });
        r.open(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs)) << qPrintable(r.name);
    }
}

} // namespace
