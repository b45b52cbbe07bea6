#pragma once

#include "core/events/FactoryEvent.h"
#include "hud/progressbars/BuildingProgressbar.h"

namespace marnavo {

class Producer;

// The time that a field, or another factory with one queue, still works. After a finish it moves on to the next
// busy factory of that kind.
class SingleFactoryProgressbar : public BuildingProgressbar {
public:
    Ref<Image> product;

    // `shown` is a Factory2 that is busy.
    void Init(Building& shown) override;

private:
    void Release() override;
    void Finish() override;
    void Producer_TimeChangeHandler();
    void Factory_WorkingStateChangeHandler(const FactoryEvent::FactoryStateArgs& args);

    Ref<Factory2> factory;
    std::shared_ptr<Producer> producer;
};

} // namespace marnavo
