/*
 * Splits an address into scheme, host and path with libcurl's URL parser. A part that can't be
 * read becomes an empty string, while a text that doesn't parse throws.
 */
#include "net/http/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace marnavo {
namespace {

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return {};
    // libcurl allocated the text, so curl_free must release it, also when copying it into the
    // string throws.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

} // namespace

Url Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        throw std::invalid_argument("'" + text + "' is not a valid address");

    Url url{Part(handle.get(), CURLUPART_SCHEME), Part(handle.get(), CURLUPART_HOST),
            Part(handle.get(), CURLUPART_PATH)};
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::ranges::transform(url.host, url.host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url;
}

} // namespace marnavo
