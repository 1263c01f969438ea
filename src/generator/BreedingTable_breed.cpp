#include "generator/BreedingTable.h"
#include "generator/GeneratorRandom.h"
#include "generator/Generator.h"
#include "model/BankImage.h"
#include "model/EditSession.h"
#include "model/SlotNames.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"
#include "platform/UserNotice.h"

#include <algorithm>
#include <cmath>

namespace {

// The values a program byte's parameter takes, lowest to highest.
struct ValueRange {
    int lowest = 0;
    int highest = 255;
};

ValueRange valueRangeOf(int byte)
{
    const ParamDescription* description = ParameterMap::description(byte);
    return description ? ValueRange{description->minValue, description->maxValue} : ValueRange{};
}

// Above the highest becomes the highest, then below the lowest becomes the lowest (so the
// lowest wins where it exceeds the highest).
int clamped(int value, const ValueRange& range)
{
    if (value > range.highest)
        value = range.highest;
    if (value < range.lowest)
        value = range.lowest;
    return value;
}

QString slotText(int bank, int program)
{
    const QString label = SlotNames::slotLabel(bank, program);
    if (!label.isEmpty())
        return label;
    if (bank == BankImage::HoldingBank && program >= 0 && program < BankImage::SlotsPerBank)
        return QStringLiteral("offspring %1").arg(program + 1);
    return QStringLiteral("bank %1, program %2").arg(bank).arg(program);
}

// The 20 name characters of a program record.
bool isNameByte(int p)
{
    return p >= Program::NameFirstByte && p < Program::NameFirstByte + Program::NameLength;
}

// Characters a drawn name may hold: printable ones, within the parameter's range.
constexpr int FirstPrintable = 32;
constexpr int LastPrintable = 126;

// From this step on a morph carries program B's name; before it, program A's.
constexpr int NameSwitchStep = Generator::LastStep / 2;

ConstProgramPtr usableParent(const BankImage& banks, int bank, int program)
{
    if (bank < 0 || bank > BankImage::BankBound || program < 0
        || program >= BankImage::SlotsPerBank)
        return nullptr;
    ConstProgramPtr p = banks.slot(bank, program);
    return p && p->isUsable() ? p : nullptr;
}

} // namespace

bool BreedingTable::breed(Generator& generator, const BankImage& banks, platform::UserNotice& notices,
                          Mode mode, int momBank, int momProgram, int dadBank, int dadProgram)
{
    const ConstProgramPtr mother = usableParent(banks, momBank, momProgram);
    const ConstProgramPtr father = usableParent(banks, dadBank, dadProgram);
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
    std::array<int, Program::RecordSize> motherBytes{}, fatherBytes{};
    for (int i = 0; i < Program::RecordSize; ++i) {
        motherBytes[i] = mother->byteAt(i);
        fatherBytes[i] = father->byteAt(i);
    }
    // The work record starts as the mother and only included rows are ever recomputed into it;
    // no byte belongs to two rows, so every offspring equals the mother outside them.
    Program work;
    work.copyFrom(*mother);

    std::array<ProgramPtr, OffspringCount> kids;
    for (int k = 0; k < OffspringCount; ++k) {
        for (int row = 0; row <= lastRow_; ++row) {
            if (!included(row))
                continue;
            const int byte = rowByte(row);
            const ValueRange range = valueRangeOf(byte);
            int value = work.byteAt(byte);
            switch (mode) {
            case Mode::Mix:
            case Mode::Mutate:
                value = random.inRange(0, 1) == 0 ? motherBytes[byte] : fatherBytes[byte];
                break;
            case Mode::Morph: {
                const double fraction = double(k) / 98.0;
                const double step = std::floor(double(fatherBytes[byte] - motherBytes[byte]) * fraction);
                value = motherBytes[byte] + int(step);
                break;
            }
            case Mode::Random:
                // A drawn name is shown and sent as text: no control characters.
                value = isNameByte(byte)
                    ? random.inRange(std::max(range.lowest, FirstPrintable), std::min(range.highest, LastPrintable))
                    : random.inRange(range.lowest, range.highest);
                break;
            }
            work.setByteAt(byte, clamped(value, range));
        }
        auto kid = std::make_shared<Program>();
        kid->copyFrom(work);
        kids[k] = std::move(kid);
    }
    for (int k = 0; k < OffspringCount; ++k)
        generator.setOffspring(k, kids[std::size_t(k)]);
    return true;
}

bool BreedingTable::computeMorph(Generator& generator, platform::UserNotice& notices)
{
    const bool goodA = morphFrom_ && morphFrom_->isUsable();
    const bool goodB = morphTo_ && morphTo_->isUsable();
    if (!goodA || !goodB) {
        notices.tell(QStringLiteral("No morph was computed: program %1 is not a usable program.")
                       .arg(goodA ? QLatin1Char('B') : QLatin1Char('A')));
        return false;
    }
    std::array<int, Program::RecordSize> fromBytes{}, toBytes{};
    for (int i = 0; i < Program::RecordSize; ++i) {
        fromBytes[i] = morphFrom_->byteAt(i);
        toBytes[i] = morphTo_->byteAt(i);
    }
    for (int i = 0; i <= Generator::LastStep; ++i) {
        auto step = std::make_shared<Program>();
        step->copyFrom(*morphFrom_);
        const double t = double(i) / 100.0;
        for (int row = 0; row <= lastRow_; ++row) {
            if (!included(row))
                continue;
            const int byte = rowByte(row);
            // A name is not blended (that gives no name at all): A's before half way, B's from it.
            int value = i < NameSwitchStep ? fromBytes[byte] : toBytes[byte];
            if (!isNameByte(byte))
                value = int(std::trunc(double(toBytes[byte] - fromBytes[byte]) * t + double(fromBytes[byte])));
            step->setByteAt(byte, clamped(value, valueRangeOf(byte)));
        }
        generator.setMorphStep(i, std::move(step));
    }
    return true;
}
