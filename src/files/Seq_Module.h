#pragma once
#include "model/P2_program.h"

#include <QByteArray>

#include <vector>

// The template sets: whole programs kept for one of their sections. The sequencer templates
// lend their step sequencer, the filter templates their filter settings; the arpeggiator set
// has no window and stays empty. Templates are elements 0 to count - 1, in the order shown;
// elements at or beyond the count are not templates.
namespace Seq_Module {

extern std::vector<P2_programPtr> SEQ_COL;
extern int SEQ_COL_count;
extern std::vector<P2_programPtr> FLT_COL;
extern int FLT_COL_count;
extern std::vector<P2_programPtr> ARP_COL;
extern int ARP_COL_count;

// Appends a template to a set: the set gets exactly one free element at index count, a new
// program there takes a copy of block as its record (a record whose first byte is 255 becomes
// the initial program) and the count grows by 1.
void AppendTemplate(std::vector<P2_programPtr>& set, int& count, const QByteArray& block);

// Each set back to one empty element and count 0.
void resetForTests();

} // namespace Seq_Module
