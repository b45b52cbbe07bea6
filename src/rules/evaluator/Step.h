#pragma once

#include "rules/ScriptEvaluator.h"

namespace marnavo {

// One step of an evaluation. The script comes from outside, and must neither overflow the stack nor hang the game.
class ScriptEvaluator::Step {
public:
    explicit Step(ScriptEvaluator& evaluator) : evaluator(evaluator) {
        if (evaluator.depth == 0)
            evaluator.steps = 0;
        if (evaluator.depth == maxDepth)
            throw ScriptLimitError("The rules script recurses too deeply.");
        if (evaluator.steps == maxSteps)
            throw ScriptLimitError("The rules script runs too long.");
        ++evaluator.depth;
        ++evaluator.steps;
    }
    ~Step() { --evaluator.depth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    static constexpr int maxDepth = 512;
    static constexpr int maxSteps = 1'000'000;

    ScriptEvaluator& evaluator;
};

} // namespace marnavo
