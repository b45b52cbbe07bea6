#pragma once

#include "base/Seconds.h"

namespace marnavo {

class Playtest;

// Taps, drags, types, presses back and lets time pass at random, as a careless player would, and opens the doors to
// the other players more often than a button picked at random would. The same seed plays the same game.
class Monkey {
public:
    explicit Monkey(Playtest& game, Seconds longestSkip = 600s) : game(game), longestSkip(longestSkip) {}

    // One action, and a moment for the game to answer it.
    void Act();
    // Starts the game again if the monkey has left it, and waits if it has restarted, after a change of language.
    void KeepPlaying();
    // Acts so many times.
    void Play(int actions);

private:
    Playtest& game;
    Seconds longestSkip;
};

} // namespace marnavo
