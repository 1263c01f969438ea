/*
 * Implements indexed access to the shared program lists, the slot and bank labels, and the
 * category menu with the applying of a chosen category to the edit buffer or a bank slot.
 */
#include "model/Declaration_Module.h"

#include "model/PROG_Lib_Module.h"
#include "model/ZZZZZ_programs.h"

namespace Declaration_Module {

void PutInList(std::vector<P2_programPtr>& list, int index, P2_programPtr program)
{
    if (index < 0)
        return;
    // Growing to index + 1 fills the gap with null entries, so index 5 on a three-entry list
    // leaves six entries.
    if (std::size_t(index) >= list.size())
        list.resize(std::size_t(index) + 1);
    list[std::size_t(index)] = std::move(program);
}

P2_programPtr ListEntry(const std::vector<P2_programPtr>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return nullptr;
    return list[std::size_t(index)];
}

QString FormatPrg(int bank, int program)
{
    static const char* const prefixes[InstrumentBanks] = {"U1 P ", "U2 P ", "U3 P ", "U4 P ",
                                                          "F1 P ", "F2 P ", "F3 P ", "F4 P "};
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    // The program is zero-based on input: bank 4, program 6 gives "F1 P 07".
    return QString::fromLatin1(prefixes[bank]) + QStringLiteral("%1").arg(program + 1, 2, 10, QLatin1Char('0'));
}

QString FormatBank(int bank)
{
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    // Banks 0-3 read USER and 4-7 FACTORY, numbered bank % 4 + 1, so bank 5 gives "FACTORY 2".
    return (bank < 4 ? QStringLiteral("USER ") : QStringLiteral("FACTORY ")) + QString::number(bank % 4 + 1);
}

Vir2Module::MenuItem PopCatMenuItems(const PROG_Lib_Module::CategoryNames& names)
{
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    root.children.reserve(P2_program::CategoryCount);
    for (int c = 0; c < P2_program::CategoryCount; ++c)
        root.children.push_back(Vir2Module::MenuItem::item(names[std::size_t(c)], c));
    return root;
}

bool ApplyCatChoice(EditSession& session, const QString& tag, int category, int bank, int program)
{
    if (category < 0 || category >= P2_program::CategoryCount)
        return false;
    // The tag picks the target; any tag other than "ED" or "BN" falls through to false.
    if (tag == QLatin1String("ED")) {
        P2_program& edit = session.buffer();
        edit.SetCat(category);
        return ZZZZZ::Send_Edit_Program(session, edit, true);
    }
    if (tag == QLatin1String("BN")) {
        const P2_programPtr slot = session.bankImage().slot(bank, program);
        if (!slot || !slot->OK())
            return false;
        // The category is set on the program the bank image holds, through the shared pointer,
        // before it is written.
        slot->SetCat(category);
        // Outside the instrument's slots only the bank image's program changes.
        ZZZZZ::Send_Write_Program(session, *slot, bank, program);
        return true;
    }
    return false;
}

} // namespace Declaration_Module
