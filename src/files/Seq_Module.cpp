#include "files/Seq_Module.h"

#include <memory>

namespace Seq_Module {

std::vector<P2_programPtr> SEQ_COL(1);
int SEQ_COL_count = 0;
std::vector<P2_programPtr> FLT_COL(1);
int FLT_COL_count = 0;
std::vector<P2_programPtr> ARP_COL(1);
int ARP_COL_count = 0;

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

void resetForTests()
{
    SEQ_COL.assign(1, nullptr);
    SEQ_COL_count = 0;
    FLT_COL.assign(1, nullptr);
    FLT_COL_count = 0;
    ARP_COL.assign(1, nullptr);
    ARP_COL_count = 0;
}

} // namespace Seq_Module
