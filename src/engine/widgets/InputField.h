#pragma once

#include "engine/widgets/Control.h"

namespace marnavo {

class Input;
class Text;
enum class Key;

// One line that the player types. A tap gives it the keyboard; Enter, or a press elsewhere, takes that away.
class InputField : public Control, public ClickHandler {
public:
    enum class ContentType { standard, digits, password };

    // Shows the text, inside a parent that masks it.
    Ref<Text> shownText;
    // Shown while the field is empty. Either may be absent.
    Ref<Node> placeholder;
    Ref<Node> caret;
    ContentType contentType = ContentType::standard;
    // In UTF-16 units; 0 is no limit.
    int maxLength = 0;
    // Gives the form in which a text is drawn, or nothing when it runs from left to right as it is.
    std::function<std::optional<std::string>(const std::string&)> shapeRightToLeft;

    Event<const std::string&> ValueChanged;
    // The keyboard has gone, for whatever reason.
    Event<const std::string&> EndEdit;
    // By Enter, before EndEdit.
    Event<const std::string&> Submitted;

    std::string text() const;
    void SetText(std::string_view value);

    bool isFocused() const { return focused; }
    void Activate();
    void Deactivate();

    void OnPointerClick(const PointerEvent&) override { Activate(); }

private:
    void OnEnabled() override { Show(); }
    void OnDisabled() override;
    void OnFrame() override;

    void TakeKeystrokes(const Input& input);
    void Insert(std::string_view typed);
    void Apply(Key key);
    void Show();

    std::u32string content;
    std::size_t caretIndex = 0;
    bool focused = false;
    std::int64_t focusedOnFrame = -1;
    float blinkTime = 0;
};

} // namespace marnavo
