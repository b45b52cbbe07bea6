#include "base/Files.h"
#include "base/Format.h"
#include "net/thrift/ServiceRecords.h"
#include "sandbox/Secrets.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

Response TellTime(Call&) {
    NetworkResultData result;
    result.serverTime = Now();
    return {result.Write()};
}

Response SendCatalog(Call& call) {
    const Parameters form = call.form();
    const std::string& locale = form.Text("lang");
    const std::string path = Format("{0}/locale/{1}/LC_MESSAGES/{1}.mo", call.sandbox.options().assetsFolder, locale);
    const auto catalog = IsPlainFileName(locale) ? ReadFile(path) : std::nullopt;
    if (!catalog)
        throw Refusal(404, "no such language");

    LocalizationData reply;
    reply.hash = Digest(*catalog);
    if (form.TextOr("hash") != *reply.hash)
        reply.data = *catalog;
    return {reply.Write()};
}

// Answers with the key under which the bundle is kept, which the client expects to look like a GUID. Only a player
// who has signed in may send logs, and only so many.
Response ReceiveLogs(Call& call) {
    const std::int64_t playerId = call.playerId();
    if (!call.request.body.starts_with("\x1F\x8B"))
        throw Refusal(400, "not a gzip bundle");
    if (!call.sandbox.limits().Allow(Limits::Kind::upload, ToString(playerId)))
        return {.code = 429};
    const std::string key = Digest(call.request.body).substr(0, 32);
    if (const std::string& folder = call.sandbox.options().dataFolder; !folder.empty()) {
        MakePrivateFolder(folder + "/logs");
        WriteFile(Format("{0}/logs/{1}.gz", folder, key), call.request.body);
    }
    call.sandbox.Log("Received logs under the key " + key);
    return {key};
}

} // namespace

void AddServices(Handlers& handlers) {
    handlers.requests["event/timesync"] = TellTime;
    handlers.requests["player/localization"] = SendCatalog;
    handlers.requests["v1/upload"] = ReceiveLogs;

    // Reports that change nothing in a city.
    for (const char* report : {"OnAutoLogUploadFinish", "OnCrashReportReceived", "OnStressTest", "OnVideoAdWatched"})
        handlers.events[report] = [](City&, const GameEvent&) {};
}

} // namespace marnavo::sandbox
