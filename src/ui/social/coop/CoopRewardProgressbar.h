#pragma once

#include "core/QovrelObject.h"
#include "social/coop/Coop.h"

namespace marnavo {

class Animator;
class Image;
class ProgressbarChestItemRenderer;
class Slider;
class Text;

// The tribe's points from 0 to the event's maximum, with a chest at each checkpoint, and a large chest that shows the
// best one reached so far.
class CoopRewardProgressbar : public QovrelObject {
public:
    Ref<Slider> slider;
    Ref<Node> chestHolder;
    Ref<Text> score;
    Ref<Image> chestImage;
    Ref<Animator> chestAnimator;
    CoopRewardProgressbarData data;
    std::vector<Ref<ProgressbarChestItemRenderer>> chests;
    bool initialized = false;

    // Builds the chests once, until InvalidData, and shows the data's score.
    void SetData(const CoopRewardProgressbarData& value);
    // Shows a score on the chests built before, as a tween steps through it.
    void SetData(int currentScore);
    void InvalidData() { initialized = false; }
    const CoopRewardProgressbarData& GetData() const { return data; }
    bool holdsData() const { return hasData; }

private:
    void Initialize();

    bool hasData = false;
};

} // namespace marnavo
