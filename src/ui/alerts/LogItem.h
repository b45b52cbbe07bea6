#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace marnavo {

class Text;

// One line of text that fades away by itself.
class LogItem : public Component {
public:
    Ref<Text> textComp;
    Seconds lifeTime = 2s;
    // The share of its life after which it starts to fade.
    float fadeOutStart = 0.5f;

    // Without `time` it lives for `lifeTime`.
    void SetText(const std::string& txt, Color col, std::optional<Seconds> time = {});
    const std::string& GetText() const;
};

} // namespace marnavo
