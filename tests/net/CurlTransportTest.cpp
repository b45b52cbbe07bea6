#include "net/http/CurlTransport.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace marnavo {
namespace {

// A link from a message of the server is posted as it stands, so no other scheme may reach a file or a service.
TEST(CurlTransport, CarriesOnlyHttpAndHttps) {
    const std::string path = (std::filesystem::temp_directory_path() / "marnavo-transport-secret").string();
    WriteFile(path, "secret");
    ManualClock clock;
    World world;
    CurlTransport transport;
    for (const std::string& url :
         {"file://" + path, std::string("ftp://127.0.0.1:1/x"), std::string("dict://127.0.0.1:1/x")}) {
        const Task<HttpResponse> sent = transport.Send({.method = "POST", .url = url, .body = "inboxMessageId=1"});
        for (int frame = 0; frame < 2000 && !sent.done(); ++frame) {
            std::this_thread::sleep_for(1ms);
            clock.Advance(10ms);
            world.RunFrame();
        }
        ASSERT_TRUE(sent.done()) << url;
        const HttpResponse response = sent.result();
        EXPECT_NE(response.outcome, HttpResponse::Outcome::answered) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace marnavo
