#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The store that this edition is made for.
MARNAVO_ENUM(Market, Disabled, GooglePlay, Cafebazaar, Myket, CanDo, Sibche, AppStore, IA, Aptoide, TelegramCafebazaar,
             Parsian, TelegramParsian, Sibapp, WebView, ZovaGooglePlay, ZovaAppStore, ZovaGooglePlayZarinPal,
             ZovaAppStoreZarinPal, DorvanaGooglePlay, DorvanaAppStore, GooglePlayZarinPal, Kestrava,
             AndroidStandaloneZarinPal);

} // namespace marnavo
