/*
 * Makes one API call into one HTTP exchange and its outcome into a NetworkResult. SendRequest
 * builds the request with the cookies of the shared store, awaits the transport under an outer
 * time limit, and lets ToResult store new cookies, classify the code and unpack the body. A server
 * with a host override is known under two addresses, so cookies are written to both and copied
 * from the override to the real one before they are read.
 */
#include "net/http/HttpRequestManager.h"

#include "base/AwaitTimeout.h"
#include "base/Format.h"
#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/config/AppConfig.h"
#include "net/ServerSelector.h"
#include "net/http/CookieStore.h"
#include "net/http/HttpTransport.h"

namespace marnavo {
namespace {

// Used as the response code when no HTTP answer came, so it can't be confused with a real status.
constexpr int noProperHttpResponseReceived = 0;
// The cookie in which the server keeps the session.
constexpr std::string_view sessionCookie = "session";

CookieStore& sharedCookieContainer() {
    return ProcessState<CookieStore>();
}

// The configured server that the address belongs to, if that one goes by another name.
std::optional<ServerConnectionInfo> OverriddenServerOf(const std::string& url) {
    // The first configured server whose address starts the URL decides, even when it has no
    // override; the later ones are then not looked at.
    for (const ServerConnectionInfo& server : AppConfig::current().base_url)
        if (url.starts_with(server.url))
            return server.hasHostOverride() ? std::optional(server) : std::nullopt;
    return std::nullopt;
}

// Only the scheme comes from the real address. Its host and path are left out, and the trimmed
// override follows the scheme.
Url OverrideUrl(const ServerConnectionInfo& server) {
    return Url::Parse(Url::Parse(server.url).scheme + "://" + Trim(server.hostOverride));
}

// What the server set under its other name has to go with the requests to its real address.
void UpdateCookiesForHostOverride(const ServerConnectionInfo& server) {
    // HasCookies and SessionToken call this for servers without an override too, and for those
    // there is nothing to copy.
    if (server.hasHostOverride())
        sharedCookieContainer().CopyCookies(OverrideUrl(server), Url::Parse(server.url));
}

void AddCookies(HttpRequest& request) {
    if (auto header = SessionCookieHeader(request.url))
        request.headers.push_back(*std::move(header));
}

void StoreCookies(const std::string& url, const HttpResponse& response) {
    const auto overridden = OverriddenServerOf(url);
    // Each Set-Cookie header holds one cookie, so they are stored one by one and not joined.
    for (const std::string& header : HeaderValues(response.headers, "Set-Cookie")) {
        sharedCookieContainer().Set(Url::Parse(url), header);
        if (overridden)
            sharedCookieContainer().Set(OverrideUrl(*overridden), header);
    }
}

HttpRequest BuildRequest(const ApiCall& call, Seconds timeout) {
    HttpRequest request{.url = call.url, .headers = {{"Accept-Encoding", "gzip"}}, .timeout = timeout};
    if (const auto server = OverriddenServerOf(call.url)) {
        request.headers.push_back({"Host", server->hostOverride});
        UpdateCookiesForHostOverride(*server);
    }
    // Has to come after the copy above, or a cookie known only under the override name would be
    // missing from this request.
    AddCookies(request);
    if (call.type == RequestType::POST) {
        request.method = "POST";
        request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        request.body = call.content;
    }
    return request;
}

// Codes from 200 to 299 are Ok, so 204 is and 304 is not. For a logical error, the refusal that
// the call expects only lowers the log level from Warn to Info; the status is LogicalError either
// way.
NetworkResultStatus Classify(const ApiCall& call, const HttpResponse& response) {
    if (response.succeeded())
        return NetworkResultStatus::Ok;
    const std::string name = HttpStatus::Name(response.code);
    if (GameManager::IsLogicalErrors(response.code)) {
        const bool expected = call.expectedRefusal == response.code;
        Ulvlogger::Log(
            expected ? Ulvlogger::LogLevel::Info : Ulvlogger::LogLevel::Warn,
            Format("HttpRequestManager: Logical error ({0}) happened for a request to {1}.", name, call.url));
        return NetworkResultStatus::LogicalError;
    }
    Ulvlogger::LogErrorFormat("HttpRequestManager: Server error ({0}) happened for a request to {1}.", name, call.url);
    return NetworkResultStatus::ServerError;
}

std::string Unpack(const HttpResponse& response) {
    const auto encodings = HeaderValues(response.headers, "Content-Encoding");
    // BuildRequest asks for gzip itself and the transport leaves the body as it came, so it is
    // unpacked here. A body without a Content-Encoding header is passed on unchanged.
    const bool packed = !encodings.empty() && Trim(Split(encodings.front(), ",").front()) == "gzip";
    return packed ? HttpRequestManager::DecompressGZip(response.body) : response.body;
}

NetworkResult ToResult(const ApiCall& call, Seconds timeout, const HttpResponse& response) {
    const std::string& url = call.url;
    switch (response.outcome) {
    case HttpResponse::Outcome::answered:
        // Cookies are taken from any answer, error codes included, and before the body is
        // unpacked.
        StoreCookies(url, response);
        return {.response = response.code, .status = Classify(call, response), .data = Unpack(response)};
    case HttpResponse::Outcome::timedOut:
        Ulvlogger::LogErrorFormat("HttpRequest to '{0}' timed out (timeout was {1}): {2}", url, timeout,
                                  response.error);
        // No server sent this code. It is filled in so that a timeout looks the same whether the
        // transport or SendRequest noticed it.
        return {HttpStatus::RequestTimeout, NetworkResultStatus::Timeout};
    case HttpResponse::Outcome::connectionFailed:
        Ulvlogger::LogError("HttpRequest to '" + url + "' failed: " + response.error);
        return {noProperHttpResponseReceived, NetworkResultStatus::NetworkError};
    // Leads to the throw below, which SendRequest catches and logs; its result then keeps the
    // status Unknown.
    case HttpResponse::Outcome::failed: break;
    }
    throw std::runtime_error(response.error);
}

// An answer always comes back as a filled optional, which lets SendRequest take an empty one as
// the outer timeout. The request is held by value, so it lives as long as the coroutine.
Task<std::optional<HttpResponse>> Exchange(HttpRequest request) {
    co_return co_await HttpTransport::instance().Send(std::move(request));
}

} // namespace

Task<NetworkResult> HttpRequestManager::SendRequest(ApiCall call, Seconds timeout, Guid gameSessionId) {
    // This is what the caller gets if anything below throws, since the handler only logs.
    NetworkResult result{noProperHttpResponseReceived, NetworkResultStatus::Unknown};
    try {
        // The transport should give up by itself. The extra second catches one that does not.
        if (const auto response =
                co_await AwaitTimeout::WithTimeout(Exchange(BuildRequest(call, timeout)), timeout + 1s)) {
            result = ToResult(call, timeout, *response);
        } else {
            Ulvlogger::LogErrorFormat("HttpRequestManager: Timeout (not handled by HttpClient after {0} + 1!) "
                                      "happened for a request to {1}.",
                                      timeout, call.url);
            result = {HttpStatus::RequestTimeout, NetworkResultStatus::Timeout};
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogError("HttpRequest unhandled exception: " + Describe(error));
    }
    // Set after the try block, so that failed results carry the session id too.
    result.requestSessionId = gameSessionId;
    co_return result;
}

bool HttpRequestManager::HasCookies() {
    const ServerConnectionInfo server = ServerSelector::currentServerBaseUrl();
    // The session cookie may so far be stored only under the override name, so it is copied before
    // the lookup by real address.
    UpdateCookiesForHostOverride(server);
    return !sharedCookieContainer().For(Url::Parse(server.url)).empty();
}

std::optional<std::string> HttpRequestManager::SessionToken() {
    const ServerConnectionInfo server = ServerSelector::currentServerBaseUrl();
    UpdateCookiesForHostOverride(server);
    for (const Cookie& cookie : sharedCookieContainer().For(Url::Parse(server.url)))
        if (cookie.name == sessionCookie)
            return cookie.value;
    return std::nullopt;
}

std::string HttpRequestManager::DecompressGZip(std::string_view bytes) {
    return Toolbox::GZipDecompress(bytes);
}

std::optional<HttpHeader> SessionCookieHeader(const std::string& url) {
    std::vector<std::string> names;
    std::vector<std::string> pairs;
    // Only the names go to the log, as the values would give the session away. Cookies a=1 and b=2
    // are logged as '["a","b"]' and sent as "a=1; b=2".
    for (const Cookie& cookie : sharedCookieContainer().For(Url::Parse(url))) {
        names.push_back('"' + cookie.name + '"');
        pairs.push_back(cookie.name + "=" + cookie.value);
    }
    Ulvlogger::Log("Cookies are '[" + Join(names, ",") + "]' for request " + url);
    if (pairs.empty())
        return std::nullopt;
    return HttpHeader{"Cookie", Join(pairs, "; ")};
}

} // namespace marnavo
