#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/Alignment.h"

namespace marnavo {

class Font;
class Text;

// The way to show a text. It sits beside a Text, resolves keys, picks the locale's font, and shapes and wraps
// right-to-left text. It does so again whenever it is enabled.
class TextLocalization : public Component {
public:
    // For Persian text that the renderer wraps itself: stack the lines upward.
    bool persianLineWrap = false;
    // Break Persian text into lines here, from its right end.
    bool persianMultilineEnhancement = true;
    // A text that a player wrote, such as a name or a chat line, takes its direction from its own letters: without a
    // right-to-left one it reads from left to right with its own digits, in every locale.
    bool ownDirection = false;

    Event<> Changed;

    // `input` is a key with `localize`, and the text itself without.
    void SetText(bool localize, std::string_view input, const AnyList& args = {});
    template <class... Args>
    void SetText(bool localize, std::string_view input, const Args&... args) {
        SetText(localize, input, AnyList{Any(args)...});
    }

    bool localize() const { return isKey; }
    const std::string& localizationKey() const { return keyOrLiteral; }
    // What the player reads, before shaping.
    std::string resolvedText() const;

    // For its colour. What is set on it directly is replaced when this is next enabled.
    Text& text() const;
    void SetTextAlignment(Alignment alignment);

    static const Font& GetFontForCurrentLocale();
    // `others` are ASCII characters.
    static std::string ReplaceWithArray(std::string input, char alternative, std::string_view others);

private:
    void OnCreated() override;
    void OnEnabled() override { Apply(); }
    void Apply();
    void Rect_Resized();

    bool isKey = false;
    std::string keyOrLiteral;
    AnyList arguments;
    // The width that a Persian text was broken for.
    std::optional<float> wrappedWidth;
};

} // namespace marnavo
