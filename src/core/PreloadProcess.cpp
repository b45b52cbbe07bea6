#include "core/PreloadProcess.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/SceneNames.h"
#include "core/UserPrefs.h"
#include "core/log/LoggerConfig.h"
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
    LoggerConfig::Init();
    Ulvlogger::Log("PreloadProcess Began.");
    if (!std::exchange(ProcessState<PreloadState>().visitNamesCleared, true))
        ClearMapVisitNames();
}

} // namespace marnavo
