/*
 * Translates SDL window events into the engine's own input events and posts them to Input, with
 * positions in pixels from the bottom left. PostSdlEvent sorts the events and leaves keys to
 * PostKey and fingers to PostFinger. SDL can report one touch as both finger and mouse events, and
 * a mouse as a finger, so the made-up copies are dropped on both sides.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace marnavo {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::erase;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_F9: return Key::f9;
    default: return std::nullopt;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    // By its place as well as its letter: a Persian or Russian layout has no V.
    const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    return key.sym == SDLK_PASTE || (isV && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void PostKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::instance();
    const bool down = event.state == SDL_PRESSED;
    if (const auto key = KeyOf(event.keysym)) {
        input.Post(KeyChanged{*key, down});
    } else if (down && IsPaste(event.keysym)) {
        // Sent as a whole stroke at the press, because by the time V is released Ctrl may be up
        // already and IsPaste would no longer know it.
        input.Post(KeyChanged{Key::paste, true});
        input.Post(KeyChanged{Key::paste, false});
    }
}

// SDL gives fingers as fractions of the window with y downward: in 1000 by 2000 pixels, (0.5,
// 0.25) becomes (500, 1500).
void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 pixelSize) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vec2 position{event.x * pixelSize.x, (1 - event.y) * pixelSize.y};
    Input::instance().Post(FingerChanged{static_cast<int>(event.fingerId), position, phase});
}

} // namespace

void PostSdlEvent(const SDL_Event& event, Vec2 pixelSize, float pixelsPerPoint) {
    Input& input = Input::instance();
    // Mouse positions come in window points from the top: at 2 pixels a point and a height of 1000
    // pixels, (100, 50) becomes (200, 900).
    const auto toPixels = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * pixelsPerPoint, pixelSize.y - static_cast<float>(y) * pixelsPerPoint};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.Post(MouseMoved{toPixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            input.Post(MouseButtonChanged{toPixels(event.button.x, event.button.y), event.button.state == SDL_PRESSED});
        break;
    case SDL_MOUSEWHEEL: input.Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN: PostFinger(event.tfinger, TouchPhase::began, pixelSize); break;
    case SDL_FINGERMOTION: PostFinger(event.tfinger, TouchPhase::moved, pixelSize); break;
    case SDL_FINGERUP: PostFinger(event.tfinger, TouchPhase::ended, pixelSize); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: PostKey(event.key); break;
    case SDL_TEXTINPUT: input.Post(TextTyped{event.text.text}); break;
    default: break;
    }
}

void SetTextEntryActive(bool active) {
    // Text input belongs to SDL's video part, so a call while that is not running does nothing and
    // is not remembered.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace marnavo
