#include "app/Application.h"

#include "app/Scenes.h"
#include "core/AppController.h"
#include "core/SceneNames.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/World.h"

namespace marnavo {

Application::Application(const ApplicationOptions& options)
    : _engine({.title = "Marnavo",
               .size = {static_cast<float>(options.width), static_cast<float>(options.height)},
               .headless = options.headless,
               .assetsFolder = options.assetsFolder}) {
    if (options.configuration)
        ResourceManager::ReplaceTextAsset("app-data", *options.configuration);
    AppConfig::ReloadCurrent();

    // The loading page is drawn from the interface's sheet: read it now, so that its pictures are decoded while the
    // rest of the game starts.
    ResourceManager::GetSpritesSheet(AtlasName::gui);
    DefineScenes(_engine.world());
    _engine.world().LoadScene(SceneNames::preload);
}

} // namespace marnavo
