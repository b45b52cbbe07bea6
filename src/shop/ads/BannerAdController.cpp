#include "shop/ads/BannerAdController.h"

#include "net/NetworkManager.h"

namespace marnavo {

void BannerAdController::SendRewardToServer() {
    _networkManager()->AddEvent("OnRewardedAdViewed", {{"type", "banner_screen_tapsell"}});
}

} // namespace marnavo
