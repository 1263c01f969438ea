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
    std::array<ProgramPtr, MorphStepsUpper + 1> morphSteps;

    // The offspring of the last breeding (0-98; 99 stays empty).
    std::array<ProgramPtr, 100> offspring;
    // The genetics panel's Top Offspring list and the number of entries in use.
    std::vector<ProgramPtr> topOffspring;
    int topOffspringCount = 0;
    // 1 once the genetics panel has been opened.
    int geneticsOpened = 0;

    // A new random source for one breeding run: seeded from the system's entropy, or from the
    // seed tests fix so that a run can be repeated draw for draw.
    GeneratorRandom::Source newRandomSource() const;
    // Every later source starts from this seed; nullopt returns to the system's entropy.
    void setSeedForTests(std::optional<quint64> seed) { testSeed_ = seed; }

private:
    std::optional<quint64> testSeed_;
};
