#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

class Image;

// An unseen sheet that swallows every touch until the loading page has gone, and again once a restart begins.
class GUIBlocker : public LoadingStateHandler {
public:
    Ref<Image> blockImage;

protected:
    void OnStart() override;
    Task<> OnLoaderKilled() override;
};

} // namespace marnavo
