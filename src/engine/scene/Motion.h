#pragma once

namespace marnavo {

// Whether something that the player set going is moving on the screen: a glide, a tween, a list that coasts. Whatever
// moves so says it in each frame that it moves; what runs on by itself in the background, such as walkers, does not.
// A frame rate that saves power waits for it to stop.
namespace Motion {

void Report();
// In this frame or the one before, so that it does not matter which hook of the frame reported it.
bool Seen();

} // namespace Motion

} // namespace marnavo
