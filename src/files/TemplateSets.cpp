/*
 * Keeps each kind's templates in the array slot indexed by the kind's value; an index outside the
 * range gives null or no change.
 */
#include "files/TemplateSets.h"

#include <memory>

int TemplateSets::count(Kind kind) const { return int(set(kind).templates.size()); }

ProgramPtr TemplateSets::at(Kind kind, int r) const
{
    const std::vector<ProgramPtr>& templates = set(kind).templates;
    return r < 0 || r >= int(templates.size()) ? nullptr : templates[std::size_t(r)];
}

void TemplateSets::append(Kind kind, const QByteArray& record)
{
    auto program = std::make_shared<Program>();
    program->setRecord(record);
    set(kind).templates.push_back(std::move(program));
}

void TemplateSets::remove(Kind kind, int r)
{
    std::vector<ProgramPtr>& templates = set(kind).templates;
    if (r < 0 || r >= int(templates.size()))
        return;
    // The templates behind it move up one place: each takes the record of the next one.
    for (std::size_t i = std::size_t(r); i + 1 < templates.size(); ++i)
        templates[i]->setRecord(templates[i + 1]->record());
    // The program objects keep their places, so one held elsewhere at index r now holds the next
    // record; removing 1 from A, B, C leaves A, C.
    templates.pop_back();
}

void TemplateSets::clear(Kind kind) { set(kind).templates.clear(); }
