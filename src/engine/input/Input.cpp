/*
 * Turns the queue of posted messages into the state of one frame. `BeginFrame` first clears what
 * lasts a single frame, then applies messages in order until one would overwrite a change this
 * frame must still show. That message and all behind it stay queued for the next frame, so the
 * order holds across mouse, fingers and keys.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace marnavo {
namespace {

bool IsLift(TouchPhase phase) {
    return phase == TouchPhase::ended || phase == TouchPhase::canceled;
}

} // namespace

Input& Input::instance() {
    static Input input;
    return input;
}

void Input::BeginFrame() {
    ForgetLastFrame();
    const auto apply = [this](const auto& message) { return Apply(message); };
    applied_ = false;
    for (; !queue_.empty() && std::visit(apply, queue_.front()); applied_ = true)
        queue_.pop_front();
}

void Input::ForgetLastFrame() {
    mouseWentDown_ = mouseWentUp_ = mouseCanceled_ = false;
    wheelNotches_ = {};
    keysDown_.reset();
    keysUp_.reset();
    keystrokes_.clear();
    std::erase_if(touches_, [](const Touch& touch) { return IsLift(touch.phase); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
}

bool Input::Apply(const MouseMoved& message) {
    // Keeps the position at the point of the press or release for the whole frame.
    if (mouseWentDown_ || mouseWentUp_)
        return false;
    mousePosition_ = message.position;
    return true;
}

bool Input::Apply(const MouseButtonChanged& message) {
    if (message.down == mouseHeld_)
        return true;
    // Refused once the button has changed in this frame, so a press and release posted together
    // take two frames.
    if (!Apply(MouseMoved{message.position}))
        return false;
    mouseHeld_ = mouseWentDown_ = message.down;
    mouseWentUp_ = !message.down;
    return true;
}

bool Input::Apply(const WheelTurned& message) {
    wheelNotches_ += message.notches;
    return true;
}

bool Input::BeginTouch(const FingerChanged& message) {
    if (touches_.empty() && !mouseHeld_) {
        if (!Apply(MouseButtonChanged{message.position, true}))
            return false;
        mouseFinger_ = message.fingerId;
    }
    touches_.push_back({message.fingerId, message.position, {}, TouchPhase::began});
    return true;
}

bool Input::Apply(const FingerChanged& message) {
    const auto touch = std::ranges::find(touches_, message.fingerId, &Touch::fingerId);
    // A move or lift of an unlisted finger is dropped; only `began` adds one.
    if (touch == touches_.end())
        return message.phase != TouchPhase::began || BeginTouch(message);
    if (touch->phase == TouchPhase::began || IsLift(touch->phase))
        return false;

    const bool lifted = IsLift(message.phase);
    // Adds up over the frame: moves of 3 and then 4 pixels give 7.
    touch->delta += message.position - touch->position;
    touch->position = message.position;
    touch->phase = lifted ? message.phase : TouchPhase::moved;
    if (mouseFinger_ != message.fingerId)
        return true;

    mousePosition_ = message.position;
    if (lifted) {
        mouseHeld_ = false;
        mouseWentUp_ = true;
        mouseCanceled_ = message.phase == TouchPhase::canceled;
        mouseFinger_.reset();
    }
    return true;
}

bool Input::Apply(const KeyChanged& message) {
    const auto index = static_cast<size_t>(message.key);
    if (message.down != keysHeld_[index]) {
        // Down, up and down again of one key spread over three frames.
        if (keysDown_[index] || keysUp_[index])
            return false;
        (message.down ? keysDown_ : keysUp_).set(index);
        keysHeld_[index] = message.down;
    }
    // Repeats of a held key land here without setting `keysDown_`.
    if (message.down)
        keystrokes_.emplace_back(message.key);
    return true;
}

bool Input::Apply(const TextTyped& message) {
    keystrokes_.emplace_back(message.text);
    return true;
}

} // namespace marnavo
