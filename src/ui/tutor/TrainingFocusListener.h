#pragma once

#include "core/QovrelObject.h"
#include "core/training/TrainingStep.h"

namespace marnavo {

class BaseArrow;

// Sits on something that the player can touch. When either tutorial names one of its keys it puts an arrow there,
// and when the player has used the thing it tells that tutorial. The kinds of things on the interface are in
// ButtonListeners.h and CellListeners.h, those on the map in map/tutor/.
class TrainingFocusListener : public QovrelObject {
public:
    using Keys = std::vector<std::string>;
    enum class ArrowType { UI, World, Delivery };

    Keys key;
    ArrowType arrowType = ArrowType::UI;
    // Moves the arrow's tip, in the units of this node.
    Vec3 arrowLoacalPosition;
    bool arrowExists = false;

    explicit TrainingFocusListener(Keys keys = {}) : key(std::move(keys)) {}

    // For a listener that comes to life, or gets its key, after its step has begun.
    virtual void ShowArrowIfKeyMatch();
    // The thing was used. Does nothing unless the tutorial is waiting for that.
    void OnStepFinished();

protected:
    void OnStart() override;
    virtual void OnFocusEventHandler(const TrainingStep& step);
    virtual void ShowArrow();
    void HideArrow();

    bool Holds(const std::string& wanted) const;
    // Runs OnFocusEventHandler on behalf of the step tutorial.
    void StepFocused(const TrainingStep& step);
    static void EnableOtherInputs();
    static void DisableAllOtherInputs(const std::vector<Ref<Node>>& except = {});

    // The key that the arrow stands for.
    std::string stepKey;

private:
    void PointerShown(const std::string& pointerKey);
    void PointerHidden(const std::string& pointerKey);
    void Focus(const TrainingStep& step, bool fromScript);

    // Which of the two tutorials the arrow answers to.
    bool isTrainingManager2 = false;
    Ref<BaseArrow> arrow;
};

} // namespace marnavo
