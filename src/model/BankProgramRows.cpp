#include "model/BankProgramRows.h"

#include "model/BankImage.h"

BankProgramRows::BankProgramRows(const BankImage& image, const ProgramCategories::CategoryNames& names)
    : image_(image), names_(names), watch_(image, [this](int bank, int program) { slotsChanged(bank, program); })
{
}

void BankProgramRows::slotsChanged(int bank, int program)
{
    // The list may show another bank than the one that changed: only its own bank's rows change.
    if (bank < 0 || bank >= BankImage::InstrumentBanks || shownBank() != bank)
        return;
    if (program == BankSlotWatch::WholeBank) {
        // The list holds copies of the names and categories: every row is rewritten.
        for (int p = 0; p < BankImage::SlotsPerBank; ++p) {
            const ConstProgramPtr slot = image_.slot(bank, p);
            const bool usable = slot && slot->isUsable();
            setRow(p, usable ? QString::fromLatin1(slot->nameBytes()) : QString(),
                   usable ? slot->categoryName(names_) : QString());
        }
        return;
    }
    if (!BankImage::isInstrumentSlot(bank, program))
        return;
    const ConstProgramPtr slot = image_.slot(bank, program);
    if (slot && slot->isUsable())
        setRow(program, QString::fromLatin1(slot->nameBytes()), slot->categoryName(names_));
}
