#include "generator/GeneratParClass.h"
#include "generator/GeneratorRandom.h"
#include "generator/Generator.h"
#include "model/BankImage.h"
#include "model/Declaration_Module.h"
#include "params/ParamDescription.h"
#include "params/Vir2Module.h"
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
    const ParamDescription* description = Vir2Module::Description(int(param));
    return description ? Range{description->Min, description->Max} : Range{};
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
    const QString label = Declaration_Module::FormatPrg(int(bank), int(program));
    if (!label.isEmpty())
        return label;
    if (bank == Declaration_Module::HoldingBank && program >= 0 && program < Declaration_Module::SlotsPerBank)
        return QStringLiteral("offspring %1").arg(program + 1);
    return QStringLiteral("bank %1, program %2").arg(bank).arg(program);
}

// The 20 name characters of a program record.
bool isNameByte(qint64 p)
{
    return p >= P2_program::NameFirstByte && p < P2_program::NameFirstByte + P2_program::NameLength;
}

// Characters a drawn name may hold: printable ones, within the parameter's range.
constexpr qint64 FirstPrintable = 32;
constexpr qint64 LastPrintable = 126;

// From this step on a morph carries program B's name; before it, program A's.
constexpr int NameSwitchStep = Generator::LastStep / 2;

P2_programPtr usableParent(const BankImage& banks, qint64 bank, qint64 program)
{
    if (bank < 0 || bank > Declaration_Module::BankBound || program < 0
        || program >= Declaration_Module::SlotsPerBank)
        return nullptr;
    P2_programPtr p = banks.slot(int(bank), int(program));
    return p && p->OK() ? p : nullptr;
}

} // namespace

bool GeneratParClass::Generate_P2(Generator& generator, const BankImage& banks, platform::UserNotice& notices,
                                  qint64 mode, qint64 momBank, qint64 momProgram, qint64 dadBank, qint64 dadProgram)
{
    const P2_programPtr mother = usableParent(banks, momBank, momProgram);
    const P2_programPtr father = usableParent(banks, dadBank, dadProgram);
    if (!mother || !father) {
        const bool badMother = !mother;
        notices.Notice(QStringLiteral("No offspring were bred: the %1 (%2) is not a usable program.")
                       .arg(badMother ? QStringLiteral("mother") : QStringLiteral("father"),
                            badMother ? slotText(momBank, momProgram) : slotText(dadBank, dadProgram)));
        return false;
    }

    GeneratorRandom::Source random = generator.newRandomSource();
    // Both parents are read in full before any offspring is replaced (a parent may be a copy of
    // an offspring in the holding bank).
    std::array<qint64, P2_program::RecordSize> M{}, F{};
    for (int i = 0; i < P2_program::RecordSize; ++i) {
        M[i] = mother->Byte(i);
        F[i] = father->Byte(i);
    }
    // The work record starts as the mother and only included rows are ever recomputed into it;
    // no byte belongs to two rows, so every offspring equals the mother outside them.
    P2_program work;
    work.CopyFrom(*mother);

    std::array<P2_programPtr, OffspringCount> kids;
    for (int k = 0; k < OffspringCount; ++k) {
        for (qint64 r = 0; r <= GenPar_Count; ++r) {
            if (!included(r))
                continue;
            const qint64 p = GenPar_Inx[r];
            const Range range = rangeOf(p);
            qint64 w = work.Byte(int(p));
            switch (mode) {
            case Mix:
            case Mutate:
                w = random.InRange(0, 1) == 0 ? M[p] : F[p];
                break;
            case Morph: {
                const double fraction = double(k) / 98.0;
                const double step = std::floor(double(F[p] - M[p]) * fraction);
                w = M[p] + qint64(step);
                break;
            }
            case Random:
                // A drawn name is shown and sent as text: no control characters.
                w = isNameByte(p) ? random.InRange(std::max(range.Min, FirstPrintable), std::min(range.Max, LastPrintable))
                                  : random.InRange(range.Min, range.Max);
                break;
            default:
                break;
            }
            work.SetByte(int(p), int(clamped(w, range)));
        }
        auto kid = std::make_shared<P2_program>();
        kid->CopyFrom(work);
        kids[k] = std::move(kid);
    }
    for (int k = 0; k < OffspringCount; ++k)
        generator.MW_Kid[k] = kids[k];
    return true;
}

bool GeneratParClass::Morph_Function(Generator& generator, platform::UserNotice& notices)
{
    const bool goodA = MOM_P2 && MOM_P2->OK();
    const bool goodB = DAD_P2 && DAD_P2->OK();
    if (!goodA || !goodB) {
        notices.Notice(QStringLiteral("No morph was computed: program %1 is not a usable program.")
                       .arg(goodA ? QLatin1Char('B') : QLatin1Char('A')));
        return false;
    }
    std::array<qint64, P2_program::RecordSize> a{}, b{};
    for (int i = 0; i < P2_program::RecordSize; ++i) {
        a[i] = MOM_P2->Byte(i);
        b[i] = DAD_P2->Byte(i);
    }
    for (int i = 0; i <= Generator::LastStep; ++i) {
        auto step = std::make_shared<P2_program>();
        step->CopyFrom(*MOM_P2);
        const double t = double(i) / 100.0;
        for (qint64 j = 0; j <= GenPar_Count; ++j) {
            if (!included(j))
                continue;
            const qint64 n = GenPar_Inx[j];
            // A name is not blended (that gives no name at all): A's before half way, B's from it.
            qint64 v = i < NameSwitchStep ? a[n] : b[n];
            if (!isNameByte(n))
                v = qint64(std::trunc(double(b[n] - a[n]) * t + double(a[n])));
            step->SetByte(int(n), int(clamped(v, rangeOf(n))));
        }
        generator.Morphers[i] = std::move(step);
    }
    return true;
}
