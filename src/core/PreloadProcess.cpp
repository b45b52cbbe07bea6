#include "core/PreloadProcess.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/SceneNames.h"
#include "core/UserPrefs.h"
#include "core/log/LoggerConfig.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

struct PreloadState {
    bool visitNamesCleared = false;
};

// A new process always shows the player's own map.
void ClearMapVisitNames() {
    for (const Connection connection : EnumValues<Connection>())
        Platform::instance().preferences().DeleteKey(
            UserPrefs::ComposeKey(UserPrefs::prefKey::map_visit_name, connection));
}

} // namespace

void PreloadProcess::OnCreated() {
    World::current().LoadScene(SceneNames::loading);
    // The window shows nothing until its first picture is whole, and the loading page's splash is that picture. Begun
    // only when first drawn, its page would miss the frames before the one that builds the main scene, which is long.
    if (const SpritePtr splash = ResourceManager::GetSprite("splash"); splash)
        AssetStore::instance().DecodeNow(splash->texture);
    LoggerConfig::Init();
    Ulvlogger::Log("PreloadProcess Began.");
    if (!std::exchange(ProcessState<PreloadState>().visitNamesCleared, true))
        ClearMapVisitNames();
}

} // namespace marnavo
