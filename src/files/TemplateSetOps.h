#pragma once
#include "model/Program.h"

#include <QByteArray>

#include <vector>

// The template sets' one operation on a set (the sets themselves are TemplateSets).
namespace TemplateSetOps {

// Appends a template to a set: the set gets exactly one free element at index count, a new
// program there takes a copy of block as its record (a record whose first byte is 255 becomes
// the initial program) and the count grows by 1.
void appendTemplate(std::vector<ProgramPtr>& set, int& count, const QByteArray& block);

} // namespace TemplateSetOps
