#pragma once

#include "base/Seconds.h"

#include <functional>
#include <httplib.h>
#include <thread>

namespace marnavo {

// A server on a free port of loopback that stands between the client and a sandbox: it hands each request, with its
// body, to `handle`.
class Relay {
public:
    using Handler = std::function<void(const httplib::Request& in, const std::string& body, httplib::Response& out)>;

    explicit Relay(Handler handle) : handle(std::move(handle)) {
        server.Post(".*",
                    [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                        std::string body;
                        read([&](const char* bytes, std::size_t size) { return body.append(bytes, size), true; });
                        this->handle(in, body, out);
                    });
        server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { this->handle(in, {}, out); });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    ~Relay() {
        server.stop();
        serving.join();
    }

    // Sends the request on to the server at that port, with its cookie. The answer, when one comes, is copied into
    // `out` with its cookie, and `edit` may change its body first.
    static bool Pass(int target, const httplib::Request& in, const std::string& body, httplib::Response& out,
                     const std::function<void(std::string&)>& edit = {}) {
        httplib::Client server("127.0.0.1", target);
        server.set_read_timeout(60s);
        const httplib::Headers headers{{"Cookie", in.get_header_value("Cookie")}};
        const auto answer = in.method == "GET"
                                ? server.Get(in.path, headers)
                                : server.Post(in.path, headers, body, in.get_header_value("Content-Type"));
        if (!answer)
            return false;
        std::string reply = answer->body;
        if (edit)
            edit(reply);
        out.status = answer->status;
        out.set_content(reply, "application/octet-stream");
        for (const auto& [name, value] : answer->headers)
            if (name == "Set-Cookie")
                out.headers.emplace(name, value);
        return true;
    }

    int port = 0;

private:
    Handler handle;
    httplib::Server server;
    std::thread serving;
};

} // namespace marnavo
