#pragma once

// What a bank transfer moves: one bank of the instrument (the user banks U1-U4 and the factory
// banks F1-F4, banks 0-7 of the bank image) or the four user banks in a row. None while no
// transfer window has been opened for one.
enum class TransferKind {
    None,
    UserBank1,
    UserBank2,
    UserBank3,
    UserBank4,
    FactoryBank1,
    FactoryBank2,
    FactoryBank3,
    FactoryBank4,
    AllUserBanks,
};

// The transfer of one bank 0-7; None for any other number.
constexpr TransferKind transferOfBank(int bank)
{
    return bank >= 0 && bank < 8 ? TransferKind(int(TransferKind::UserBank1) + bank) : TransferKind::None;
}

// The bank (0-7) a transfer of one bank moves; the first it moves (0) for the user banks in a
// row; -1 for None.
constexpr int firstBankOf(TransferKind kind)
{
    if (kind == TransferKind::AllUserBanks)
        return 0;
    return kind == TransferKind::None ? -1 : int(kind) - int(TransferKind::UserBank1);
}

// Whether the transfer moves one user bank (U1-U4), or one factory bank (F1-F4).
constexpr bool isUserBank(TransferKind kind)
{
    return kind >= TransferKind::UserBank1 && kind <= TransferKind::UserBank4;
}
constexpr bool isFactoryBank(TransferKind kind)
{
    return kind >= TransferKind::FactoryBank1 && kind <= TransferKind::FactoryBank4;
}
