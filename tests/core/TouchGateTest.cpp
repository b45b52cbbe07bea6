/*
 * Checks that an act is refused while an object that holds it is alive and allowed again once it
 * is gone. Holders are made and ended by block scopes alone, so the order of the braces is the
 * test.
 */
#include "core/input/TouchGate.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

class Holding : public TouchGate::Holder {
public:
    explicit Holding(TouchAct held) : held(held) {}
    bool Holds(TouchAct act) const override { return act == held; }

private:
    TouchAct held;
};

TEST(TouchGateTest, EachActIsHeldOnlyByItsOwnHoldersAndOnlyWhileTheyLive) {
    EXPECT_TRUE(TouchGate::Allows(TouchAct::moveCamera));
    {
        const Holding camera(TouchAct::moveCamera);
        EXPECT_FALSE(TouchGate::Allows(TouchAct::moveCamera));
        EXPECT_TRUE(TouchGate::Allows(TouchAct::read));
        EXPECT_FALSE(TouchGate::IsInputLocked());
        {
            // Nested, so that the lock ends while camera is still alive and must leave its hold in
            // place.
            const Holding tutorial(TouchAct::actFreely);
            EXPECT_TRUE(TouchGate::IsInputLocked());
        }
        EXPECT_FALSE(TouchGate::IsInputLocked());
        EXPECT_FALSE(TouchGate::Allows(TouchAct::moveCamera));
    }
    EXPECT_TRUE(TouchGate::Allows(TouchAct::moveCamera));
}

TEST(TouchGateTest, ATouchOverTheInterfaceNeverActsOnTheMap) {
    EXPECT_TRUE(TouchGate::AllowsOnMap(TouchAct::moveCamera, /*overInterface=*/false));
    EXPECT_FALSE(TouchGate::AllowsOnMap(TouchAct::moveCamera, /*overInterface=*/true));
}

} // namespace
} // namespace marnavo
