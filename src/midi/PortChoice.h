#pragma once
#include "platform/MidiBackend.h"
#include "platform/ServiceOpening.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The ports of the editor's MIDI client and what they are connected to: the endpoints of the
// last listing under their display names (the rows of the set-up window's lists), and for each
// port the row chosen (-1 none), the display name kept for finding it again, and the endpoint
// it is connected to. Also how the MIDI service is opened and why its last opening failed.
// MidiPorts works on it; the MIDI settings file saves the choice.
class PortChoice {
public:
    // The client's output and its two inputs (the instrument and a controller keyboard).
    enum class Port { Output, Instrument, Keyboard };
    // Entries of the name lists beyond entry 0.
    static constexpr int NameBound = 128;
    // Opens the MIDI service into the client at once; false when none opens.
    using ClientOpener = std::function<bool()>;

    PortChoice();

    // --- the last listing ---
    // Takes what the service offers, at most NameBound of each direction: endpoint i becomes
    // entry i of the endpoint list and its display name entry i + 1 of the name list.
    void list(const QList<platform::MidiEndpoint>& destinations, const QList<platform::MidiEndpoint>& sources);
    // How many endpoints the port's direction listed (destinations for the output, sources for
    // the inputs), their display names (from entry 1; NameBound + 1 entries) and the endpoints.
    int count(Port port) const;
    const QStringList& names(Port port) const;
    const QList<platform::MidiEndpoint>& endpoints(Port port) const;
    // The row of the last listed endpoint whose display name is the port's kept name, letter
    // case aside; -1 when none is (or the name is empty).
    int rowOfName(Port port) const;

    // --- each port's choice ---
    int number(Port port) const { return choice(port).number; }
    void setNumber(Port port, int row) { choice(port).number = row; }
    const QString& name(Port port) const { return choice(port).name; }
    void setName(Port port, const QString& name) { choice(port).name = name; }
    // The endpoint the port is connected to, none when it is not.
    const std::optional<platform::MidiEndpoint>& connected(Port port) const { return choice(port).connected; }
    void setConnected(Port port, std::optional<platform::MidiEndpoint> endpoint) { choice(port).connected = endpoint; }

    // --- opening the MIDI service ---
    // The opener in use; none: the system's opener. Tests replace it.
    const ClientOpener& opener() const { return opener_; }
    void setOpener(ClientOpener opener) { opener_ = std::move(opener); }
    // The MIDI service opened when no opener is set; one without an open function (the
    // default): the system's. Tests give one that answers when they say.
    const platform::MidiService& service() const { return service_; }
    void setService(platform::MidiService service) { service_ = std::move(service); }
    // Why the last opening of the MIDI service failed, for the user; empty when it did not fail.
    const QString& openFailure() const { return openFailure_; }
    void setOpenFailure(const QString& why) { openFailure_ = why; }
    // While the MIDI start-up runs, port choices are not saved.
    bool startingUp() const { return startingUp_; }
    void setStartingUp(bool running) { startingUp_ = running; }

private:
    struct Choice {
        int number = 0;
        QString name;
        std::optional<platform::MidiEndpoint> connected;
    };
    struct Direction {
        int count = 0;
        QStringList names;
        QList<platform::MidiEndpoint> endpoints;
    };
    Choice& choice(Port port) { return choices_[std::size_t(port)]; }
    const Choice& choice(Port port) const { return choices_[std::size_t(port)]; }
    const Direction& direction(Port port) const { return port == Port::Output ? destinations_ : sources_; }
    static void list(Direction& direction, const QList<platform::MidiEndpoint>& offered);

    std::array<Choice, 3> choices_;
    Direction destinations_;
    Direction sources_;
    ClientOpener opener_;
    platform::MidiService service_;
    QString openFailure_;
    bool startingUp_ = false;
};
