#pragma once

#include "base/Clock.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "net/http/HttpTransport.h"
#include "platform/recording/RecordingPlatform.h"

#include <gmock/gmock.h>

namespace marnavo {

// A server that a test plays by hand.
class ScriptedServer final : public HttpTransport {
public:
    struct Reply {
        HttpResponse response{.code = 200};
        Seconds delay = 0s;
    };

    std::function<Reply(const HttpRequest&)> answer = [](const HttpRequest&) { return Reply(); };
    std::vector<HttpRequest> requests;

    Task<HttpResponse> Send(HttpRequest request) override {
        requests.push_back(request);
        const Reply reply = answer(request);
        co_await Delay(reply.delay);
        co_return reply.response;
    }
};

// An engine without scenes, for the classes that need a device, a clock and a configuration but no player.
class BareGameTest : public testing::Test {
protected:
    // `elements` come first in a working configuration, and so take the place of its own.
    static std::string ConfigurationWith(const std::string& elements) {
        return "<AppConfig>" + elements + R"(
            <bundleVersion>1.0.0</bundleVersion>
            <network_retry_count>3</network_retry_count>
            <http_request_timeout_initial>5</http_request_timeout_initial>
            <http_request_timeout_multiplier>2</http_request_timeout_multiplier>
            <http_request_timeout_max>15</http_request_timeout_max>
            <base_url>
                <server connection="mycountry"><url>http://game.test/</url></server>
                <server connection="middleeast"><url>http://game.test/</url></server>
                <server connection="dev"><url>http://game.test/</url></server>
            </base_url></AppConfig>)";
    }

    static void Configure(const std::string& elements) {
        ResourceManager::ReplaceTextAsset("app-data", ConfigurationWith(elements));
        AppConfig::ReloadCurrent();
    }

    BareGameTest() { Configure(""); }

    void Play(Seconds span) {
        for (int frame = RoundToInt(span / frameLength); frame > 0; --frame) {
            clock.Advance(frameLength);
            engine.RunFrame();
        }
    }

    // Frame by frame until the condition holds, and fails the test after `patience` of the clock's time.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, Seconds patience = 10s) {
        for (Seconds waited = 0s; !condition(); waited += frameLength) {
            if (waited > patience)
                throw std::runtime_error("Waited in vain for " + what);
            Play(frameLength);
        }
    }

    template <class T>
    T& Create() {
        return engine.world().activeScene().AddChild("test").Add<T>();
    }

    static constexpr Seconds frameLength = 50ms;

    LogRecorder log;
    ManualClock clock;
    RecordingPlatform platform;
    ScriptedServer server;
    Engine engine{{.size = {1000, 1000}, .headless = true}};
};

} // namespace marnavo
