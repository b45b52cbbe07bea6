#pragma once

#include "engine/widgets/Text.h"

namespace marnavo {

// A text element for what players write. It shapes and wraps Persian by itself, and never reads colour tags.
class PersianText : public Text {
public:
    // Does nothing for a Persian text while the element has no width yet.
    void SetText(const std::string& text, bool useHinduDigits);
};

} // namespace marnavo
