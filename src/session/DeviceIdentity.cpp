/*
 * Collects what the server is told about the device and the client, in two shapes: a form text for
 * signing up and the fields of a load request. Both draw on the same helpers for the push token
 * and the language, and read the current values on each call, as nothing is kept here. They differ
 * in the device's identifier, which the form may carry as a hash and the request carries in full.
 */
#include "session/DeviceIdentity.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "net/thrift/LoginRecords.h"
#include "platform/Platform.h"
#include "rules/ScriptLocalCache.h"
#include "session/PushNotificationManager.h"
#include "ui/localization/Localization.h"

#include <openssl/sha.h>

namespace marnavo {
namespace {

// Counted in UTF-16 units: an identifier of 63 goes out as it is, one of 64 is hashed.
constexpr int longestPlainIdentifier = 63;

const DeviceInfo& device() {
    return Platform::instance().device();
}

std::string ComputeSha1Hash(const std::string& text) {
    // SHA1 writes 20 raw bytes straight into this buffer, so it must have its full size
    // beforehand.
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

// The log gets uploaded, so it says only that a token went.
std::string PushTokenFor(const std::string& occasion) {
    const std::string token = PushNotificationManager::pushToken();
    Ulvlogger::Log("Updating push token key value : *** in the " + occasion);
    // The server expects a token, and takes this one, escaped as a form value although it is a record's field.
    return token.empty() ? Toolbox::EscapeURL("Fake Token") : token;
}

// 330 for +03:30.
int TimeZoneNumber() {
    // Division and remainder both keep the sign, so zones behind UTC work too: -210 minutes gives
    // -300 - 30 = -330.
    return device().standardUtcOffsetMinutes / 60 * 100 + device().standardUtcOffsetMinutes % 60;
}

std::string Language() {
    return EnumName(Localization::locale());
}

} // namespace

// The same identifier gives the same result each time, so the device stays recognisable although
// the hash cannot be turned back.
std::string DeviceIdentity::ShortIdentifier() {
    return Utf16Length(device().id) <= longestPlainIdentifier ? device().id : ComputeSha1Hash(device().id);
}

// The identifier and the credential share one field, with a slash between them. The text holds the
// credential and the push token, so it must not be logged.
std::string DeviceIdentity::SignupForm(const std::string& credential) {
    return Toolbox::ConvertDicToKeyValueString({{"token", PushTokenFor("sign up process")},
                                                {"deviceModel", device().model},
                                                {"market", EnumName(AppController::market())},
                                                {AppConfig::DEF_DEVICE_UDID, ShortIdentifier() + "/" + credential},
                                                {AppConfig::DEF_CLIENT_VERSION_PARAM, AppController::bundleVersion()},
                                                {"os", Toolbox::GetDeviceOSVersion()},
                                                {"timeZone", ToString(TimeZoneNumber())},
                                                {"language", Language()}});
}

void DeviceIdentity::Describe(LoginRequestData& request) {
    request.deviceModel = device().model;
    request.deviceUDID = device().id;
    request.clientVersion = AppController::bundleVersion();
    request.osVersion = Toolbox::GetDeviceOSVersion();
    request.token = PushTokenFor("loading request");
    request.clientMarket = EnumName(AppController::market());
    request.language = Language();
    // Empty when there is no cached script to name.
    request.cachedScriptHash = ScriptLocalCache::GetLatestScriptHashIfExists().value_or("");
}

} // namespace marnavo
