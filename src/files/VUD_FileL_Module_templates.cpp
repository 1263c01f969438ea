/*
 * Reads and writes template sets as marker-framed sections of records. Sequencer and filter
 * templates are appended to their sets record by record, and each load returns whether its section
 * was whole while still keeping every readable record. The three save functions frame each set's
 * complete records between that set's own markers.
 */
#include "files/VUD_FileL_Module.h"

#include "files/Seq_Module.h"
#include "files/TemplateSets.h"
#include "files/VUD_FileL_Module_internal.h"

namespace VUD_FileL_Module {

namespace {

void appendTemplates(std::vector<P2_programPtr>& set, int& count, const QByteArray& payload)
{
    for (const QByteArray& record : WholeRecords(payload))
        Seq_Module::AppendTemplate(set, count, record);
}

QByteArray templateFile(const char* start, const char* end, const std::vector<P2_programPtr>& set, int count)
{
    QByteArray records;
    // Bounded by both the count and the vector's size, and empty slots are skipped.
    for (int i = 0; i < count && std::size_t(i) < set.size(); ++i) {
        // A template is always a whole record; anything else would misalign the file.
        if (set[std::size_t(i)] && set[std::size_t(i)]->OK())
            records.append(set[std::size_t(i)]->Data());
    }
    // The frame is written even with no records, unlike the library and snapshot contents.
    return Frame(marker(start), records, marker(end));
}

} // namespace

bool Load_Sequencer_Templates(TemplateSets& sets, const QByteArray& content)
{
    const RecordSectionRead section = ReadRecordSection(marker(SeqTemplStart), marker(SeqTemplEnd), content);
    // A damaged section still appends its readable records; the result only reports whether the
    // section was whole.
    Load_Sequencer_Templates_Data(sets, section.payload);
    return section.whole;
}

void Load_Sequencer_Templates_Data(TemplateSets& sets, const QByteArray& payload)
{
    appendTemplates(sets.SEQ_COL, sets.SEQ_COL_count, payload);
}

bool Load_Flt_Templates(TemplateSets& sets, const QByteArray& content)
{
    const RecordSectionRead section = ReadRecordSection(marker(FltTemplStart), marker(FltTemplEnd), content);
    Load_Flt_Templates_Data(sets, section.payload);
    return section.whole;
}

void Load_Flt_Templates_Data(TemplateSets& sets, const QByteArray& payload)
{
    appendTemplates(sets.FLT_COL, sets.FLT_COL_count, payload);
}

QByteArray Save_Sequencer_Templates(const TemplateSets& sets)
{
    return templateFile(SeqTemplStart, SeqTemplEnd, sets.SEQ_COL, sets.SEQ_COL_count);
}

QByteArray Save_Flt_Templates(const TemplateSets& sets)
{
    return templateFile(FltTemplStart, FltTemplEnd, sets.FLT_COL, sets.FLT_COL_count);
}

QByteArray Save_Arp_Templates(const TemplateSets& sets)
{
    return templateFile(ArpTemplStart, ArpTemplEnd, sets.ARP_COL, sets.ARP_COL_count);
}

} // namespace VUD_FileL_Module
