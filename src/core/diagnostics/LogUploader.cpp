#include "core/diagnostics/LogUploader.h"

#include "base/Arithmetic.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/config/ConfigController.h"
#include "model/Player.h"
#include "net/http/HttpTransport.h"

namespace marnavo {
namespace {

// 32 hexadecimal digits, bare or in the five usual groups; those may stand in braces or parentheses.
bool IsGuid(std::string_view text) {
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    const bool grouped = text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-';
    const std::string digits = grouped ? Replace(text, "-", "") : std::string(text);
    return digits.size() == 32 && FromHex(digits);
}

// The answer may be of any length: the log quotes its first line, and only the beginning of that.
std::string Quote(std::string_view answer) {
    constexpr std::size_t longest = 100;
    const std::string_view line = answer.substr(0, answer.find_first_of("\r\n"));
    return line.size() > longest ? std::string(line.substr(0, longest)) + "..." : std::string(line);
}

std::string KeyIn(std::string answer) {
    if (answer.size() > 1 && answer.starts_with('"'))
        answer = answer.substr(1, answer.size() - 2);
    if (!IsGuid(answer))
        throw std::runtime_error(Format("Invalid response '{0}' of {1} bytes.", Quote(answer), CountOf(answer)));
    return answer;
}

} // namespace

LogUploadMetadataModel LogUploadMetadataModel::OfCurrentPlayer() {
    return {.PlayerId = Player::instance()->id()};
}

Task<UploadResult> LogUploader::UploadAsync(std::string filePath, LogUploadMetadataModel metadata) {
    for (int attempt = 0; attempt < uploadTryCount; ++attempt) {
        try {
            co_return UploadResult{UploadStatus::Success, co_await SendLogFile(filePath, metadata)};
        } catch (const std::exception& error) {
            Ulvlogger::LogInfoFormat("Failed to upload log file. ({0})", error.what());
        }
    }
    co_return UploadResult{};
}

Task<std::string> LogUploader::SendLogFile(std::string filePath, LogUploadMetadataModel metadata) {
    // Read before the first wait, during which another packing may delete the file.
    std::optional<std::string> bundle = ReadFile(filePath);
    if (!bundle)
        throw std::runtime_error("Cannot read " + filePath);

    const std::string host =
        co_await ConfigController::GetServiceHostName(serviceName, EnumName(AppController::connection()));
    // A bare host name is reached over HTTP, as the transport would anyway; with the scheme its cookies are found.
    const std::string uploadEndPoint = (Contains(host, "://") ? host : "http://" + host) + "/v1/upload";
    HttpRequest request{.method = "POST",
                        .url = uploadEndPoint +
                               "?metadata=" + Toolbox::EscapeURL(Format(R"({{"PlayerId":{0}}})", metadata.PlayerId)),
                        .headers = {{"Content-Type", "application/octet-stream"}},
                        .body = std::move(*bundle),
                        .timeout = uploadTimeout};
    // The service takes logs only from a player who has signed in.
    if (auto cookies = SessionCookieHeader(request.url))
        request.headers.push_back(*std::move(cookies));
    const HttpResponse response = co_await HttpTransport::instance().Send(std::move(request));
    if (!response.succeeded())
        throw std::runtime_error(response.code ? Format("HTTP {0}", response.code) : response.error);
    co_return KeyIn(response.body);
}

} // namespace marnavo
