#include "generator/BreedingTable.h"
#include "generator/GeneratorRandom.h"
#include "generator/Generator.h"
#include "model/BankImage.h"
#include "model/SessionAccess.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"
#include "platform/UserNotice.h"

#include <algorithm>
#include <cmath>

namespace {

struct Range {
    qint64 Min = 0;
    qint64 Max = 255;
};

Range rangeOf(qint64 param)
{
    const ParamDescription* description = ParameterMap::description(int(param));
    return description ? Range{description->minValue, description->maxValue} : Range{};
}

// Above Max becomes Max, then below Min becomes Min (so Min wins where Min exceeds Max).
qint64 clamped(qint64 value, const Range& r)
{
    if (value > r.Max)
        value = r.Max;
    if (value < r.Min)
        value = r.Min;
    return value;
}

QString slotText(qint64 bank, qint64 program)
{
    const QString label = SessionAccess::slotLabel(int(bank), int(program));
    if (!label.isEmpty())
        return label;
    if (bank == SessionAccess::HoldingBank && program >= 0 && program < SessionAccess::SlotsPerBank)
        return QStringLiteral("offspring %1").arg(program + 1);
    return QStringLiteral("bank %1, program %2").arg(bank).arg(program);
}

// The 20 name characters of a program record.
bool isNameByte(qint64 p)
{
    return p >= Program::NameFirstByte && p < Program::NameFirstByte + Program::NameLength;
}

// Characters a drawn name may hold: printable ones, within the parameter's range.
constexpr qint64 FirstPrintable = 32;
constexpr qint64 LastPrintable = 126;

// From this step on a morph carries program B's name; before it, program A's.
constexpr int NameSwitchStep = Generator::LastStep / 2;

ProgramPtr usableParent(const BankImage& banks, qint64 bank, qint64 program)
{
    if (bank < 0 || bank > SessionAccess::BankBound || program < 0
        || program >= SessionAccess::SlotsPerBank)
        return nullptr;
    ProgramPtr p = banks.slot(int(bank), int(program));
    return p && p->isUsable() ? p : nullptr;
}

} // namespace

bool BreedingTable::breed(Generator& generator, const BankImage& banks, platform::UserNotice& notices,
                                  qint64 mode, qint64 momBank, qint64 momProgram, qint64 dadBank, qint64 dadProgram)
{
    const ProgramPtr mother = usableParent(banks, momBank, momProgram);
    const ProgramPtr father = usableParent(banks, dadBank, dadProgram);
    if (!mother || !father) {
        const bool badMother = !mother;
        notices.tell(QStringLiteral("No offspring were bred: the %1 (%2) is not a usable program.")
                       .arg(badMother ? QStringLiteral("mother") : QStringLiteral("father"),
                            badMother ? slotText(momBank, momProgram) : slotText(dadBank, dadProgram)));
        return false;
    }

    GeneratorRandom::Source random = generator.newRandomSource();
    // Both parents are read in full before any offspring is replaced (a parent may be a copy of
    // an offspring in the holding bank).
    std::array<qint64, Program::RecordSize> M{}, F{};
    for (int i = 0; i < Program::RecordSize; ++i) {
        M[i] = mother->byteAt(i);
        F[i] = father->byteAt(i);
    }
    // The work record starts as the mother and only included rows are ever recomputed into it;
    // no byte belongs to two rows, so every offspring equals the mother outside them.
    Program work;
    work.copyFrom(*mother);

    std::array<ProgramPtr, OffspringCount> kids;
    for (int k = 0; k < OffspringCount; ++k) {
        for (qint64 r = 0; r <= lastRow; ++r) {
            if (!included(r))
                continue;
            const qint64 p = rowByte[r];
            const Range range = rangeOf(p);
            qint64 w = work.byteAt(int(p));
            switch (mode) {
            case Mix:
            case Mutate:
                w = random.inRange(0, 1) == 0 ? M[p] : F[p];
                break;
            case Morph: {
                const double fraction = double(k) / 98.0;
                const double step = std::floor(double(F[p] - M[p]) * fraction);
                w = M[p] + qint64(step);
                break;
            }
            case Random:
                // A drawn name is shown and sent as text: no control characters.
                w = isNameByte(p) ? random.inRange(std::max(range.Min, FirstPrintable), std::min(range.Max, LastPrintable))
                                  : random.inRange(range.Min, range.Max);
                break;
            default:
                break;
            }
            work.setByteAt(int(p), int(clamped(w, range)));
        }
        auto kid = std::make_shared<Program>();
        kid->copyFrom(work);
        kids[k] = std::move(kid);
    }
    for (int k = 0; k < OffspringCount; ++k)
        generator.offspring[k] = kids[k];
    return true;
}

bool BreedingTable::computeMorph(Generator& generator, platform::UserNotice& notices)
{
    const bool goodA = morphFrom && morphFrom->isUsable();
    const bool goodB = morphTo && morphTo->isUsable();
    if (!goodA || !goodB) {
        notices.tell(QStringLiteral("No morph was computed: program %1 is not a usable program.")
                       .arg(goodA ? QLatin1Char('B') : QLatin1Char('A')));
        return false;
    }
    std::array<qint64, Program::RecordSize> a{}, b{};
    for (int i = 0; i < Program::RecordSize; ++i) {
        a[i] = morphFrom->byteAt(i);
        b[i] = morphTo->byteAt(i);
    }
    for (int i = 0; i <= Generator::LastStep; ++i) {
        auto step = std::make_shared<Program>();
        step->copyFrom(*morphFrom);
        const double t = double(i) / 100.0;
        for (qint64 j = 0; j <= lastRow; ++j) {
            if (!included(j))
                continue;
            const qint64 n = rowByte[j];
            // A name is not blended (that gives no name at all): A's before half way, B's from it.
            qint64 v = i < NameSwitchStep ? a[n] : b[n];
            if (!isNameByte(n))
                v = qint64(std::trunc(double(b[n] - a[n]) * t + double(a[n])));
            step->setByteAt(int(n), int(clamped(v, rangeOf(n))));
        }
        generator.morphSteps[i] = std::move(step);
    }
    return true;
}
