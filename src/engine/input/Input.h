#pragma once

#include "base/Math.h"

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace marnavo {

enum class Key { escape, enter, backspace, erase, left, right, home, end, f9, paste };

enum class TouchPhase { began, moved, stationary, ended, canceled };

// What a window or a test reports. Positions are screen pixels from the bottom left corner.
struct MouseMoved {
    Vec2 position;
};
struct MouseButtonChanged {
    Vec2 position;
    bool down = false;
};
struct WheelTurned {
    Vec2 notches; // y is positive away from the player
};
struct FingerChanged {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::began;
};
struct KeyChanged {
    Key key = Key::escape;
    bool down = false; // a held key reports down again and again
};
struct TextTyped {
    std::string text;
};
using InputMessage = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, FingerChanged, KeyChanged, TextTyped>;

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta; // since the last frame
    TouchPhase phase = TouchPhase::began;
};

// The state of the fingers, the mouse and the keys in this frame. The first finger on the screen also
// acts as the mouse, so whatever needs only one pointer reads the mouse alone.
class Input {
public:
    using Keystroke = std::variant<Key, std::string>;

    static Input& instance();

    void Post(InputMessage message) { queue_.push_back(std::move(message)); }
    // Applies what was posted. A press and its release never share a frame, however short the tap was.
    void BeginFrame();
    void Reset() { *this = Input(); }

    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseWentDown() const { return mouseWentDown_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseWentUp() const { return mouseWentUp_; }
    // The release of this frame was the system taking the touch away.
    bool mouseCanceled() const { return mouseCanceled_; }
    Vec2 wheelNotches() const { return wheelNotches_; }

    // Oldest first. A lifted finger is listed for one more frame.
    const std::vector<Touch>& touches() const { return touches_; }

    bool WentDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
    bool IsHeld(Key key) const { return keysHeld_[static_cast<size_t>(key)]; }
    bool WentUp(Key key) const { return keysUp_[static_cast<size_t>(key)]; }
    // This frame's keys, with their repeats, and texts in the order they were typed.
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }

    // The player did something in this frame, or holds a button or a finger down.
    bool active() const { return applied_ || mouseHeld_ || !touches_.empty(); }

private:
    using KeySet = std::bitset<static_cast<size_t>(Key::paste) + 1>;

    // Each returns false when the message has to wait for the next frame.
    bool Apply(const MouseMoved& message);
    bool Apply(const MouseButtonChanged& message);
    bool Apply(const WheelTurned& message);
    bool Apply(const FingerChanged& message);
    bool Apply(const KeyChanged& message);
    bool Apply(const TextTyped& message);
    bool BeginTouch(const FingerChanged& message);
    void ForgetLastFrame();

    std::deque<InputMessage> queue_;
    Vec2 mousePosition_;
    Vec2 wheelNotches_;
    bool mouseWentDown_ = false;
    bool mouseHeld_ = false;
    bool mouseWentUp_ = false;
    bool mouseCanceled_ = false;
    std::vector<Touch> touches_;
    std::optional<int> mouseFinger_;
    KeySet keysDown_;
    KeySet keysHeld_;
    KeySet keysUp_;
    std::vector<Keystroke> keystrokes_;
    bool applied_ = false;
};

} // namespace marnavo
