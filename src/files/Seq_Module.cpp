/*
 * Puts a new program at index count; the set is resized to count + 1, dropping anything behind
 * that index.
 */
#include "files/Seq_Module.h"

#include <memory>

namespace Seq_Module {

void AppendTemplate(std::vector<P2_programPtr>& set, int& count, const QByteArray& block)
{
    if (count < 0)
        count = 0;
    set.resize(std::size_t(count) + 1);
    auto program = std::make_shared<P2_program>();
    program->SetData(block);
    set[std::size_t(count)] = std::move(program);
    ++count;
}

} // namespace Seq_Module
