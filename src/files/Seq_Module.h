#pragma once
#include "model/P2_program.h"

#include <QByteArray>

#include <vector>

// The template sets' one operation on a set (the sets themselves are TemplateSets).
namespace Seq_Module {

// Appends a template to a set: the set gets exactly one free element at index count, a new
// program there takes a copy of block as its record (a record whose first byte is 255 becomes
// the initial program) and the count grows by 1.
void AppendTemplate(std::vector<P2_programPtr>& set, int& count, const QByteArray& block);

} // namespace Seq_Module
