/*
 * Builds the names the windows show for slots and banks: a bank's prefix with the one-based
 * program number padded to two digits, and USER or FACTORY with a number 1-4. Banks outside 0-7
 * get an empty string.
 */
#include "model/SlotNames.h"

#include "model/BankImage.h"

namespace SlotNames {

QString slotLabel(int bank, int program)
{
    static const char* const prefixes[BankImage::InstrumentBanks] = {"U1 P ", "U2 P ", "U3 P ", "U4 P ",
                                                                     "F1 P ", "F2 P ", "F3 P ", "F4 P "};
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return {};
    return QString::fromLatin1(prefixes[bank]) + QStringLiteral("%1").arg(program + 1, 2, 10, QLatin1Char('0'));
}

QString bankName(int bank)
{
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return {};
    return (bank < 4 ? QStringLiteral("USER ") : QStringLiteral("FACTORY ")) + QString::number(bank % 4 + 1);
}

} // namespace SlotNames
