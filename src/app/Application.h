#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>

namespace marnavo {

struct ApplicationOptions {
    int width = 1280;
    int height = 720;
    // No window and no sound.
    bool headless = false;
    // The XML that takes the place of the built-in configuration.
    std::optional<std::string> configuration;
    // Empty for the folder beside the program.
    std::string assetsFolder;
};

// One run of the game, from the first scene to the end of the process as the game sees it. A process may make one
// after another; each begins as a new process would, with only the data folder to go by.
//
// It uses the Platform and the HttpTransport that exist when it is made, and the ManualClock if there is one. They
// must outlive it.
class Application {
public:
    // Throws ConfigurationError when the configuration is unusable, and others when the window can't be opened.
    explicit Application(const ApplicationOptions& options);

    Engine& engine() { return _engine; }

    // Until the player quits.
    void Run() { _engine.Run(); }
    // One frame, without waiting.
    void Step() { _engine.RunFrame(); }

private:
    Engine _engine;
};

} // namespace marnavo
