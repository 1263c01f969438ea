/*
 * Reads and writes the template files of three kinds: sequencer, filter and arpeggiator. Each
 * kind's file is framed by its own start and end marker pair, which markersOf chooses. Loading
 * reads the framed section and appends each record of its payload to that kind in TemplateSets. It
 * reports the damaged entries and section.closed to the caller, while the ...Data functions append
 * a payload that has no markers around it. Writing frames the records of the kind's usable
 * templates.
 */
#include "files/DataFiles.h"

#include "files/TemplateSets.h"
#include "files/DataFiles_internal.h"

namespace DataFiles {

namespace {

using Kind = TemplateSets::Kind;

// The markers of a kind's template files.
struct TemplateMarkers {
    const char* start;
    const char* end;
};

TemplateMarkers markersOf(Kind kind)
{
    switch (kind) {
    case Kind::Sequencer: return {SequencerTemplatesStart, SequencerTemplatesEnd};
    case Kind::Filter: return {FilterTemplatesStart, FilterTemplatesEnd};
    // Arpeggiator falls through to the arpeggiator markers after the switch, as does any other
    // value of Kind.
    case Kind::Arpeggiator: break;
    }
    return {ArpTemplatesStart, ArpTemplatesEnd};
}

// Appends the payload's templates; returns how many damaged entries were left out.
int appendTemplates(TemplateSets& sets, Kind kind, const QByteArray& payload)
{
    // entriesOf splits the payload into whole records and counts those it had to leave out.
    const Entries entries = entriesOf(payload);
    for (const QByteArray& record : entries.records)
        sets.append(kind, record);
    return entries.damaged;
}

bool loadTemplates(TemplateSets& sets, Kind kind, const QByteArray& content, int* damaged, bool* closed)
{
    const TemplateMarkers markers = markersOf(kind);
    const RecordSectionRead section = readRecordSection(marker(markers.start), marker(markers.end), content);
    // Templates are appended to those already held, and they are appended even when the section is
    // not whole.
    const int unread = appendTemplates(sets, kind, section.payload);
    if (damaged)
        *damaged = unread;
    if (closed)
        *closed = section.closed;
    // Success needs a whole section and no damaged entries; the templates that were read stay
    // appended either way.
    return section.whole && unread == 0;
}

QByteArray templateFile(const TemplateSets& sets, Kind kind)
{
    QByteArray records;
    for (int i = 0; i < sets.count(kind); ++i) {
        // A template is always a whole record; anything else would misalign the file.
        const ProgramPtr t = sets.at(kind, i);
        // Null or unusable templates are skipped silently, so the file can hold fewer records than
        // count(kind).
        if (t && t->isUsable())
            records.append(t->record());
    }
    const TemplateMarkers markers = markersOf(kind);
    return frame(marker(markers.start), records, marker(markers.end));
}

} // namespace

bool loadSequencerTemplates(TemplateSets& sets, const QByteArray& content, int* damaged, bool* closed)
{
    return loadTemplates(sets, Kind::Sequencer, content, damaged, closed);
}

int loadSequencerTemplatesData(TemplateSets& sets, const QByteArray& payload)
{
    return appendTemplates(sets, Kind::Sequencer, payload);
}

bool loadFilterTemplates(TemplateSets& sets, const QByteArray& content, int* damaged, bool* closed)
{
    return loadTemplates(sets, Kind::Filter, content, damaged, closed);
}

int loadFilterTemplatesData(TemplateSets& sets, const QByteArray& payload)
{
    return appendTemplates(sets, Kind::Filter, payload);
}

QByteArray sequencerTemplatesContent(const TemplateSets& sets) { return templateFile(sets, Kind::Sequencer); }

QByteArray filterTemplatesContent(const TemplateSets& sets) { return templateFile(sets, Kind::Filter); }

QByteArray arpTemplatesContent(const TemplateSets& sets) { return templateFile(sets, Kind::Arpeggiator); }

} // namespace DataFiles
