#pragma once
#include "generator/GeneratorRandom.h"
#include "model/Program.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The sound generator's results while the editor runs: the offspring of the last breeding, the
// genetics panel's list of kept offspring, the steps of the last morph, and where breeding takes
// its random numbers from. The generator objects of the genetics and morpher panes write into it;
// the panes, the bank windows and the phantom banks read it.
class Generator {
public:
    // The morph: programs 0 to 100 lead from program A to program B. Only the generator's morph
    // writes them (a new program object for every step of every morph); the morpher panel sends
    // the step the user is on and the graph draws it. Indexes 101-127 stay empty.
    static constexpr int MorphStepsUpper = 127;
    static constexpr int LastStep = 100;
    using MorphSteps = std::array<ProgramPtr, MorphStepsUpper + 1>;
    // Places of the offspring of a breeding (0-98 bred; 99 stays empty).
    static constexpr int OffspringPlaces = 100;
    using Offspring = std::array<ProgramPtr, OffspringPlaces>;

    // --- the morph ---
    const MorphSteps& morphSteps() const { return morphSteps_; }
    // Step `step` of the last morph: null outside 0-100 and before the first morph.
    ProgramPtr morphStep(int step) const;
    // Only the generator's morph sets a step; a step outside the array is ignored.
    void setMorphStep(int step, ProgramPtr program);

    // --- the offspring of the last breeding ---
    const Offspring& offspring() const { return offspring_; }
    // Offspring k: null outside the places and where none was bred.
    ProgramPtr offspringAt(int k) const;
    // Places a bred offspring; a place outside the array is ignored.
    void setOffspring(int k, ProgramPtr kid);

    // --- the genetics panel's Top Offspring list ---
    // The list holds its entries at 0 to topOffspringCount() - 1; places beyond the count may
    // still hold earlier entries, which nothing reads.
    const std::vector<ProgramPtr>& topOffspring() const { return topOffspring_; }
    int topOffspringCount() const { return topOffspringCount_; }
    // Entry `index` of the list: null beyond the count.
    ProgramPtr topOffspringAt(int index) const;
    // Keeps a program at the end of the list (the caller hands its own copy).
    void keepTopOffspring(ProgramPtr program);
    // Empties the list.
    void clearTopOffspring() { topOffspringCount_ = 0; }

    // True once the genetics panel has been opened.
    bool geneticsOpened() const { return geneticsOpened_; }
    void markGeneticsOpened() { geneticsOpened_ = true; }

    // A new random source for one breeding run: seeded from the system's entropy, or from the
    // seed tests fix so that a run can be repeated draw for draw.
    GeneratorRandom::Source newRandomSource() const;
    // Every later source starts from this seed; nullopt returns to the system's entropy.
    void setSeedForTests(std::optional<quint64> seed) { testSeed_ = seed; }

private:
    MorphSteps morphSteps_;
    Offspring offspring_;
    std::vector<ProgramPtr> topOffspring_;
    int topOffspringCount_ = 0;
    bool geneticsOpened_ = false;
    std::optional<quint64> testSeed_;
};
