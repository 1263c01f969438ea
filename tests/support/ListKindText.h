#pragma once
#include "model/ListKind.h"

#include <QString>

// A short text for a list kind, for tests that log which list a program was handed with.
inline QString listKindText(ListKind list)
{
    switch (list) {
    case ListKind::BankSlot: return QStringLiteral("BN");
    case ListKind::Library: return QStringLiteral("LL");
    case ListKind::PhantomSlot: return QStringLiteral("PH");
    case ListKind::Snapshot: return QStringLiteral("SN");
    case ListKind::EditBuffer: return QStringLiteral("ED");
    case ListKind::RenameDialog: return QStringLiteral("RN");
    case ListKind::WriteDialog: return QStringLiteral("WR");
    }
    return QString();
}
