#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "sandbox/Sandbox.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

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

} // namespace
} // namespace marnavo::sandbox
