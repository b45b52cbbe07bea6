#pragma once

#include "base/Ulvlogger.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/recording/RecordingPlatform.h"
#include "ui/localization/Locales.h"

#include <gmock/gmock.h>

namespace marnavo {

// The interface by itself in a window of 1920 x 1080, with no game behind it.
class GuiFixture : public testing::Test, public Object {
protected:
    GuiFixture() { Start(Locales::en_US); }

    // Starts again, in that language.
    void Start(Locales locale);
    // A canvas to build on.
    Node& stage() { return *canvas; }

    void Play(Seconds span = 0s);
    // A shown node by its name, or by "ancestor/name".
    Node& Find(const std::string& path);
    void Press(Vec2 pixel);
    void Release(Vec2 pixel);
    void Tap(Vec2 pixel);
    void Tap(const std::string& path);
    // The lines that the node's Text draws.
    std::string Drawn(const std::string& path);

    bool Logged(std::string_view text) const;
    // Saves NAME-LOCALE.png in the folder that the variable MARNAVO_SHOTS names, if it is set.
    void Shot(const std::string& name);

    LogRecorder log;
    ManualClock clock;
    RecordingPlatform platform;
    std::optional<Engine> engine;

private:
    Ref<Node> canvas;
};

} // namespace marnavo
