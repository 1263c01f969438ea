/*
 * Puts RtMidi's ALSA or CoreMIDI clients, or one JackMidiClient, behind MidiBackend. openApi and
 * openJack build Impl first and hand it to the backend that owns it. RtMidi's error reports are
 * gathered under a lock, and each input callback posts its message with its port. Each listing
 * records every shown endpoint's port name and position. connectOutput and connectInput take an
 * index into that last listing and find the port again by name, since the service's list may have
 * changed in between.
 */
#include "platform/RtMidiBackend.h"

#include "platform/JackMidiClient.h"

#include <QRegularExpression>
#include <QStringList>

#include <rtmidi/RtMidi.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

RtMidi::Api toRtApi(RtMidiBackend::Api api)
{
    switch (api) {
    case RtMidiBackend::Api::Alsa:
        return RtMidi::LINUX_ALSA;
    case RtMidiBackend::Api::Jack:
        return RtMidi::UNIX_JACK;
    case RtMidiBackend::Api::CoreMidi:
        return RtMidi::MACOSX_CORE;
    }
    // Reached only by an Api value outside the three cases.
    return RtMidi::UNSPECIFIED;
}

// Whether this RtMidi library was built with the API; openApi refuses the others before it
// constructs any client.
bool compiled(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// Reads the bytes as UTF-8 with their stated length, so an embedded zero byte does not cut the
// text.
QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

struct RtMidiBackend::Impl {
    // One listed endpoint: the service's own port name and where it stood in the service's list.
    struct Listed {
        std::string portName;
        // The index in the service's list at listing time; a name skipped earlier does not shift
        // it, so listed[k].position may exceed k.
        unsigned int position;
    };
    // One per input port, given to RtMidi as the callback's user pointer so onMessage knows the
    // backend and the port. It lives inside Impl, so its address stays put for as long as the
    // inputs run.
    struct InputContext {
        RtMidiBackend* self = nullptr;
        MidiInPort port = MidiInPort::Instrument;
    };

    Api api = Api::Alsa;
    QString client;
    // Guards errors between onError, called from RtMidi, and takeErrors.
    std::mutex errorLock;
    QStringList errors;

    // ALSA and CoreMIDI go through RtMidi; JACK through one libjack client for all ports.
    std::unique_ptr<RtMidiOut> out;
    // Indexed by int(MidiInPort); in[0] also lists the sources.
    std::unique_ptr<RtMidiIn> in[2];
    std::unique_ptr<JackMidiClient> jack;
    InputContext inputContext[2];
    std::vector<Listed> listedDestinations;
    std::vector<Listed> listedSources;

    // Collects instead of letting RtMidi report on its own: each report becomes "text (type)"
    // until takeErrors. openApi refuses a client with any such report, and connect and send
    // discard them.
    static void onError(RtMidiError::Type type, const std::string& text, void* user)
    {
        auto* d = static_cast<Impl*>(user);
        std::lock_guard<std::mutex> lock(d->errorLock);
        d->errors << QStringLiteral("%1 (%2)").arg(fromStd(text)).arg(int(type));
    }

    // Runs on RtMidi's input thread: copy the message into the input queue, which hands it to
    // the GUI thread (the input threads are stopped, below, before the queue goes).
    static void onMessage(double, std::vector<unsigned char>* message, void* user)
    {
        if (!message || message->empty())
            return;
        auto* ctx = static_cast<InputContext*>(user);
        ctx->self->post(ctx->port, QByteArray(reinterpret_cast<const char*>(message->data()),
                                             qsizetype(message->size())));
    }

    QString takeErrors()
    {
        std::lock_guard<std::mutex> lock(errorLock);
        QString text = errors.join(QStringLiteral("; "));
        errors.clear();
        return text;
    }

    bool ownPort(const MidiEndpoint& e) const
    {
        // Hides the editor's own ports: with client "ed", a model "ed" or "ed-in" is skipped, but
        // "editor" is not.
        return e.model == client || e.model.startsWith(client + QLatin1Char('-'));
    }

    // The service's own names of the destinations or the sources, in its order.
    std::vector<std::string> portNames(bool destinations)
    {
        if (jack)
            return jack->ports(destinations);
        // Without JACK, the output client lists destinations and the first input client lists
        // sources; openApi makes both whenever jack is null.
        RtMidi& port = destinations ? static_cast<RtMidi&>(*out) : static_cast<RtMidi&>(*in[0]);
        std::vector<std::string> names;
        const unsigned int count = port.getPortCount();
        for (unsigned int i = 0; i < count; ++i)
            names.push_back(port.getPortName(i));
        return names;
    }

    QList<MidiEndpoint> list(bool destinations)
    {
        std::vector<Listed>& listed = destinations ? listedDestinations : listedSources;
        listed.clear();
        QList<MidiEndpoint> result;
        const std::vector<std::string> names = portNames(destinations);
        for (unsigned int i = 0; i < names.size(); ++i) {
            if (names[i].empty()) // gone since it was counted
                continue;
            const MidiEndpoint e = endpointFromPortName(api, fromStd(names[i]));
            if (ownPort(e))
                continue;
            listed.push_back({names[i], i});
            result.push_back(e);
        }
        return result;
    }

    // Where a listed endpoint stands in the service's list now; endpoints may have come and
    // gone since the listing, so the port name decides.
    std::optional<unsigned int> find(bool destinations, const Listed& wanted)
    {
        const std::vector<std::string> names = portNames(destinations);
        // Fast path: the port still stands at its listed position. Otherwise the first port of
        // that name is taken, so of two ports sharing a name the earlier wins.
        if (wanted.position < names.size() && names[wanted.position] == wanted.portName)
            return wanted.position;
        for (unsigned int i = 0; i < names.size(); ++i)
            if (names[i] == wanted.portName)
                return i;
        return std::nullopt;
    }
};

RtMidiBackend::RtMidiBackend(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

RtMidiBackend::~RtMidiBackend()
{
    if (!d_)
        return;
    // The order matters: the JACK client first, then the inputs, whose threads post into the input
    // queue, and the output last.
    d_->jack.reset();
    for (auto& in : d_->in)
        in.reset(); // stops the input threads
    d_->out.reset();
}

void RtMidiBackend::moveToThread(QThread* thread)
{
    input().moveToThread(thread);
    if (d_->jack)
        d_->jack->moveToThread(thread);
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::openApi(Api api, const QString& clientName,
                                                      QString* error)
{
    // JACK does not go through RtMidi at all.
    if (api == Api::Jack)
        return openJack(clientName, error);
    const RtMidi::Api rtApi = toRtApi(api);
    if (!compiled(rtApi)) {
        if (error)
            *error = QStringLiteral("not available in this build of RtMidi");
        return nullptr;
    }
    auto d = std::make_unique<Impl>();
    d->api = api;
    d->client = clientName;
    const std::string base = clientName.toStdString();
    try {
        d->out = std::make_unique<RtMidiOut>(rtApi, base);
        // Errors go into d->errors; the Impl pointer stays valid after d moves into the backend,
        // because moving the unique_ptr does not move the object.
        d->out->setErrorCallback(&Impl::onError, d.get());
        d->in[0] = std::make_unique<RtMidiIn>(rtApi, base);
        d->in[0]->setErrorCallback(&Impl::onError, d.get());
        d->in[1] = std::make_unique<RtMidiIn>(rtApi, base);
        d->in[1]->setErrorCallback(&Impl::onError, d.get());
        // Some services report a failure only when first asked: by a throw, caught below, or
        // through onError, checked after.
        d->out->getPortCount(); // some services report a failure only when first asked
        d->in[0]->getPortCount();
    } catch (const RtMidiError& e) {
        if (error)
            *error = fromStd(e.getMessage());
        return nullptr;
    }
    const QString problems = d->takeErrors();
    if (!problems.isEmpty()) {
        if (error)
            *error = problems;
        return nullptr;
    }
    // impl keeps Impl reachable after d is moved. The callbacks need the backend's address, so
    // they are set only once the backend exists.
    auto* impl = d.get();
    std::unique_ptr<RtMidiBackend> backend(new RtMidiBackend(std::move(d)));
    for (int p = 0; p < 2; ++p) {
        impl->inputContext[p] = {backend.get(), MidiInPort(p)};
        impl->in[p]->ignoreTypes(false, false, false); // SysEx, clock and sensing all come in
        impl->in[p]->setCallback(&Impl::onMessage, &impl->inputContext[p]);
    }
    return backend;
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::openJack(const QString& clientName, QString* error)
{
    auto d = std::make_unique<Impl>();
    d->api = Api::Jack;
    d->client = clientName;
    auto* impl = d.get();
    std::unique_ptr<RtMidiBackend> backend(new RtMidiBackend(std::move(d)));
    // The lambda keeps a raw pointer; the backend owns the client, so the client goes before the
    // backend does.
    RtMidiBackend* self = backend.get();
    // The client hands the events of a wake-up over one by one on this (the GUI) thread; posted,
    // they reach the receiver together in the input queue's next turn, as one batch.
    impl->jack = JackMidiClient::open(
        clientName, [self](int port, const QByteArray& event) { self->post(MidiInPort(port), event); },
        error);
    // error has already been filled by JackMidiClient::open; the half-built backend is dropped
    // here.
    if (!impl->jack)
        return nullptr;
    impl->client = impl->jack->name(); // the server may have renamed it
    return backend;
}

QString RtMidiBackend::apiName() const
{
    switch (d_->api) {
    case Api::Alsa:
        return QStringLiteral("ALSA");
    case Api::Jack:
        return QStringLiteral("JACK");
    case Api::CoreMidi:
        return QStringLiteral("CoreMIDI");
    }
    return {};
}

qsizetype RtMidiBackend::largestMessage() const
{
    // 0 stands for no limit here, the ALSA and CoreMIDI case.
    return d_->jack ? d_->jack->largestMessage() : 0;
}

bool RtMidiBackend::holding() const { return d_->jack && d_->jack->holding(); }

void RtMidiBackend::setNotice(UserNotice* notice)
{
    MidiBackend::setNotice(notice);
    if (d_->jack)
        d_->jack->setNotice(notice);
}

RtMidiBackend::Api RtMidiBackend::api() const { return d_->api; }

QString RtMidiBackend::clientName() const { return d_->client; }

QList<MidiEndpoint> RtMidiBackend::destinations()
{
    try {
        return d_->list(true);
    } catch (const RtMidiError&) {
        // A failed listing leaves no stale entries, so a later connect by index fails instead of
        // opening a port from an older list.
        d_->listedDestinations.clear();
        return {};
    }
}

QList<MidiEndpoint> RtMidiBackend::sources()
{
    try {
        return d_->list(false);
    } catch (const RtMidiError&) {
        d_->listedSources.clear();
        return {};
    }
}

bool RtMidiBackend::connectOutput(int index)
{
    try {
        // The old connection goes first, so a failing connect leaves the output unconnected, and
        // an index below 0 simply disconnects.
        if (d_->jack)
            d_->jack->connectOutput({});
        else
            d_->out->closePort();
        if (index < 0)
            return true;
        // The index counts entries of the last destinations() call, not the service's own
        // positions.
        if (index >= int(d_->listedDestinations.size()))
            return false;
        const Impl::Listed& wanted = d_->listedDestinations[size_t(index)];
        const auto position = d_->find(true, wanted);
        if (!position)
            return false;
        if (d_->jack)
            return d_->jack->connectOutput(fromStd(wanted.portName));
        d_->out->openPort(*position, "outport");
        // Errors reported while opening are dropped; isPortOpen alone decides the result.
        d_->takeErrors();
        return d_->out->isPortOpen();
    } catch (const RtMidiError&) {
        return false;
    }
}

bool RtMidiBackend::connectInput(MidiInPort port, int index)
{
    restartInput(port);
    try {
        if (d_->jack)
            d_->jack->connectInput(int(port), {});
        else
            d_->in[int(port)]->closePort();
        if (index < 0)
            return true;
        if (index >= int(d_->listedSources.size()))
            return false;
        const Impl::Listed& wanted = d_->listedSources[size_t(index)];
        const auto position = d_->find(false, wanted);
        if (!position)
            return false;
        if (d_->jack)
            return d_->jack->connectInput(int(port), fromStd(wanted.portName));
        RtMidiIn& in = *d_->in[int(port)];
        in.openPort(*position, "inport");
        d_->takeErrors();
        return in.isPortOpen();
    } catch (const RtMidiError&) {
        return false;
    }
}

void RtMidiBackend::send(const QByteArray& message, qint64 pauseAfterMs)
{
    if (d_->jack) {
        // A message that finds no room is lost, as on a cable that was pulled.
        d_->jack->send(message, pauseAfterMs);
        return;
    }
    // Without a JACK client an empty message or an unconnected output sends nothing; the queue's
    // pause is not kept here, since RtMidi sends at once.
    if (message.isEmpty() || !d_->out->isPortOpen())
        return;
    try {
        d_->out->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()),
                             size_t(message.size()));
    } catch (const RtMidiError&) {
        // A destination that has gone: the message is lost, as on a cable that was pulled.
    }
    // Drops any reports of this send, so they cannot pile up for a later caller.
    d_->takeErrors();
}

MidiEndpoint RtMidiBackend::endpointFromPortName(Api api, const QString& portName)
{
    QString text = portName;
    if (api == Api::Alsa) {
        // Drops the trailing address first so its colon is not read as the model separator:
        // "Synth:Synth MIDI 1 20:0" becomes "Synth:Synth MIDI 1", model "Synth", name "Synth MIDI
        // 1".
        static const QRegularExpression address(QStringLiteral("\\s+\\d+:\\d+$"));
        text.remove(address);
    }
    MidiEndpoint e;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Without a colon the whole text is the name and the model stays empty, so ownPort only skips
    // it when the client name is empty.
    if (colon < 0) {
        e.name = text;
    } else {
        e.model = text.left(colon);
        e.name = text.mid(colon + 1);
    }
    return e;
}

} // namespace platform
