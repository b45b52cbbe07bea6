#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/Toolbox.h"
#include "jshost/bundle/SimpleAESEncryption.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/LoadRecords.h"
#include "support/ChildProcess.h"
#include "support/Relay.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace marnavo {
namespace {

namespace fs = std::filesystem;
using Edit = std::function<void(LoadData&)>;

// The processor time that the process has had so far. A script's time limit is of the processor's time too, so on a
// loaded machine the wall clock says little of how long the game itself took.
Seconds ProcessorTime(int process) {
    const std::string status = Contents(Format("/proc/{0}/stat", process));
    if (status.empty())
        return 0s;
    // After the name come the state (the third field), ..., the user time (the 14th) and the system time (the 15th).
    const auto fields = Split(status.substr(status.rfind(')') + 2), " ");
    if (fields.size() < 13)
        return 0s;
    const double ticks = static_cast<double>(ParseInt(fields[11]).value_or(0) + ParseInt(fields[12]).value_or(0));
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// The text between the first pair of these tags in the shipped configuration.
std::string ConfiguredValue(const std::string& tag) {
    const std::string xml = Contents(MARNAVO_ASSETS_DIR "/texts/app-data.xml");
    return Split(Split(xml, "<" + tag + ">").at(1), "</" + tag + ">").front();
}

// The bundle that the sandbox sends, with more script after it.
Edit AppendToBundle(const std::string& tail) {
    return [tail](LoadData& record) {
        const std::string key = ConfiguredValue("js_bundle_key");
        const std::string text = Toolbox::GZipDecompress(
            SimpleAESEncryption::Decrypt({FromHex(record.jsScriptIV).value(), record.jsScript}, key));
        const auto sealed = SimpleAESEncryption::Encrypt(Toolbox::GZipCompress(text + "\n" + tail), key);
        record.jsScript = sealed.EncryptedText;
        record.jsScriptIV = ToHex(sealed.IV);
        record.jsScriptHash = "edited";
    };
}

// Passes everything on to the sandbox, and the load records through an edit.
class EditingServer {
public:
    EditingServer(int sandboxPort, Edit edit) : target(sandboxPort), edit(std::move(edit)) {}

    int port() const { return relay.port; }

private:
    void Forward(const httplib::Request& in, const std::string& body, httplib::Response& out) const {
        const bool loads = in.path == "/player/load" || in.path == "/player/signup";
        // A refusal carries no load record.
        const bool answered = Relay::Pass(target, in, body, out, [&](std::string& reply) {
            try {
                if (const auto record = loads ? Decode<LoadData>(reply) : nullptr) {
                    edit(*record);
                    reply = record->Write();
                }
            } catch (const WireError&) {
                // Passed on as it came.
            }
        });
        if (!answered)
            out.status = 502;
    }

    const int target;
    const Edit edit;
    Relay relay{[this](const httplib::Request& in, const std::string& body, httplib::Response& out) {
        Forward(in, body, out);
    }};
};

struct Hostility {
    const char* name;
    Edit edit;
    // What the client's log shows once the player sees the outcome.
    const char* shown;
};

const char* const loadErrorPopup = "Log event Reload:load_player_error_title";

// The real client in a window of its own, against a server that sends what no server should. Whatever it sends, the
// player sees a popup or the city within 30 seconds of the game's own work, and the game ends as soon as it is asked
// to. A client that waits for nothing gets three minutes of the wall clock.
class HostileServerTest : public testing::TestWithParam<Hostility> {
protected:
    HostileServerTest() {
        fs::create_directories(folder);
        WriteFile(folder + "/app-data.xml",
                  Replace(Contents(MARNAVO_ASSETS_DIR "/texts/app-data.xml"), "http://127.0.0.1:8470/",
                          Format("http://127.0.0.1:{0}/", server.port())));
    }

    ~HostileServerTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string ClientLog() const {
        std::string text;
        if (fs::exists(folder + "/client/Log"))
            for (const auto& file : fs::directory_iterator(folder + "/client/Log"))
                text += Contents(file.path());
        return text;
    }

    const std::string folder = (fs::temp_directory_path() / Format("marnavo-hostile-{0}", getpid())).string();
    SandboxProgram sandbox{"--city grown"};
    EditingServer server{sandbox.port, GetParam().edit};
};

TEST_P(HostileServerTest, ThePlayerSeesTheOutcomeSoonAndTheGameQuitsWhenTold) {
    ChildProcess client(Format("'{0}/marnavo' --config '{1}/app-data.xml' --data '{1}/client' 2>'{1}/client.err'",
                               MARNAVO_BIN_DIR, folder));
    const auto deadline = std::chrono::steady_clock::now() + 180s;
    while (!Contains(ClientLog(), GetParam().shown)) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline && ProcessorTime(client.id()) < 30s)
            << "no \"" << GetParam().shown << "\" in the log after " << ProcessorTime(client.id()).count()
            << " s of the game's work:\n"
            << ClientLog() << Contents(folder + "/client.err");
        std::this_thread::sleep_for(50ms);
    }
    kill(client.id(), SIGTERM);
    const auto patience = std::chrono::steady_clock::now() + 10s;
    while (!client.HasEnded()) {
        ASSERT_LT(std::chrono::steady_clock::now(), patience) << "the game goes on after SIGTERM";
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(client.Wait(), 0) << Contents(folder + "/client.err");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, HostileServerTest,
    testing::Values(Hostility{"RunawayBundle", AppendToBundle("while (true) {}"), loadErrorPopup},
                    Hostility{"RunawayInit", AppendToBundle("function init() { for (;;); }"), loadErrorPopup},
                    Hostility{"ThrowingBundle", AppendToBundle("throw Error('broken')"), loadErrorPopup},
                    Hostility{"NoRulesScript", [](LoadData& record) { record.scriptAST = nullptr; }, loadErrorPopup},
                    Hostility{"OffTheMap",
                              [](LoadData& record) {
                                  for (const auto& decoration : record.decorations) {
                                      decoration->x = std::numeric_limits<std::int32_t>::max();
                                      decoration->y = std::numeric_limits<std::int32_t>::min();
                                  }
                              },
                              "loaderKilled at"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace marnavo
