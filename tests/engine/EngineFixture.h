/*
 * Gives engine tests a world they can step without waiting: Run moves the manual clock and then
 * runs one frame, while assets are written as real files and errors are read back from the
 * recorded log.
 */
#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "platform/recording/RecordingPlatform.h"

#include <gmock/gmock.h>

namespace marnavo {

// A headless engine on a manual clock, with an empty assets folder of its own.
class EngineFixture : public testing::Test {
protected:
    void Run(Seconds span, Seconds frame = 0.05s) {
        // Rounded, so that 0.3 s in frames of 0.05 s gives 6 frames even if the division falls
        // just short.
        for (long left = std::lround(span / frame); left > 0; --left) {
            clock.Advance(frame);
            engine.RunFrame();
        }
    }

    Node& AddNode(std::string name = "node") { return engine.world().activeScene().AddChild(std::move(name)); }
    void AddAsset(const std::string& path, std::string_view bytes) {
        WriteFile(device.dataFolder() + "/" + path, bytes);
    }
    std::vector<std::string> errors() const { return log.messages(Ulvlogger::LogLevel::Error); }

    LogRecorder log;
    ManualClock clock;
    RecordingPlatform device;
    // Stays below device, whose folder its initialiser reads.
    Engine engine{
        {.size = {200, 100}, .headless = true, .softwareRenderer = true, .assetsFolder = device.dataFolder()}};
};

inline auto IsNear(Vec3 expected) {
    const auto near = [](float value) { return testing::FloatNear(value, 1e-3f); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.z));
}

} // namespace marnavo
