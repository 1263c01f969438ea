/*
 * Fills and searches the endpoint lists: destinations for the output, and one shared source list
 * for both inputs.
 */
#include "midi/PortChoice.h"

#include "midi/MidiPorts.h"

#include <algorithm>

PortChoice::PortChoice()
{
    // The name lists hold NameBound + 1 entries, so index count (at most 128) is valid; this file
    // never fills entry 0.
    destinations_.names = QStringList(NameBound + 1);
    sources_.names = QStringList(NameBound + 1);
}

void PortChoice::list(Direction& direction, const QList<platform::MidiEndpoint>& offered)
{
    // Anything beyond 128 offered endpoints is dropped. Names past count keep what an earlier
    // listing put there, and rowOfName reads only the first count.
    direction.count = int(std::min<qsizetype>(offered.size(), NameBound));
    direction.endpoints.clear();
    for (int i = 0; i < direction.count; ++i) {
        direction.names[i + 1] = MidiPorts::displayName(offered[i]);
        direction.endpoints.push_back(offered[i]);
    }
}

void PortChoice::list(const QList<platform::MidiEndpoint>& destinations, const QList<platform::MidiEndpoint>& sources)
{
    list(destinations_, destinations);
    list(sources_, sources);
}

int PortChoice::count(Port port) const { return direction(port).count; }

const QStringList& PortChoice::names(Port port) const { return direction(port).names; }

const QList<platform::MidiEndpoint>& PortChoice::endpoints(Port port) const { return direction(port).endpoints; }

int PortChoice::rowOfName(Port port) const
{
    const QString& kept = name(port);
    const Direction& listed = direction(port);
    int row = -1;
    if (kept.isEmpty())
        return row;
    // The loop does not stop at a match, so the last equal name wins: names "A","A" give row 1.
    for (int i = 0; i < listed.count; ++i)
        if (kept.compare(listed.names[i + 1], Qt::CaseInsensitive) == 0)
            row = i;
    return row;
}
