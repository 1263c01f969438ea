#include "platform/RtMidiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#if defined(VIR2_HAVE_JACK)
#include <jack/jack.h>
#include <jack/uuid.h>
#endif

namespace {

using platform::MidiEndpoint;
using platform::MidiInPort;
using platform::RtMidiBackend;
using Api = RtMidiBackend::Api;

TEST(RtMidiBackendNames, PortNamesSplitIntoModelAndName)
{
    struct Case {
        Api api;
        const char* portName;
        const char* model;
        const char* name;
    };
    const Case cases[] = {
        {Api::Alsa, "Midi Through:Midi Through Port-0 14:0", "Midi Through", "Midi Through Port-0"},
        {Api::Alsa, "Vir 2:Vir 2 MIDI 1 24:0", "Vir 2", "Vir 2 MIDI 1"},
        {Api::Alsa, "USB:Port:A 128:3", "USB", "Port:A"},
        {Api::Alsa, "NoColon", "", "NoColon"},
        {Api::Jack, "system:midi_capture_1", "system", "midi_capture_1"},
        {Api::Jack, "a2j:Vir 2 [24] (capture): MIDI 1", "a2j", "Vir 2 [24] (capture): MIDI 1"},
        {Api::Jack, "client:port 1:2", "client", "port 1:2"}, // only ALSA carries an address
        {Api::CoreMidi, "IAC Driver Bus 1", "", "IAC Driver Bus 1"},
    };
    for (const Case& c : cases) {
        const MidiEndpoint e = RtMidiBackend::endpointFromPortName(c.api, QString::fromUtf8(c.portName));
        EXPECT_EQ(e.model.toStdString(), c.model) << c.portName;
        EXPECT_EQ(e.name.toStdString(), c.name) << c.portName;
        EXPECT_TRUE(e.connectedDevice.isEmpty());
    }
}

QString uniqueName(const char* what)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid());
}

int indexOf(const QList<MidiEndpoint>& list, const QString& model, const QString& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].model == model && list[i].name == name)
            return i;
    return -1;
}

struct Received {
    MidiInPort port;
    QByteArray bytes;
    bool onGuiThread;
};

// Long enough for anything on a heavily loaded machine; a wait ends as soon as its condition holds.
constexpr int GenerousMs = 20000;

// Runs the event loop until n packets have arrived or the generous time is up.
void waitFor(const QList<Received>& got, int n)
{
    QDeadlineTimer deadline(GenerousMs);
    while (got.size() < n && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

// What a peer's RtMidi input takes in, until n messages have come or the generous time is up.
QList<QByteArray> receiveAt(RtMidiIn& peerIn, int n)
{
    QList<QByteArray> arrived;
    QDeadlineTimer deadline(GenerousMs);
    while (arrived.size() < n && !deadline.hasExpired()) {
        std::vector<unsigned char> incoming;
        peerIn.getMessage(&incoming);
        if (incoming.empty())
            QThread::msleep(2);
        else
            arrived << QByteArray(reinterpret_cast<const char*>(incoming.data()), qsizetype(incoming.size()));
    }
    return arrived;
}

QByteArray dump(int size, char fill)
{
    QByteArray m(size, fill);
    m[0] = char(0xF0);
    m[size - 1] = char(0xF7);
    return m;
}

TEST(RtMidiBackendAlsa, OpensListsWithoutItsOwnPortsAndLoopsThroughMidiThrough)
{
    if (!QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer on this machine";
    // The editor's own road: ALSA comes first, opened on a thread of its own.
    QString error;
    auto backend = RtMidiBackend::open(uniqueName("vir2test"), 20000, &error);
    ASSERT_TRUE(backend) << error.toStdString();
    EXPECT_EQ(backend->apiName(), "ALSA");
    const auto dests = backend->destinations();
    const auto srcs = backend->sources();
    for (const auto& e : dests + srcs)
        EXPECT_FALSE(e.model.startsWith(backend->clientName())) << e.model.toStdString();

    const int out = indexOf(dests, "Midi Through", "Midi Through Port-0");
    const int in = indexOf(srcs, "Midi Through", "Midi Through Port-0");
    if (out < 0 || in < 0)
        GTEST_SKIP() << "no Midi Through port";
    QList<Received> got;
    backend->setReceiver([&](MidiInPort p, const QByteArray& b) {
        got.push_back({p, b, QThread::currentThread() == QCoreApplication::instance()->thread()});
    });
    ASSERT_TRUE(backend->connectOutput(out));
    ASSERT_TRUE(backend->connectInput(MidiInPort::Instrument, in));
    const QByteArray message = dump(1178, 0x05);
    backend->send(message, 0);
    waitFor(got, 1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].bytes, message);
    EXPECT_TRUE(got[0].onGuiThread);
}

#if defined(VIR2_HAVE_JACK)
// A client of the test's own on the JACK server, to see what the server sees.
class JackProbe {
public:
    explicit JackProbe(const QString& name)
        : client_(jack_client_open(name.toUtf8().constData(), JackNoStartServer, nullptr))
    {
    }
    ~JackProbe()
    {
        if (client_)
            jack_client_close(client_);
    }
    bool ok() const { return client_ != nullptr; }
    // The server numbers clients in the order they open.
    uint32_t number() const
    {
        char* text = jack_get_uuid_for_client_name(client_, jack_get_client_name(client_));
        jack_uuid_t uuid = 0;
        jack_uuid_parse(text, &uuid);
        jack_free(text);
        return uint32_t(uuid & 0xffffffffu);
    }
    // Every port on the server whose name starts with the prefix.
    QStringList portsOf(const QString& prefix) const
    {
        QStringList names;
        const char** list = jack_get_ports(client_, nullptr, nullptr, 0);
        for (const char** p = list; p && *p; ++p)
            if (QString::fromUtf8(*p).startsWith(prefix))
                names << QString::fromUtf8(*p);
        jack_free(list);
        return names;
    }

private:
    jack_client_t* client_;
};

// Opening the backend opens exactly one JACK client, and all the editor's ports are its own.
TEST(RtMidiBackendJack, OneClientHoldsAllPorts)
{
    JackProbe before(uniqueName("vir2probe-a"));
    if (!before.ok())
        GTEST_SKIP() << "no JACK server";
    auto backend = RtMidiBackend::openApi(Api::Jack, uniqueName("vir2test"));
    ASSERT_TRUE(backend);
    JackProbe after(uniqueName("vir2probe-b"));
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.number() - before.number() - 1, 1u) << "JACK clients opened by the backend";

    const QString own = backend->clientName() + QLatin1Char(':');
    QStringList ports = after.portsOf(backend->clientName());
    ports.sort();
    EXPECT_EQ(ports, QStringList({own + "inport", own + "inport-kbd", own + "outport"}));
}
#endif

// Needs a running JACK server (the JACK test of the simulated instrument starts one); skips
// otherwise. A peer client with two virtual ports stands for the instrument.
TEST(RtMidiBackendJack, WholeMessagesBothWaysReceivedOnTheGuiThread)
{
    // Without ALSA, the editor's own road to JACK (opened on a thread of its own).
    QString error;
    auto backend = QFile::exists(QStringLiteral("/dev/snd/seq"))
        ? RtMidiBackend::openApi(Api::Jack, uniqueName("vir2test"), &error)
        : RtMidiBackend::open(uniqueName("vir2test"), 20000, &error);
    if (!backend)
        GTEST_SKIP() << "no JACK server: " << error.toStdString();
    EXPECT_EQ(backend->apiName(), "JACK");

    const QString peer = uniqueName("vir2peer");
    RtMidiIn peerIn(RtMidi::UNIX_JACK, peer.toStdString());
    peerIn.ignoreTypes(false, false, false);
    peerIn.openVirtualPort("in");
    RtMidiOut peerOut(RtMidi::UNIX_JACK, (peer + "-out").toStdString());
    peerOut.openVirtualPort("out");

    const auto dests = backend->destinations();
    const auto srcs = backend->sources();
    for (const auto& e : dests + srcs)
        EXPECT_FALSE(e.model.startsWith(backend->clientName())) << e.model.toStdString();
    const int out = indexOf(dests, peer, "in");
    const int in = indexOf(srcs, peer + "-out", "out");
    ASSERT_GE(out, 0);
    ASSERT_GE(in, 0);
    ASSERT_TRUE(backend->connectOutput(out));
    ASSERT_TRUE(backend->connectInput(MidiInPort::Keyboard, in));

    QList<Received> got;
    backend->setReceiver([&](MidiInPort p, const QByteArray& b) {
        got.push_back({p, b, QThread::currentThread() == QCoreApplication::instance()->thread()});
    });

    // Out: program dumps arrive whole and in order, more of them than one of the server's
    // cycles carries, and no cycle's buffer is asked for more room than it has (libjack reports
    // each such try: "JackMidiBuffer::ReserveEvent - the buffer does not have enough room ...").
    static std::atomic<int> refusedReservations{0};
#if defined(VIR2_HAVE_JACK)
    jack_set_error_function([](const char* text) {
        refusedReservations += std::strstr(text, "ReserveEvent") != nullptr;
        std::fprintf(stderr, "%s\n", text);
    });
#endif
    QList<QByteArray> sent;
    for (int i = 0; i < 30; ++i) {
        sent << dump(1178, char(0x20 + i));
        backend->send(sent.back(), 0);
    }
    EXPECT_EQ(receiveAt(peerIn, int(sent.size())), sent);
    EXPECT_EQ(refusedReservations, 0);

    // In: SysEx and a controller, in order, on the GUI thread.
    const QByteArray edit = dump(1176, 0x11);
    peerOut.sendMessage(reinterpret_cast<const unsigned char*>(edit.constData()), size_t(edit.size()));
    const unsigned char cc[3] = {0xB0, 0x63, 0x05};
    peerOut.sendMessage(cc, 3);
    waitFor(got, 2);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].port, MidiInPort::Keyboard);
    EXPECT_EQ(got[0].bytes, edit);
    EXPECT_EQ(got[1].bytes, QByteArray::fromHex("B06305"));
    EXPECT_TRUE(got[0].onGuiThread && got[1].onGuiThread);

    // Disconnected: nothing more arrives there. The same source on the other input shows when
    // the message has come through.
    ASSERT_TRUE(backend->connectInput(MidiInPort::Keyboard, -1));
    ASSERT_TRUE(backend->connectInput(MidiInPort::Instrument, in));
    peerOut.sendMessage(cc, 3);
    waitFor(got, 3);
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[2].port, MidiInPort::Instrument);
}

// Each start opens the editor's JACK client anew and connects it; the first message may leave at
// once. The server carries a new connection only from a later cycle on, so a message written in
// the cycle before was lost (now and then on a quiet machine, often on a busy one).
TEST(RtMidiBackendJack, AMessageSentRightAfterConnectingArrives)
{
    const QString peer = uniqueName("vir2first");
    std::unique_ptr<RtMidiIn> peerIn;
    try {
        peerIn = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, peer.toStdString());
        peerIn->openVirtualPort("in");
    } catch (const RtMidiError& e) {
        GTEST_SKIP() << "no JACK server: " << e.getMessage();
    }
    for (int round = 0; round < 50; ++round) {
        auto backend = RtMidiBackend::openApi(Api::Jack, uniqueName("vir2first-editor"));
        ASSERT_TRUE(backend);
        ASSERT_TRUE(backend->connectOutput(indexOf(backend->destinations(), peer, "in")));
        const QByteArray cc = QByteArray::fromHex("B010") + char(round);
        backend->send(cc, 0);
        ASSERT_EQ(receiveAt(*peerIn, 1), QList<QByteArray>{cc}) << "round " << round;
    }
}

} // namespace

