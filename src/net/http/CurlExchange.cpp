/*
 * Prepares one HTTP transfer on a curl handle and gathers its outcome. The constructor turns the
 * HttpRequest into curl options, the two callbacks fill the response while the transfer runs, and
 * Finish turns curl's result code into an HttpResponse. Curl holds pointers to this object and its
 * members, so it must stay in place until the transfer has ended.
 */
#include "net/http/CurlExchange.h"

#include "base/Arithmetic.h"
#include "base/Strings.h"

namespace marnavo {
namespace {

// 64 MiB, or 67108864 bytes.
constexpr std::size_t largestBody = 64 << 20;
constexpr long mostRedirects = 10;

HttpResponse::Outcome OutcomeOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpResponse::Outcome::answered;
    case CURLE_OPERATION_TIMEDOUT: return HttpResponse::Outcome::timedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_OUT_OF_MEMORY:
    // This is the code curl reports when ReceiveBody refuses a body that is too large.
    case CURLE_WRITE_ERROR: return HttpResponse::Outcome::failed;
    default: return HttpResponse::Outcome::connectionFailed;
    }
}

} // namespace

CurlExchange::CurlExchange(HttpRequest toSend) : request(std::move(toSend)) {
    for (const auto& [name, value] : request.headers)
        AddHeaderLine(name + ": " + value);
    // Otherwise a large body waits for the server's leave.
    AddHeaderLine("Expect:");

    CURL* curl = handle();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for its timeouts, which is needed in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Curl takes 0 as no timeout at all, so a timeout below one millisecond is raised to 1.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, Truncate<long>(request.timeout / 1ms)));
    // Curl does not copy the list, so headerLines has to outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    if (request.method == "HEAD")
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.method == "POST") {
        // With the size given, the body may contain zero bytes. Curl reads it from the request
        // without copying it.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// Call it once, after the transfer, since it moves the response out. On failure whatever was
// received is left out, and curl's general text stands in if errorText is empty.
HttpResponse CurlExchange::Finish(CURLcode code) {
    if (code != CURLE_OK)
        return {.outcome = OutcomeOf(code), .error = *errorText ? errorText : curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response.code = static_cast<int>(status);
    return std::move(response);
}

void CurlExchange::AddHeaderLine(const std::string& line) {
    // Appending to an empty list creates it, so the first line needs no special case.
    headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
}

// Curl passes 1 as the unnamed size, so count is the number of bytes. The limit is checked before
// appending, and returning the error value ends the transfer.
std::size_t CurlExchange::ReceiveBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
    std::string& body = static_cast<CurlExchange*>(exchange)->response.body;
    if (body.size() + count > largestBody)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Curl hands over one whole header line at a time, without a terminating zero. The blank line that
// ends the headers has no colon and is skipped.
std::size_t CurlExchange::ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* exchange) {
    auto& headers = static_cast<CurlExchange*>(exchange)->response.headers;
    const std::string_view line(bytes, count);
    // Each redirect begins a new response.
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
    return count;
}

} // namespace marnavo
