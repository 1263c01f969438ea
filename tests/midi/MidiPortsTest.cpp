/*
 * Tests the MIDI port layer against the in-memory backend of TestMidi. It covers listing endpoints
 * into numbered rows, connecting the output, instrument and keyboard ports by number, restoring
 * the saved choice at start-up, and routing sends and received messages. A test sets the backend's
 * destinations and sources, then calls listEndpoints or startUp. The names list keeps entry 0
 * apart, so the port with number k appears at names()[k + 1]. Outside macOS, a silent socket and a
 * watchdog thread check that a JACK server that never answers cannot hold up start-up.
 */
#include "Recorders.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "platform/AtomicFile.h"
#include "midi/MidiSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

using Port = PortChoice::Port;

namespace {

using platform::MidiEndpoint;
using platform::MidiInPort;

// Builds an endpoint from UTF-8 texts. The connected device defaults to empty, and displayName
// then leaves out the third part and its colon.
MidiEndpoint ep(const char* model, const char* name, const char* device = "")
{
    MidiEndpoint e;
    e.model = QString::fromUtf8(model);
    e.name = QString::fromUtf8(name);
    e.connectedDevice = QString::fromUtf8(device);
    return e;
}

// Returns n endpoints of one model named "Port 0" to "Port n-1". For example, numbered("X", 130)
// ends with "Port 129", so the lists can overflow their row limit.
QList<MidiEndpoint> numbered(const char* model, int n)
{
    QList<MidiEndpoint> list;
    for (int i = 0; i < n; ++i)
        list << ep(model, QStringLiteral("Port %1").arg(i).toUtf8().constData());
    return list;
}

// The settings file and its backup are removed before each test, so no saved names from an earlier
// run steer startUp. Only the main file is removed afterwards.
class MidiPortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(MidiSettingsFile::settingsPath());
        QFile::remove(MidiSettingsFile::settingsPath() + ".bak");
        MidiPorts::setClientOpener(testCore().midi, [] { return true; }); // keep the in-memory backend
    }
    void TearDown() override
    {
        QFile::remove(MidiSettingsFile::settingsPath());
    }

    // ASSERT_TRUE inside a void helper returns only from the helper, so the test still runs on
    // when the write fails.
    void saveSettings(const char* text)
    {
        ASSERT_TRUE(platform::writeFileAtomically(MidiSettingsFile::settingsPath(), QByteArray(text)));
    }

    // Fake backend and recorder of every message sent, with its destination and time.
    TestMidi midi;
    // Collects the texts of user notices, which the start-up tests expect to be empty or to hold
    // exactly one entry.
    CoreNotice notice;
    // Records each set-up status call as a string, such as "startPortSearch".
    RecordingSetupStatus status;
};

// The model and name are always joined by a colon, even when empty, so two empty texts give ":".
// The device part with its colon appears only when the device is not empty.
TEST_F(MidiPortsTest, DisplayNameIsModelNameAndConnectedDevice)
{
    struct Case {
        MidiEndpoint endpoint;
        const char* expected;
    };
    const Case cases[] = {
        {ep("USB MIDI", "Out 1"), "USB MIDI:Out 1"},
        {ep("", "Port"), ":Port"},
        {ep("USB MIDI", "Out 1", "Vir 2 Module"), "USB MIDI:Out 1:Vir 2 Module"},
        {ep("", "", ""), ":"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiPorts::displayName(c.endpoint).toStdString(), c.expected);
}

TEST_F(MidiPortsTest, ListingFillsNamesFromEntryOneAndFollowsChanges)
{
    // With no endpoints set, listing gives zero rows of each kind and an empty endpoint list.
    MidiPorts::listEndpoints(testCore().midi);
    EXPECT_EQ(testCore().midi.ports().count(Port::Output), 0);
    EXPECT_EQ(testCore().midi.ports().count(Port::Instrument), 0);
    EXPECT_TRUE(testCore().midi.ports().endpoints(Port::Output).isEmpty());

    midi.backend().setDestinations({ep("A", "out"), ep("B", "out", "Vir 2")});
    midi.backend().setSources({ep("C", "in"), ep("D", "in"), ep("E", "in")});
    MidiPorts::listEndpoints(testCore().midi);
    EXPECT_EQ(testCore().midi.ports().count(Port::Output), 2);
    EXPECT_EQ(testCore().midi.ports().count(Port::Instrument), 3);
    // names()[1] is destination 0 and names()[2] is destination 1. In the same way the third
    // source, E, is names()[3].
    EXPECT_EQ(testCore().midi.ports().names(Port::Output)[1], "A:out");
    EXPECT_EQ(testCore().midi.ports().names(Port::Output)[2], "B:out:Vir 2");
    EXPECT_EQ(testCore().midi.ports().names(Port::Instrument)[3], "E:in");
    EXPECT_EQ(testCore().midi.ports().endpoints(Port::Instrument).size(), 3);

    // A device removed and another added: row k is again exactly the endpoint shown on row k.
    midi.backend().setSources({ep("D", "in"), ep("F", "in")});
    // After relisting with D and F, number 1 selects F, the second entry of the new list. The
    // backend index equals the number.
    MidiPorts::listEndpoints(testCore().midi);
    EXPECT_EQ(testCore().midi.ports().count(Port::Instrument), 2);
    testCore().midi.ports().setNumber(Port::Instrument, 1);
    MidiPorts::connectInstrumentInput(testCore().midi, testCore().notices);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "F:in");
    ASSERT_TRUE(testCore().midi.ports().connected(Port::Instrument).has_value());
    EXPECT_EQ(testCore().midi.ports().connected(Port::Instrument)->model, "F");
}

// Each list is capped at 128 rows: 130 destinations give count 128 and a names list of 129 with
// the reserved entry. The last name is "X:Port 127", and the highest number, 127, still connects.
TEST_F(MidiPortsTest, AtMost128EndpointsAreListed)
{
    midi.backend().setDestinations(numbered("X", 130));
    midi.backend().setSources(numbered("Y", 200));
    MidiPorts::listEndpoints(testCore().midi);
    EXPECT_EQ(testCore().midi.ports().count(Port::Output), 128);
    EXPECT_EQ(testCore().midi.ports().count(Port::Instrument), 128);
    EXPECT_EQ(testCore().midi.ports().names(Port::Output).size(), 129);
    EXPECT_EQ(testCore().midi.ports().names(Port::Output)[128], "X:Port 127");
    EXPECT_EQ(testCore().midi.ports().endpoints(Port::Output).size(), 128);
    testCore().midi.ports().setNumber(Port::Output, 127);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);
    EXPECT_EQ(midi.backend().connectedOutput(), 127);
}

TEST_F(MidiPortsTest, ActivationsConnectByNumberAndForgetOnMinusOne)
{
    // Two endpoints with the same display name both appear: the number decides.
    midi.backend().setDestinations({ep("Vir 2", "MIDI"), ep("Vir 2", "MIDI")});
    midi.backend().setSources({ep("Vir 2", "MIDI"), ep("Keys", "MIDI")});
    MidiPorts::listEndpoints(testCore().midi);

    // Output number 1 picks the second of two destinations with the same display name.
    testCore().midi.ports().setNumber(Port::Output, 1);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices); // twice: still connected once, to the same row
    EXPECT_EQ(midi.backend().connectedOutput(), 1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Output), "Vir 2:MIDI");

    testCore().midi.ports().setNumber(Port::Keyboard, 1);
    MidiPorts::connectKeyboardInput(testCore().midi, testCore().notices);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), 1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Keyboard), "Keys:MIDI");

    // Deactivation disconnects but keeps number and name.
    MidiPorts::disconnectKeyboardInput(testCore().midi);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Keyboard), "Keys:MIDI");

    // Number -1 disconnects the output and clears both its name and its connected endpoint.
    testCore().midi.ports().setNumber(Port::Output, -1);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);
    EXPECT_EQ(midi.backend().connectedOutput(), -1);
    EXPECT_TRUE(testCore().midi.ports().name(Port::Output).isEmpty());
    EXPECT_FALSE(testCore().midi.ports().connected(Port::Output).has_value());

    // A row the listing does not have connects nothing and keeps the name.
    testCore().midi.ports().setName(Port::Instrument, "Saved:Name");
    testCore().midi.ports().setNumber(Port::Instrument, 5);
    MidiPorts::connectInstrumentInput(testCore().midi, testCore().notices);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), -1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "Saved:Name");

    // Sending without a destination returns normally and reaches nobody in particular.
    MidiTraffic::sendChannelMessage(testCore().midi, 0xB0, 0x63, 0);
    // The channel message is already recorded without a flush, with destination -1.
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sentWithTimes()[0].destination, -1);
    EXPECT_EQ(midi.sent()[0], bytesFromHex("B06300"));
}

TEST_F(MidiPortsTest, SendOperationsLeaveWholeThroughTheQueue)
{
    // A 300-byte sysex framed by F0 and F7 must arrive as one message. The program change after it
    // carries a time of 100 ms, which is 300 bytes sent as 100 three-byte pieces.
    QByteArray sysex(300, '\x11');
    sysex[0] = '\xF0';
    sysex[299] = '\xF7';
    MidiTraffic::sendSysex(testCore().midi, sysex);
    MidiTraffic::sendProgramChange(testCore().midi, 0xC0, 5);
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 2);
    EXPECT_EQ(midi.sent()[0], sysex);
    EXPECT_EQ(midi.sent()[1], bytesFromHex("C005"));
    EXPECT_EQ(midi.sentWithTimes()[1].atMs, 100) << "300 bytes in 3-byte pieces";
}

// Every send, channel message or sysex, goes to the connected output's number, which is 1 here.
// Connecting number 0 redirects the next send.
TEST_F(MidiPortsTest, SendsKeepGoingToTheOutputsDestinationUntilTheNextActivation)
{
    midi.backend().setDestinations({ep("Vir 2", "MIDI In"), ep("Other", "MIDI In")});
    MidiPorts::listEndpoints(testCore().midi);
    testCore().midi.ports().setNumber(Port::Output, 1);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);

    EXPECT_EQ(testCore().midi.ports().number(Port::Output), 1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Output), "Other:MIDI In");
    ASSERT_TRUE(testCore().midi.ports().connected(Port::Output).has_value());
    EXPECT_EQ(testCore().midi.ports().connected(Port::Output)->model, "Other");

    MidiTraffic::sendChannelMessage(testCore().midi, 0xB0, 0x63, 0);
    MidiTraffic::sendSysex(testCore().midi, bytesFromHex("F0012C06F7"));
    midi.flush();
    ASSERT_EQ(midi.sentWithTimes().size(), 2);
    for (const auto& sent : midi.sentWithTimes())
        EXPECT_EQ(sent.destination, 1) << hex(sent.bytes).toStdString();

    // The next activation decides again.
    testCore().midi.ports().setNumber(Port::Output, 0);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);
    MidiTraffic::sendProgramChange(testCore().midi, 0xC0, 5);
    midi.flush();
    EXPECT_EQ(midi.sentWithTimes().last().destination, 0);
}

// The expected port numbers after startUp, where -1 means not connected. The file lists the
// instrument, output and keyboard numbers, then the instrument, keyboard and output names.
struct StartUpCase {
    const char* what;
    const char* file; // nullptr: no settings file
    int in, out, kbd;
};

// Start-up matches by name and ignores the saved numbers. In "exact names", the instrument's name
// is the second source (1), the output's is the first destination (0) and the keyboard's is the
// third source (2). Two sources named "Twin:Port", at 0 and 4, resolve to 4.
TEST_F(MidiPortsTest, StartUpConnectsThePortsWhoseSavedNamesMatch)
{
    const StartUpCase cases[] = {
        {"no settings file", nullptr, -1, -1, -1},
        {"saved numbers never choose a port", "0\n0\n0\n\n\n\n", -1, -1, -1},
        {"exact names", "5\n5\n5\nVir 2:MIDI Out\nKeys:Port\nVir 2:MIDI In\n", 1, 0, 2},
        {"letter case aside", "0\n0\n0\nVIR 2:midi out\nkeys:PORT\nvir 2:Midi In\n", 1, 0, 2},
        {"keyboard on the instrument's source", "0\n0\n0\nVir 2:MIDI Out\nVir 2:MIDI Out\n\n", 1, -1, 1},
        {"two sources of one name: the last", "0\n0\n0\nTwin:Port\n\n\n", 4, -1, -1},
        {"a name with the connected device", "0\n0\n0\nUSB:In:Vir 2\n\n\n", 3, -1, -1},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        buildFreshCore(); // a fresh run for each case
        // The rebuilt core gets the recorder here, so its startPortSearch call is captured.
        testCore().midi.setSetupStatus(&status);
        // This TestMidi is made after the fresh core; the case's endpoints and connections are set
        // and read on it, not on the fixture's midi.
        TestMidi m;
        // The opener that reports success is set again on the rebuilt core, so start-up keeps the
        // in-memory backend.
        MidiPorts::setClientOpener(testCore().midi, [] { return true; });
        QFile::remove(MidiSettingsFile::settingsPath());
        if (c.file)
            saveSettings(c.file);
        m.backend().setDestinations({ep("Vir 2", "MIDI In"), ep("Other", "Out")});
        m.backend().setSources({ep("Twin", "Port"), ep("Vir 2", "MIDI Out"), ep("Keys", "Port"),
                                ep("USB", "In", "Vir 2"), ep("Twin", "Port")});
        // status is shared by all cases, so its calls are cleared to check each case alone.
        status.calls.clear();

        MidiPorts::startUp(testRoad());
        EXPECT_EQ(testCore().midi.ports().number(Port::Instrument), c.in);
        EXPECT_EQ(testCore().midi.ports().number(Port::Output), c.out);
        EXPECT_EQ(testCore().midi.ports().number(Port::Keyboard), c.kbd);
        EXPECT_EQ(m.backend().connectedInput(MidiInPort::Instrument), c.in);
        EXPECT_EQ(m.backend().connectedOutput(), c.out);
        EXPECT_EQ(m.backend().connectedInput(MidiInPort::Keyboard), c.kbd);
        EXPECT_EQ(status.calls, QStringList{"startPortSearch"}) << "the port search starts once";
        EXPECT_TRUE(notice.notices.isEmpty());
    }
}

// The output's saved name "Gone:Port" matches nothing, so its number stays -1 and the name is
// kept. The instrument's lower-case name matched, so it is replaced by the endpoint's own display
// name.
TEST_F(MidiPortsTest, StartUpKeepsAnUnmatchedNameAndConnectedNamesBecomeTheCurrentOnes)
{
    saveSettings("0\n0\n0\nvir 2:midi out\n\nGone:Port\n");
    midi.backend().setDestinations({ep("Vir 2", "MIDI In")});
    midi.backend().setSources({ep("Vir 2", "MIDI Out")});
    MidiPorts::startUp(testRoad());
    EXPECT_EQ(testCore().midi.ports().number(Port::Output), -1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Output), "Gone:Port");
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "Vir 2:MIDI Out");
}

// When the opener fails, start-up gives one notice: the fixed first line, then at least one line
// of reasons. The port search still starts, no output is connected, and a send still returns and
// is recorded.
TEST_F(MidiPortsTest, WithoutAMidiServiceTheUserIsToldAndTheEditorCarriesOn)
{
    MidiPorts::setClientOpener(testCore().midi, [] { return false; });
    MidiPorts::startUp(testRoad());
    ASSERT_EQ(notice.notices.size(), 1);
    const QStringList lines = notice.notices[0].split('\n');
    EXPECT_EQ(lines[0], "Couldn't create a MIDI Client...") << "the text itself, then why";
    EXPECT_GT(lines.size(), 1);
#if !defined(Q_OS_MACOS)
    EXPECT_TRUE(notice.notices[0].contains("start a JACK server")) << notice.notices[0].toStdString();
#endif
    EXPECT_EQ(status.calls, QStringList{"startPortSearch"});
    EXPECT_EQ(testCore().midi.ports().number(Port::Output), -1);
    MidiTraffic::sendChannelMessage(testCore().midi, 0xB0, 1, 2); // sending still returns normally
    EXPECT_EQ(midi.sent().size(), 1);
}

#if !defined(Q_OS_MACOS)
// A JACK server that is stopped or hung: its socket takes the connection, and no reply ever
// comes. A listening socket that never accepts, where libjack (jackd2) looks for the server of
// that name, behaves the same.
class SilentJackServer {
public:
    // The pid in the server name keeps runs in parallel apart. The previous JACK_DEFAULT_SERVER
    // and whether it was set are saved, so the destructor can restore or unset it.
    SilentJackServer()
        : name_(QStringLiteral("vir2silent-%1").arg(QCoreApplication::applicationPid())),
          path_(QStringLiteral("/dev/shm/jack_%1_%2_0").arg(name_).arg(getuid())),
          before_(qgetenv("JACK_DEFAULT_SERVER")), hadBefore_(qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER"))
    {
        // A stale socket file from an earlier run would make bind fail.
        QFile::remove(path_);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = path_.toLocal8Bit();
        // snprintf cuts a path longer than sun_path instead of writing past it.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
        // On any failure the constructor returns with listening_ false and the environment
        // unchanged. A descriptor that was opened is still closed by the destructor.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(fd_, 8) != 0)
            return;
        // Set only after listen succeeds, so a JACK client looks for this server name.
        qputenv("JACK_DEFAULT_SERVER", name_.toUtf8());
        listening_ = true;
    }
    ~SilentJackServer()
    {
        // Closing the socket resets the connection a client still waits on.
        if (fd_ >= 0)
            ::close(fd_);
        // The socket file goes with the listener.
        QFile::remove(path_);
        // hadBefore_ tells a variable set to empty from one that was never set.
        if (hadBefore_)
            qputenv("JACK_DEFAULT_SERVER", before_);
        else
            qunsetenv("JACK_DEFAULT_SERVER");
    }
    bool listening() const { return listening_; }

private:
    QString name_;
    QString path_;
    QByteArray before_;
    bool hadBefore_;
    int fd_ = -1;
    bool listening_ = false;
};

// Ends the test program with a message when the guarded work has not returned within the time,
// so that work which never returns fails the test instead of holding the suite.
class HangGuard {
public:
    // The watcher thread waits on done_ for up to the given seconds. On timeout it prints a
    // message and calls std::_Exit(1), which ends the process without unwinding the hung call.
    HangGuard(int seconds, const char* what)
        : watcher_([this, seconds, what] {
              std::unique_lock<std::mutex> hold(lock_);
              // The predicate covers a notify that comes before the wait and any spurious wakeup.
              if (!done_.wait_for(hold, std::chrono::seconds(seconds), [this] { return finished_; })) {
                  std::fprintf(stderr, "%s has not returned within %d s\n", what, seconds);
                  std::_Exit(1);
              }
          })
    {
    }
    // finished_ is set under the lock before the notify, so the watcher cannot miss it. join then
    // waits for the watcher to leave.
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            finished_ = true;
        }
        done_.notify_all();
        watcher_.join();
    }

private:
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last: members are built in declaration order, so the lock, condition and flag exist
    // before the thread starts.
    std::thread watcher_;
};

// Skips where the ALSA sequencer device exists, since JACK is then never asked, and where /dev/shm
// is missing.
TEST_F(MidiPortsTest, AJackServerThatNeverAnswersCannotHoldTheStartUp)
{
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "ALSA opens here: the start-up does not ask JACK";
    if (!QDir(QStringLiteral("/dev/shm")).exists())
        GTEST_SKIP() << "no /dev/shm, where libjack looks for its server";
    SilentJackServer server;
    ASSERT_TRUE(server.listening());
    MidiPorts::setClientOpener(testCore().midi, nullptr); // the system's own opener
    {
        // The guard's scope covers only startUp; leaving the block ends the watch.
        HangGuard guard(60, "the MIDI start-up with a JACK server that never answers");
        MidiPorts::startUp(testRoad());
    }
    // Start-up must return with one notice that says the server did not answer and that MIDI is
    // still awaited. The status must then show the wait after the port search.
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].startsWith("Couldn't create a MIDI Client...\n"));
    EXPECT_TRUE(notice.notices[0].contains("the JACK server did not answer")) << notice.notices[0].toStdString();
    EXPECT_TRUE(notice.notices[0].contains("MIDI is not open yet")) << "still waited for";
    EXPECT_EQ(status.calls, (QStringList{"startPortSearch", "showServiceWaiting"})) << "the start-up went on";
}
#endif

// Start-up alone writes no file, yet the ports the user connects come back in the next run. There
// they are matched by name in the new order: output 0, instrument 1, keyboard 0.
TEST_F(MidiPortsTest, PortChoiceSurvivesARestart)
{
    midi.backend().setDestinations({ep("Vir 2", "MIDI In"), ep("pro", "Out")});
    midi.backend().setSources({ep("Vir 2", "MIDI Out"), ep("Keys", "Port")});
    MidiPorts::startUp(testRoad());
    EXPECT_FALSE(QFile::exists(MidiSettingsFile::settingsPath()))
        << "start-up alone writes nothing";

    // The user picks ports in the set-up window.
    testCore().midi.ports().setNumber(Port::Output, 1);
    MidiPorts::connectOutputPort(testCore().midi, testCore().notices);
    testCore().midi.ports().setNumber(Port::Instrument, 0);
    MidiPorts::connectInstrumentInput(testCore().midi, testCore().notices);
    testCore().midi.ports().setNumber(Port::Keyboard, 1);
    MidiPorts::connectKeyboardInput(testCore().midi, testCore().notices);

    // Next run.
    buildFreshCore();
    // Made after buildFreshCore, so its backend and the restored settings belong to the next run.
    TestMidi next;
    MidiPorts::setClientOpener(testCore().midi, [] { return true; });
    // The endpoints come back in another order.
    next.backend().setDestinations({ep("pro", "Out"), ep("Vir 2", "MIDI In")});
    next.backend().setSources({ep("Keys", "Port"), ep("Vir 2", "MIDI Out")});
    MidiPorts::startUp(testRoad());
    EXPECT_EQ(next.backend().connectedOutput(), 0);
    EXPECT_EQ(next.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_EQ(next.backend().connectedInput(MidiInPort::Keyboard), 0);
    // The piece size follows the connected output's name, unlike the 3-byte pieces seen with no
    // output.
    EXPECT_EQ(MidiTraffic::sysexPieceSize(testCore().midi), 6) << "the output's name begins \"pr\"";
}

TEST_F(MidiPortsTest, ReadEventsReceiveFromTheConnectedPortsOnly)
{
    midi.backend().setSources({ep("Vir 2", "MIDI Out"), ep("Keys", "Port")});
    // Received messages are wired up before any port is connected, so the first injections show
    // that an unconnected port delivers nothing.
    MidiPorts::connectReadEvents(testRoad());
    MidiPorts::listEndpoints(testCore().midi);
    const QByteArray reply = bytesFromHex("F07E000602012D01000001070000F7");
    const QByteArray keys = bytesFromHex("903C64");
    midi.backend().inject(MidiInPort::Instrument, reply);
    midi.backend().inject(MidiInPort::Keyboard, keys);
    EXPECT_TRUE(status.calls.isEmpty()) << "nothing connected yet";
    EXPECT_TRUE(midi.sent().isEmpty());

    testCore().midi.ports().setNumber(Port::Instrument, 0);
    MidiPorts::connectInstrumentInput(testCore().midi, testCore().notices);
    testCore().midi.ports().setNumber(Port::Keyboard, 1);
    MidiPorts::connectKeyboardInput(testCore().midi, testCore().notices);
    midi.backend().inject(MidiInPort::Instrument, reply);
    // Once connected, the instrument's reply reaches the dispatcher, which sets a status text.
    EXPECT_EQ(status.calls, QStringList{"setStatusText: VUD - Vir 2 Module -  OS version: 1.7"})
        << "the instrument's port reaches the dispatcher";
    midi.backend().inject(MidiInPort::Keyboard, keys);
    // The keyboard's bytes are sent on unchanged.
    EXPECT_EQ(midi.sent(), QList<QByteArray>{keys}) << "the keyboard's port passes through";
}

} // namespace
