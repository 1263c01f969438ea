#pragma once
#include "model/BankImage.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "params/MenuItem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The program list helpers, the slot labels and bank names, and the category menu.
namespace SessionAccess {

// --- programs ---

// The bank image's bounds (see BankImage).
constexpr int BankBound = BankImage::BankBound;
constexpr int ProgramBound = BankImage::ProgramBound;
constexpr int InstrumentBanks = BankImage::InstrumentBanks;
constexpr int HoldingBank = BankImage::HoldingBank;
constexpr int SlotsPerBank = BankImage::SlotsPerBank;

// Puts program at index of list, growing the list when needed (a negative index is ignored).
void putInList(std::vector<ProgramPtr>& list, int index, ProgramPtr program);
// The entry at index, null when the list is shorter (or the index negative).
ProgramPtr listEntry(const std::vector<ProgramPtr>& list, int index);

// --- slot labels and bank names ---

// "U1 P 01" ... "F4 P 99": the bank's prefix and program + 1 in at least two digits; empty for
// any bank other than 0-7.
QString slotLabel(int bank, int program);
// "USER 1" ... "USER 4", "FACTORY 1" ... "FACTORY 4"; empty for any other bank.
QString bankName(int bank);

// --- the category menu ---

// The category menu as data: a root holding 26 items in category order, the text of item c
// names[c] and its tag c.
ParameterMap::MenuItem categoryMenu(const ProgramCategories::CategoryNames& names);
// Applies a category chosen from the menu for the session's edit buffer ("ED": the edit buffer
// takes the category and is sent and shown) or a slot of its bank image ("BN": the slot's
// program takes it and is written to that slot of the instrument). Returns false, changing nothing, for any other tag,
// a category outside 0-25, or a slot without a usable program. The dialogs' tags "RN" and "WR"
// are handled by the dialogs themselves.
bool applyCategoryChoice(EditSession& session, const QString& tag, int category, int bank, int program);

} // namespace SessionAccess
