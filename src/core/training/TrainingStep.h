#pragma once

#include "base/EnumNames.h"
#include "base/Seconds.h"

namespace marnavo {

// One step of the tutorial, as the rules script describes it.
class TrainingStep {
public:
    MARNAVO_NESTED_ENUM(Types, focus, dialog, open, wait, task, events, selectName, invitation, checkpoint);

    // Also the key of a dialog's line or a task's text.
    std::string key;
    Types type = Types::focus;
    // The server is told when it becomes current, so a new load resumes here.
    bool isPrimary = false;
    bool closeAll = false;
    // It holds the queue. A wait or a task also blocks free input only with this.
    bool locked = true;
    Seconds delay{0};
    // "harborman", or anything else for the mentor.
    std::string tutor;
    // The kind of building to open first.
    std::string inBuilding;
    // The step that a load resumes at in its place.
    std::string loadSkip;
};

} // namespace marnavo
