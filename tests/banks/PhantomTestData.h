#pragma once
#include "RecordingNotice.h"
#include "model/Program.h"
#include "platform/UserNotice.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Shared by the phantom-bank tests: recognisable program records and a user notice that
// answers questions from a script (Cancel when it runs dry) and keeps every text shown.
namespace phantom_test {

inline QByteArray record(int seed, const char* name, int category = 3)
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < 1024; ++i)
        r[i] = char((i * 7 + seed * 13) & 0x7F);
    r[Program::CategoryByte] = char(category);
    r.replace(Program::NameFirstByte, Program::NameLength,
              QByteArray(name).leftJustified(Program::NameLength, ' ', true));
    return r;
}
} // namespace phantom_test
