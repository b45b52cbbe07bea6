#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Sandbox.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>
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

    // How much of its memory is in use, in MiB.
    double ResidentMebibytes() const {
        const std::string status = Contents(Format("/proc/{0}/status", id()));
        return std::stod(Split(status, "VmRSS:").at(1)) / 1024;
    }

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
    // The head of the answer, as far as it arrives within `patience`.
    std::string AnswerHead(std::chrono::milliseconds patience) const {
        const auto until = std::chrono::steady_clock::now() + patience;
        std::string head;
        for (char byte = 0; !head.ends_with("\r\n\r\n") && std::chrono::steady_clock::now() < until;) {
            pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
            if (poll(&watched, 1, 100) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0)
                break;
            if (watched.revents & POLLIN)
                head += byte;
        }
        return head;
    }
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

// A head that announces a body longer than its route takes has its answer at once, while the body has yet to come,
// and so does one whose body in chunks has just grown too long; the connection is then closed.
TEST(SandboxProcess, RefusesALongBodyBeforeReadingIt) {
    using namespace std::chrono_literals;
    const SandboxProcess sandbox;
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {"POST /tribe/search HTTP/1.1\r\nContent-Length: 15728640\r\n\r\n", "413"},
        {"POST /event/fire HTTP/1.1\r\nContent-Length: 15728640\r\n\r\n" + std::string(1 << 20, 'x'), "413"},
        {"POST /player/profile HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk + chunk, "413"},
        {"GET /player/getLastSeasonPassData HTTP/1.1\r\nContent-Length: 1\r\n\r\nx", "413"},
        {"POST /event/timesync HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", "400"},
        {"POST /event/timesync HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nat=1\r\n0\r\n\r\n", "200"},
    };
    for (const auto& [request, status] : cases) {
        const RawConnection connection(sandbox.port);
        connection.Send(request);
        const std::string head = connection.AnswerHead(2s);
        EXPECT_TRUE(head.starts_with(Format("HTTP/1.1 {0} ", status))) << request.substr(0, 60) << "\n" << head;
        if (status != std::string_view("200")) {
            EXPECT_THAT(head, testing::HasSubstr("Connection: close"));
            EXPECT_TRUE(connection.Closed(2s));
        }
    }
}

// 64 clients without a session send 15 MiB each at once to routes that take a form or a batch of events. Each is
// answered 413, which it reads once it has sent all, and the sandbox is no larger for it; the logs' upload still
// takes a bundle of the longest that the game sends, and an honest request is still answered.
TEST(SandboxProcess, ManyLongBodiesAtOnceLeaveItNoLarger) {
    const SandboxProcess sandbox;
    const auto signUp = sandbox.Post("/player/signup", "udid=test&");
    ASSERT_EQ(signUp.status, 200);
    const double before = sandbox.ResidentMebibytes();

    const std::string flood(15 << 20, 'x');
    const char* paths[] = {"/player/setAttributionInfo", "/tribe/search", "/event/fire", "/player/profile"};
    std::vector<std::string> answers(64);
    {
        std::vector<std::jthread> clients;
        for (std::size_t client = 0; client < answers.size(); ++client)
            clients.emplace_back([&, client] {
                const RawConnection connection(sandbox.port);
                connection.Send(
                    Format("POST {0} HTTP/1.1\r\nContent-Length: {1}\r\n\r\n", paths[client % 4], flood.size()));
                connection.Send(flood);
                answers[client] = connection.AnswerHead(std::chrono::seconds(10));
            });
    }
    for (const std::string& answer : answers)
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 413 ")) << answer;
    EXPECT_LT(sandbox.ResidentMebibytes() - before, 100);

    const std::string cookie = Split(signUp.get_header_value("Set-Cookie"), ";").front();
    const std::string logs = "\x1F\x8B" + std::string((4 << 20) - 2, 'z');
    EXPECT_EQ(sandbox.Post("/v1/upload", logs, cookie).status, 200);
    EXPECT_EQ(sandbox.Post("/v1/upload", logs + "z", cookie).status, 413);
    EXPECT_EQ(sandbox.Post("/event/timesync", "").status, 200);
}

} // namespace
} // namespace marnavo::sandbox
