#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The names also name the templates ("menu_Screen") and serve in links.
MARNAVO_ENUM(ScreenType, none, menu, factorysingle, factoryqueued, storage, residency, order, adsOrder, settings,
             purchase, allrankings, obstacle, decoration, construction, club, caravansary, harbor, townhall,
             buildinginfo, inbox, tradecenter, editmode, tribe, coopship, coop, tribeprofile, new_purchase, webview,
             seasonpass, seasonPassPurchase);

} // namespace marnavo
