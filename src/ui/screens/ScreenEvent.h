/*
 * Gives Navigator's push and pop events their handler type, whose arguments pair a screen with its
 * kind.
 */
#pragma once

#include "base/Ref.h"
#include "core/events/UniqueEvent.h"
#include "ui/screens/ScreenType.h"

namespace marnavo {

class BaseScreen;
class Navigator;

struct ScreenEvent {
    struct Args {
        ScreenType type = ScreenType::none;
        Ref<BaseScreen> screen;
    };
    using ScreenEventHandler = UniqueEvent<Navigator*, const Args&>;
};

} // namespace marnavo
