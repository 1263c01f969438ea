#include "files/DataFiles.h"

#include "files/TemplateSetOps.h"
#include "files/TemplateSets.h"
#include "files/DataFiles_internal.h"

namespace DataFiles {

namespace {

void appendTemplates(std::vector<ProgramPtr>& set, int& count, const QByteArray& payload)
{
    for (const QByteArray& record : wholeRecords(payload))
        TemplateSetOps::appendTemplate(set, count, record);
}

QByteArray templateFile(const char* start, const char* end, const std::vector<ProgramPtr>& set, int count)
{
    QByteArray records;
    for (int i = 0; i < count && std::size_t(i) < set.size(); ++i) {
        // A template is always a whole record; anything else would misalign the file.
        if (set[std::size_t(i)] && set[std::size_t(i)]->isUsable())
            records.append(set[std::size_t(i)]->record());
    }
    return frame(marker(start), records, marker(end));
}

} // namespace

bool loadSequencerTemplates(TemplateSets& sets, const QByteArray& content)
{
    const RecordSectionRead section = readRecordSection(marker(SequencerTemplatesStart), marker(SequencerTemplatesEnd), content);
    loadSequencerTemplatesData(sets, section.payload);
    return section.whole;
}

void loadSequencerTemplatesData(TemplateSets& sets, const QByteArray& payload)
{
    appendTemplates(sets.sequencerTemplates, sets.sequencerTemplateCount, payload);
}

bool loadFilterTemplates(TemplateSets& sets, const QByteArray& content)
{
    const RecordSectionRead section = readRecordSection(marker(FilterTemplatesStart), marker(FilterTemplatesEnd), content);
    loadFilterTemplatesData(sets, section.payload);
    return section.whole;
}

void loadFilterTemplatesData(TemplateSets& sets, const QByteArray& payload)
{
    appendTemplates(sets.filterTemplates, sets.filterTemplateCount, payload);
}

QByteArray sequencerTemplatesContent(const TemplateSets& sets)
{
    return templateFile(SequencerTemplatesStart, SequencerTemplatesEnd, sets.sequencerTemplates, sets.sequencerTemplateCount);
}

QByteArray filterTemplatesContent(const TemplateSets& sets)
{
    return templateFile(FilterTemplatesStart, FilterTemplatesEnd, sets.filterTemplates, sets.filterTemplateCount);
}

QByteArray arpTemplatesContent(const TemplateSets& sets)
{
    return templateFile(ArpTemplatesStart, ArpTemplatesEnd, sets.arpTemplates, sets.arpTemplateCount);
}

} // namespace DataFiles
