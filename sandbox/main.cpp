#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "sandbox/Sandbox.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace marnavo;
using namespace marnavo::sandbox;

constexpr const char* usage = R"(marnavo-sandbox: a small server for Marnavo, on this machine only

  --port N         where to listen (8470; 0 takes a free one)
  --broker-port N  where the client is told to find the MQTT broker (8471)
  --data DIR       where to keep the players; without it they last until the sandbox ends
  --city NAME      what a new player starts with: new (the default), grown or full
  --trust-games-accounts
                   let a client sign in by the games account that it names, which it can't prove; for tests only
)";

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestRequest = 16 << 20;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int ParsePort(const std::string& text) {
    const int port = ParseInt(text).value_or(-1);
    if (port < 0 || port > 65535)
        throw std::runtime_error(text + " is not a port");
    return port;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options{.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets",
                    .log = Print};
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--trust-games-accounts") {
            options.trustGamesAccounts = true;
            continue;
        }
        if (index + 1 == arguments.size())
            throw std::runtime_error(name + " is unknown or lacks its value; see --help");
        const std::string& value = arguments[++index];
        if (name == "--port")
            options.port = ParsePort(value);
        else if (name == "--broker-port")
            options.brokerPort = ParsePort(value);
        else if (name == "--data")
            options.dataFolder = value;
        else if (name == "--city")
            options.city = value;
        else
            throw std::runtime_error(name + " is unknown; see --help");
    }
    return options;
}

int Bind(httplib::Server& server, int port) {
    // Without the library's SO_REUSEPORT, under which two sandboxes would share the port.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        return server.bind_to_any_port(loopback);
    if (!server.bind_to_port(loopback, port))
        throw std::runtime_error(Format("Port {0} is in use.", port));
    return port;
}

void Serve(Options options) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(largestRequest);
    options.port = Bind(server, options.port);
    Sandbox sandbox(options);

    // The body is read raw: the client labels every body a form, which the library would parse and limit.
    server.Post(".*", [&](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        Request request{.path = in.path.substr(in.path.starts_with('/')), .cookies = in.get_header_value("Cookie")};
        if (!read([&](const char* bytes, std::size_t size) { return request.body.append(bytes, size), true; }))
            return;
        const Response response = sandbox.Handle(request);
        out.status = response.code;
        out.set_content(response.body, "application/octet-stream");
        if (!response.setCookie.empty())
            out.set_header("Set-Cookie", response.setCookie);
        for (const auto& entry : Ulvlogger::TakePending())
            Print(entry.message);
    });
    Print(Format("Listening on http://{0}:{1}/", loopback, options.port));
    server.listen_after_bind();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0)
        return std::fputs(usage, stdout) < 0;
    try {
        Serve(ParseOptions(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marnavo-sandbox: %s\n", error.what());
        return 1;
    }
}
