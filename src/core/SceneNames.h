#pragma once

namespace marnavo {

// What each of them holds is listed in app/Scenes.cpp.
struct SceneNames {
    static constexpr char preload[] = "preload";
    static constexpr char loading[] = "loading";
    static constexpr char main[] = "main";
};

} // namespace marnavo
