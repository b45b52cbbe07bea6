#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

class Animator;
class TextLocalization;

// The hint of a lesson of the bundle: a line over the city and its screens, until the lesson takes it back or its time
// is up. A newer hint takes the place of the one shown; taking back one that has been replaced changes nothing.
class LessonHint : public QovrelObject {
public:
    // Its parameter "state" is 1 while the hint is shown.
    Ref<Animator> animator;
    Ref<TextLocalization> message;

protected:
    void OnStart() override;

private:
    void TrainingManager2_OnHintShow(const std::string& key);
    void TrainingManager2_OnHintHide(const std::string& key);

    std::string hintKey;
};

} // namespace marnavo
