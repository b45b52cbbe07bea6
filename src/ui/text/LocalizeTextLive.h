#pragma once

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace marnavo {

class Text;

// Mirrors what the player types into a shaped preview. Bind OnTextChanged to an input field.
class LocalizeTextLive : public Component, public Singleton<LocalizeTextLive> {
public:
    Ref<Text> textField;

    void OnTextChanged(const std::string& textValue);
};

} // namespace marnavo
