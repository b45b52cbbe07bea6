#pragma once

#include "engine/widgets/Text.h"

namespace marnavo {

// A text that shapes its Persian letters itself, and shapes them again when its width changes.
class PersianText : public Text {
public:
    // Does nothing for a Persian text while the element has no width yet.
    void SetText(const std::string& text, bool useHinduDigits);

protected:
    void OnCreated() override;

private:
    void Rect_Resized();

    std::string source;
    bool hinduDigits = false;
    // The width that the text was shaped for, and what it showed.
    std::optional<float> shapedWidth;
    std::string shaped;
};

} // namespace marnavo
