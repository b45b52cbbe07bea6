#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Sandbox.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>

#include <filesystem>

namespace marnavo::sandbox {
namespace {

class SandboxProcess : SandboxProgram {
public:
    // Without a folder, it keeps its players in memory.
    explicit SandboxProcess(const std::string& dataFolder = {})
        : SandboxProgram(dataFolder.empty() ? "" : "--data " + dataFolder) {}

    httplib::Response Post(const char* path, const std::string& body, const std::string& cookie = {}) const {
        return httplib::Client("127.0.0.1", port)
            .Post(path, {{"Cookie", cookie}}, body, "application/x-www-form-urlencoded")
            .value();
    }

    httplib::Response Get(const char* target) const { return httplib::Client("127.0.0.1", port).Get(target).value(); }

    using SandboxProgram::port;
};

TEST(SandboxProcess, LosesNoAcknowledgedBatchWhenKilled) {
    std::string folder = std::filesystem::temp_directory_path() / "marnavo-sandbox-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });

    const auto signUp = SandboxProcess(folder).Post("/player/signup", "udid=test&");
    const auto city = Decode<LoadData>(signUp.body);
    const std::vector<std::shared_ptr<BuildingData>>& supports = *city->supports;
    const auto market = std::ranges::find_if(
        supports, [](const auto& building) { return building->type == static_cast<int>(MapElementType::tradeCenter); });
    ASSERT_NE(market, supports.end());
    for (int round = 1; round <= 3; ++round) {
        // Longer than the 8 KiB to which servers like to limit a form.
        const StringMap parameters{
            {"gems", "1"}, {"buildingId", ToString(*(*market)->id2)}, {"padding", std::string(20'000, 'x')}};
        const NetworkEventBatch batch(
            {std::make_shared<NetworkEvent>("OnSkipTradeCenterWait", Now(), parameters, round)});
        const std::string cookie = Split(signUp.get_header_value("Set-Cookie"), ";").front();
        ASSERT_EQ(SandboxProcess(folder).Post("/event/fire", batch.Write(), cookie).status, 200);
    }

    Sandbox reopened({.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder});
    EXPECT_EQ(reopened.OpenCity(city->id).data().pearl, city->pearl - 3);
}

TEST(SandboxProcess, PassesTheMethodAndTheRawQuery) {
    const SandboxProcess sandbox;
    // The history reads the query, then asks who the player is.
    EXPECT_EQ(sandbox.Get("/api/v1/history/?topic=unity%2Fmarnavo%2Ftribe12").status, 401);
    EXPECT_EQ(sandbox.Get("/api/v1/history/?topic=unity%2Fmarnavo%2Ftribe12&topic=2").status, 400);
    EXPECT_EQ(sandbox.Get("/event/timesync?at=1").status, 405) << "a GET does not reach the POST handler";
    EXPECT_EQ(sandbox.Get("/event/timesync?at=%zz").status, 400);
    EXPECT_EQ(sandbox.Post("/event/timesync?at=%zz", "").status, 400);
    EXPECT_EQ(sandbox.Post("/event/timesync?at=1#top", "").status, 200);
}

// A connection to the sandbox that sends only what it is told to.
class RawConnection {
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The sandbox takes no connection");
    }
    ~RawConnection() { close(socket); }

    void Send(std::string_view bytes) const { (void)send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Whether the sandbox has closed it; waits no longer than `patience`.
    bool Closed(std::chrono::milliseconds patience) const {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        char byte = 0;
        return poll(&watched, 1, static_cast<int>(patience.count())) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket;
};

// Idle connections and ones that send their request a byte at a time each take a thread of their own, for a few
// seconds only, and an honest request on a connection of its own is answered at once all the while.
TEST(SandboxProcess, IdleAndSlowConnectionsHoldUpNobody) {
    using namespace std::chrono;
    const SandboxProcess sandbox;
    std::vector<std::unique_ptr<RawConnection>> idle, slow;
    for (int opened = 0; opened < 32; ++opened) {
        idle.push_back(std::make_unique<RawConnection>(sandbox.port));
        slow.push_back(std::make_unique<RawConnection>(sandbox.port));
    }
    const std::string head = "POST /event/timesync HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(100, 'z');
    const auto began = steady_clock::now();
    milliseconds longest{0};
    for (std::size_t sent = 0; sent < head.size() && steady_clock::now() - began < 3s; ++sent) {
        for (const auto& connection : slow)
            connection->Send(head.substr(sent, 1));
        const auto asked = steady_clock::now();
        httplib::Client honest("127.0.0.1", sandbox.port);
        honest.set_connection_timeout(5s);
        honest.set_read_timeout(5s);
        const auto answer = honest.Post("/event/timesync?at=1", "", "application/x-www-form-urlencoded");
        EXPECT_TRUE(answer && answer->status == 200);
        longest = std::max(longest, duration_cast<milliseconds>(steady_clock::now() - asked));
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_LT(longest, 1s) << "an honest request waited behind the idle and the slow";

    // Counted from the start, with a second to spare.
    const auto closedBy = [&](int seconds) {
        return duration_cast<milliseconds>(began + std::chrono::seconds(seconds + 1) - steady_clock::now());
    };
    for (const auto& connection : idle)
        EXPECT_TRUE(connection->Closed(closedBy(HttpServer::silentSeconds)));
    for (const auto& connection : slow)
        EXPECT_TRUE(connection->Closed(closedBy(HttpServer::requestSeconds)));
}

} // namespace
} // namespace marnavo::sandbox
