/*
 * Keeps a request, its response and the curl easy handle that carries it in one object. The handle
 * is lent out by handle() while the transfer runs, and Finish() gives the response for the code
 * that curl ended with.
 */
#pragma once

#include "net/http/HttpTransport.h"

#include <curl/curl.h>

namespace marnavo {

// One request set up for libcurl, and its response as it comes in.
class CurlExchange {
public:
    explicit CurlExchange(HttpRequest request);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    CURL* handle() const { return easy.get(); }
    HttpResponse Finish(CURLcode code);

private:
    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* exchange);
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* exchange);
    void AddHeaderLine(const std::string& line);

    HttpRequest request;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    // Declared last, so it is destroyed first, while the request, the error buffer and the header
    // list still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace marnavo
