#include "core/diagnostics/AutoLogUploader.h"

#include "base/Clock.h"
#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/diagnostics/LogCompressor.h"
#include "core/diagnostics/LogUploader.h"
#include "core/net/ServerLink.h"
#include "net/thrift/InboxRecords.h"
#include "social/chat/UserMQTTNotificationManager.h"

namespace marnavo {
namespace {

// Anyone who reaches the broker can ask, so the logs go at most this often.
constexpr Seconds leastTimeBetweenUploads = 10min;

struct UploadThrottle {
    bool running = false;
    std::optional<Seconds> lastStartedAt;
};

bool MayUpload() {
    const UploadThrottle& throttle = ProcessState<UploadThrottle>();
    return !throttle.running &&
           (!throttle.lastStartedAt || Clock::Monotonic() - *throttle.lastStartedAt >= leastTimeBetweenUploads);
}

void ReportFinish(const std::string& logKey, const std::string& status) {
    ServerLink::instance()->AddEvent("OnAutoLogUploadFinish", {{"logKey", logKey}, {"status", status}}, true);
}

Task<> UserMQTTNotificationManager_GeneralNotificationReceivedHandler(ChatEvent::UserMQTTNotificationArgs args) {
    try {
        if (args.data->type != static_cast<int>(UserMQTTNotifType::autoLogUploadRequest))
            co_return;
        if (!MayUpload())
            co_return Ulvlogger::LogInfo("AutoLogUpload request ignored: one was made not long ago.");
        UploadThrottle& throttle = ProcessState<UploadThrottle>();
        throttle.running = true;
        throttle.lastStartedAt = Clock::Monotonic();
        co_await AutoLogUploader::AutoLogUpload();
        ProcessState<UploadThrottle>().running = false;
    } catch (const std::exception& error) {
        ProcessState<UploadThrottle>().running = false;
        Ulvlogger::LogErrorFormat("UserMQTTNotificationManager_GeneralNotificationReceivedHandler failed: {0}",
                                  Describe(error));
    }
}

} // namespace

void AutoLogUploader::Init() {
    UserMQTTNotificationManager::GeneralNotificationReceived.AddIfAbsent(
        &UserMQTTNotificationManager_GeneralNotificationReceivedHandler);
}

Task<> AutoLogUploader::AutoLogUpload() {
    Ulvlogger::LogInfo("AutoLogUpload request received.");
    std::string bundle;
    try {
        bundle = LogCompressor::Compress();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarning("AutoLogUpload: Compress failed. Will ignore.");
        ReportFinish("null", std::string("CompressFailed: ") + error.what());
        co_return;
    }

    const UploadResult result = co_await LogUploader::UploadAsync(bundle, LogUploadMetadataModel::OfCurrentPlayer());
    if (result.Status != UploadStatus::Success)
        Ulvlogger::LogWarning("AutoLogUpload: Upload failed.");
    ReportFinish(result.Key, EnumName(result.Status));
}

} // namespace marnavo
