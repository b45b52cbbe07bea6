/*
 * Checks how a game update reaches the device: fetched in ranges, compared with a digest, handed
 * to the installer, or replaced by an offer of the store. The first test runs the download alone
 * against a real local HTTP server. The others launch the game on an intercepted network, where
 * Serve answers for the digest and the package and a recording installer notes what it is asked to
 * install. They meet in the file at UpdatePackage::LocalPath, which some tests write beforehand
 * and others read afterwards.
 */
#include "base/Files.h"
#include "engine/scene/World.h"
#include "net/http/CurlTransport.h"
#include "session/SettingsFixture.h"
#include "session/update/SelfhostUpdater.h"
#include "session/update/UpdatePackage.h"

#include <httplib.h>
#include <thread>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UpdatePackage, ADownloadGoesOnFromTheRangeThatWasCutOff) {
    // Exactly four ranges.
    const std::string package(1 << 20, 'a');
    std::vector<std::size_t> offsets;
    httplib::Server server;
    server.Get("/game.apk.md5",
               [](const auto&, auto& reply) { reply.set_content("7202826a7791073fe2787f0c94603278\n", "text/plain"); });
    server.Get("/game.apk", [&](const auto&, httplib::Response& reply) {
        reply.set_content_provider(package.size(), "application/octet-stream",
                                   [&](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                       // The offset is noted before the size is looked at, so a
                                       // size of 2 means the second call. That one sends half its
                                       // bytes and returns false, which makes httplib give up the
                                       // response.
                                       offsets.push_back(offset);
                                       const bool cutOff = offsets.size() == 2;
                                       return sink.write(package.data() + offset, cutOff ? length / 2 : length) &&
                                              !cutOff;
                                   });
    });
    // The port is bound before the thread starts, so its number is known when the address is put
    // together.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    ManualClock clock;
    RecordingPlatform device;
    CurlTransport transport;
    World world;
    // Old content at the target path must not end up in the finished file, which is compared as a
    // whole below.
    WriteFile(UpdatePackage::LocalPath(), "left over");
    const Task<> download = UpdatePackage::Obtain(Format("http://127.0.0.1:{0}/game.apk", port), [](double) {});
    // The sockets need real time and the game its own clock, so both move. The limit is 4000
    // frames, about 20 real seconds and 200 seconds on the manual clock.
    for (int frame = 0; frame < 4000 && !download.done(); ++frame) {
        std::this_thread::sleep_for(5ms);
        clock.Advance(50ms);
        world.RunFrame();
    }
    // The server's threads write to offsets, so they have to be finished before it is read.
    server.stop();
    serving.join();

    EXPECT_TRUE(download.succeeded());
    EXPECT_TRUE(ReadFile(UpdatePackage::LocalPath()) == package);
    // 262144 appears twice because the cut range is asked for again from its start, not from the
    // 131072 bytes that arrived.
    EXPECT_THAT(offsets, ElementsAre(0, 262144, 262144, 524288, 786432));
}

// A million times "a" is a standard test vector. Its last range is a short one.
const std::string package(1'000'000, 'a');
constexpr char packageDigest[] = "7707D6AE4E027C70EEA2A935C2296F21";

// The client is too old to play, on the market that hosts its own updates.
struct ForcedUpdateTest : SettingsFixture {
    ForcedUpdateTest() {
        platform().SetKind(PlatformKind::android);
        UseMarket("AndroidStandaloneZarinPal");
        options().settings.Set("bundleVersion", "0.9.0");
        // The lambda reads the digest member at the time of the request, so a test may still
        // change it after construction.
        network().intercept = [this](const HttpRequest& request) { return Serve(request); };
    }

    // Answers the digest and package addresses and returns nullopt for other requests. A package
    // request must carry a Range header, as at() throws without one.
    std::optional<HttpResponse> Serve(const HttpRequest& request) const {
        if (request.url.ends_with(".md5"))
            return digest;
        if (!request.url.ends_with(".apk"))
            return std::nullopt;
        // From "bytes=262144-524287" the split leaves "262144-524287", and stoi stops at the dash.
        // The requested end is ignored, as chunkSize limits the part.
        const auto first =
            static_cast<std::size_t>(std::stoi(Split(HeaderValues(request.headers, "Range").at(0), "=").at(1)));
        const std::string part = package.substr(first, UpdatePackage::chunkSize);
        // Range ends are inclusive, hence the minus one. The last part starts at 786432, has
        // 213568 bytes and is labelled "bytes 786432-999999/1000000".
        const std::string range = Format("bytes {0}-{1}/{2}", first, first + part.size() - 1, package.size());
        return HttpResponse{.code = 206, .headers = {{"Content-Range", range}}, .body = part};
    }

    RecordingInstaller& installer() { return platform().installer(); }

    void WaitForInstallation() {
        WaitUntil("the installation", [&] { return !installer().requests.empty(); }, 30s);
    }

    HttpResponse digest{.code = 200, .body = packageDigest};
};

TEST_F(ForcedUpdateTest, ThePackageIsInstalledOnceThePlayerHasAllowedItAndTheGameQuits) {
    installer().permitted = false;
    Launch();
    WaitForText("Permission needed");
    PointOf("confirmList2_Popup/item_0");
    Shot("update-permission");
    Tap("confirmList2_Popup/item_0");
    EXPECT_EQ(installer().permissionPageOpenings, 1);
    // Pause and resume stand for the visit to the permission page. The permission is granted in
    // between, so the game finds it on its return.
    World::current().NotifyPause(true);
    installer().permitted = true;
    World::current().NotifyPause(false);

    WaitForInstallation();
    EXPECT_TRUE(ReadFile(installer().requests[0].path) == package);
    WaitForText("Installing the update");
    installer().status = PackageInstaller::installed;
    WaitUntil("the game to quit", [&] { return app().engine().hasQuit(); });
}

TEST_F(ForcedUpdateTest, APackageThatIsThereIsNotFetchedAgainAndAFailedInstallationIsShown) {
    WriteFile(UpdatePackage::LocalPath(), package);
    // Set before the launch, because with the package already there no download delays the
    // installation.
    installer().status = 6;
    Launch();
    WaitForText("not enough free space");
    EXPECT_EQ(network().CountRequests("update.apk"), 0);
}

TEST_F(ForcedUpdateTest, AFailedRangeIsAskedForAgainUnderTheProgressPopup) {
    int ranges = 0;
    // This takes the place of the fixture's interceptor, so it has to call Serve itself.
    network().intercept = [&](const HttpRequest& request) {
        // The && keeps other requests out of the count, so the third package request is the one
        // refused.
        const bool refused = request.url.ends_with(".apk") && ++ranges == 3;
        return refused ? HttpResponse{.code = 503} : Serve(request);
    };
    Launch();
    // Two ranges are in when the third is refused: 524288 of 1000000 bytes is 52.4%.
    WaitForText("Downloading the update: 52.4%");
    WaitForInstallation();
    // Four ranges make up the package, and the refused one is asked for twice.
    EXPECT_EQ(ranges, 5);
}

TEST_F(ForcedUpdateTest, WithoutTheRightDigestOrAnInstallerNothingIsInstalledAndTheStoreIsOffered) {
    AllowError("UpdateManager");
    const std::function<void()> faults[] = {
        [&] { digest = {.code = 200, .body = std::string(32, '0')}; },
        [&] { digest = {.code = 404, .body = packageDigest}; },
        [&] { installer().available = false; },
    };
    for (const auto& fault : faults) {
        fault();
        Launch();
        PointOf("confirmList2_Popup/item_1");
        EXPECT_FALSE(Shows("waiting_Popup"));
        EXPECT_THAT(installer().requests, IsEmpty());
        EXPECT_FALSE(ReadFile(UpdatePackage::LocalPath()));
    }
    EXPECT_TRUE(Logged("UpdateManagerDownloadFailed"));
}

using OptionalUpdateTest = ForcedUpdateTest;

TEST_F(OptionalUpdateTest, ItIsFetchedUnseenDuringPlayAndThenOffered) {
    // Takes back the old version that the constructor set, so the update is no longer forced and
    // play can start.
    options().settings.erase("bundleVersion");
    Start();
    SelfhostUpdater::instance().InitializeSelfhostUpdater(false);
    PointOf("confirmList2_Popup/item_0");
    EXPECT_FALSE(Shows("waiting_Popup"));
    EXPECT_THAT(installer().requests, IsEmpty());

    installer().status = PackageInstaller::handedToSystem;
    Tap("confirmList2_Popup/item_0");
    WaitForInstallation();
    Play(4s);
    // Unlike after an installed status, the game runs on once the system has taken over the
    // package.
    EXPECT_FALSE(Shows("waiting_Popup") || app().engine().hasQuit());
}

} // namespace
} // namespace marnavo
