/*
 * Gives the session small helpers over programs and slots: list access that grows on write and
 * answers null out of range, labels and names for the eight instrument banks, the category menu as
 * data, and applying a choice from that menu. A category chosen for the edit buffer is set on the
 * buffer, which ProgramTransfer then sends. A category chosen for a bank slot is set on the bank
 * image's program, which ProgramTransfer then writes to that slot.
 */
#include "model/SessionAccess.h"

#include "model/ProgramCategories.h"
#include "model/ProgramTransfer.h"

namespace SessionAccess {

void putInList(std::vector<ProgramPtr>& list, int index, ProgramPtr program)
{
    if (index < 0)
        return;
    // Index 5 on a list of 2 grows it to 6, and the places in between read as null through
    // listEntry.
    if (std::size_t(index) >= list.size())
        list.resize(std::size_t(index) + 1);
    list[std::size_t(index)] = std::move(program);
}

ProgramPtr listEntry(const std::vector<ProgramPtr>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return nullptr;
    return list[std::size_t(index)];
}

QString slotLabel(int bank, int program)
{
    static const char* const prefixes[InstrumentBanks] = {"U1 P ", "U2 P ", "U3 P ", "U4 P ",
                                                          "F1 P ", "F2 P ", "F3 P ", "F4 P "};
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    // Bank 4, program 8 gives "F1 P " followed by 9 padded to "09".
    return QString::fromLatin1(prefixes[bank]) + QStringLiteral("%1").arg(program + 1, 2, 10, QLatin1Char('0'));
}

QString bankName(int bank)
{
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    // Bank 6 gives 6 % 4 + 1 = 3, so "FACTORY 3".
    return (bank < 4 ? QStringLiteral("USER ") : QStringLiteral("FACTORY ")) + QString::number(bank % 4 + 1);
}

ParameterMap::MenuItem categoryMenu(const ProgramCategories::CategoryNames& names)
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    root.children.reserve(Program::CategoryCount);
    for (int c = 0; c < Program::CategoryCount; ++c)
        root.children.push_back(ParameterMap::MenuItem::item(names[std::size_t(c)], c));
    return root;
}

bool applyCategoryChoice(EditSession& session, const QString& tag, int category, int bank, int program)
{
    // An out-of-range category is refused before either target is touched.
    if (category < 0 || category >= Program::CategoryCount)
        return false;
    if (tag == QLatin1String("ED")) {
        Program& edit = session.buffer();
        edit.setCategory(category);
        // The buffer takes the category before the send, so it keeps it even when the send returns
        // false.
        return ProgramTransfer::sendToEditBuffer(session, edit, true);
    }
    if (tag == QLatin1String("BN")) {
        const ProgramPtr slot = session.bankImage().slot(bank, program);
        // A null or unusable slot returns false before setCategory, so its program is left as it
        // was.
        if (!slot || !slot->isUsable())
            return false;
        slot->setCategory(category);
        // Outside the instrument's slots only the bank image's program changes.
        ProgramTransfer::writeToSlot(session, *slot, bank, program);
        return true;
    }
    return false;
}

} // namespace SessionAccess
