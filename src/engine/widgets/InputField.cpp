/*
 * Edits one line of text held as code points, so that the caret index counts characters and not
 * bytes. While the field is focused, OnFrame feeds each keystroke to Insert or Apply, and then
 * Show rebuilds the drawn text, its scroll and the caret from the content. Anything that changes
 * the content or the caret must be followed by Show. Activate and Deactivate switch the system's
 * text entry together with the focus.
 */
#include "engine/widgets/InputField.h"

#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/widgets/Text.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"

namespace marnavo {
namespace {

// Width kept free for the caret beyond the text before it.
constexpr float caretRoom = 4;

// ASCII for the digits of any keyboard that the game's languages use.
char32_t PlainDigit(char32_t code) {
    // The zeros of two runs of ten digits: 0x0663 lies 3 after the first and becomes '3'.
    for (const char32_t zero : {0x0660, 0x06F0}) {
        if (code >= zero && code <= zero + 9)
            return U'0' + code - zero;
    }
    return code;
}

float WidthOf(const std::string& shown, const TextStyle& style) {
    float width = 0;
    for (const char32_t code : ToUtf32(shown))
        width += (style.font ? *style.font : Font::Default()).Advance(code, style.size);
    return width;
}

} // namespace

std::string InputField::text() const {
    return ToUtf8(content);
}

void InputField::SetText(std::string_view value) {
    const std::u32string before = std::exchange(content, {});
    // Insert writes at the caret, so it starts from 0 and ends up behind the new text. The filter
    // and the length limit apply here too.
    caretIndex = 0;
    Insert(value);
    Show();
    if (content != before)
        ValueChanged.RaiseGuarded(text());
}

void InputField::Activate() {
    if (focused || !interactable())
        return;
    focused = true;
    focusedOnFrame = World::current().frameCount();
    caretIndex = content.size();
    SetTextEntryActive(true);
    Show();
}

void InputField::Deactivate() {
    // Clearing the flag first means that EndEdit is raised once for each focus, even if a handler
    // calls Deactivate again.
    if (!std::exchange(focused, false))
        return;
    SetTextEntryActive(false);
    Show();
    EndEdit.RaiseGuarded(text());
}

void InputField::OnDisabled() {
    // Goes first, so a held press raises Released before EndEdit.
    Control::OnDisabled();
    Deactivate();
}

void InputField::OnFrame() {
    const Input& input = Input::instance();
    // What was typed in the frame of a press elsewhere came before the press, and a field that takes the keyboard in
    // this frame takes only what is typed after it.
    if (focused && focusedOnFrame != World::current().frameCount())
        TakeKeystrokes(input);
    // A press on this field itself makes pressed() true and keeps the focus.
    if (input.mouseWentDown() && !pressed())
        Deactivate();
    if (!focused)
        return;

    blinkTime += DeltaTime();
    if (caret)
        caret->SetActive(std::fmod(blinkTime, 1.0f) < 0.6f);
}

void InputField::TakeKeystrokes(const Input& input) {
    for (const Input::Keystroke& stroke : input.keystrokes()) {
        const std::u32string before = content;
        if (const auto* typed = std::get_if<std::string>(&stroke))
            Insert(*typed);
        else
            Apply(std::get<Key>(stroke));
        // Runs even when the content is the same, since the stroke may have moved only the caret.
        Show();
        if (content != before)
            ValueChanged.RaiseGuarded(text());
    }
}

void InputField::Insert(std::string_view typed) {
    int length = Utf16Length(text());
    for (char32_t code : ToUtf32(typed)) {
        if (contentType == ContentType::digits)
            code = PlainDigit(code);
        if (code < U' ' || (contentType == ContentType::digits && (code < U'0' || code > U'9')))
            continue;
        // Code points above 0xFFFF take two UTF-16 units. With a limit of 5 and 4 units present,
        // such a character would make 6, so it and all that follows it are dropped.
        length += code > 0xFFFF ? 2 : 1;
        if (maxLength > 0 && length > maxLength)
            return;
        content.insert(caretIndex++, 1, code);
    }
}

void InputField::Apply(Key key) {
    const bool rightToLeft = shownText->style().alignment == Alignment::middleRight;
    switch (key) {
    case Key::backspace:
        if (caretIndex > 0)
            content.erase(--caretIndex, 1);
        break;
    // At the end of the text this erases nothing.
    case Key::erase: content.erase(caretIndex, 1); break;
    case Key::left:
    case Key::right:
        // In a right-to-left line the left key goes forward in the content and the right key back.
        if ((key == Key::right) != rightToLeft)
            caretIndex = std::min(caretIndex + 1, content.size());
        else if (caretIndex > 0)
            --caretIndex;
        break;
    case Key::home: caretIndex = 0; break;
    case Key::end: caretIndex = content.size(); break;
    case Key::paste: Insert(Platform::instance().shell().clipboard()); break;
    // If a Submitted handler has already taken the focus away, the Deactivate below does nothing.
    case Key::enter: Submitted.RaiseGuarded(text()); [[fallthrough]];
    case Key::f9:
    case Key::escape: Deactivate(); break;
    }
}

void InputField::Show() {
    // One bullet for each code point, so caretIndex fits the masked text as well.
    const std::u32string visible =
        contentType == ContentType::password ? std::u32string(content.size(), U'•') : content;
    const std::string whole = ToUtf8(visible);
    const std::string beforeCaret = ToUtf8(visible.substr(0, caretIndex));
    const std::optional<std::string> shaped = shapeRightToLeft ? shapeRightToLeft(whole) : std::nullopt;

    shownText->SetText(shaped.value_or(whole));
    shownText->SetAlignment(shaped ? Alignment::middleRight : Alignment::middleLeft);
    if (placeholder)
        placeholder->SetActive(content.empty());

    // A text that is longer than the field moves so that the caret stays in view.
    UiRect& line = RectOf(shownText->node());
    const float reach =
        WidthOf(shaped ? shapeRightToLeft(beforeCaret).value_or(beforeCaret) : beforeCaret, shownText->style());
    const float overflow = focused ? std::max(reach + caretRoom - line.size().x, 0.0f) : 0;
    const float direction = shaped ? -1 : 1;
    line.SetAnchorOffset({-direction * overflow, 0});

    // Restarts the blink, so that the caret is visible right after each change.
    blinkTime = 0;
    if (caret) {
        caret->SetActive(focused);
        RectOf(*caret).SetAnchorOffset({direction * (reach - overflow + caretRoom / 2 - line.size().x / 2), 0});
    }
}

} // namespace marnavo
