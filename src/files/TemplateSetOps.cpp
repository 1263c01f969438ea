/*
 * Resizes the set to count + 1, dropping later elements, and stores a program built from block at
 * index count.
 */
#include "files/TemplateSetOps.h"

#include <memory>

namespace TemplateSetOps {

void appendTemplate(std::vector<ProgramPtr>& set, int& count, const QByteArray& block)
{
    if (count < 0)
        count = 0;
    set.resize(std::size_t(count) + 1);
    auto program = std::make_shared<Program>();
    program->setRecord(block);
    set[std::size_t(count)] = std::move(program);
    ++count;
}

} // namespace TemplateSetOps
