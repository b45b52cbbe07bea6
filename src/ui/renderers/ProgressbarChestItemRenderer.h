#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

class Animator;
class Text;

// A chest on a reward bar, marked with the score that opens it. The bar that owns it gives the score.
class ProgressbarChestItemRenderer : public QovrelObject {
public:
    Ref<Text> scoreText;
    Ref<Animator> animator;
    Ref<Node> scoreObject;
    int score = 0;

    // In the locale's digits.
    void SetData(int value);
    int GetScore() const { return score; }
};

} // namespace marnavo
