/*
 * Sends requests through NetworkManager to a scripted server and checks the reported result, what
 * reached the server and which cookies went back. A test sets the reply with AnswerWith, then
 * sends with Call, which plays time forward so that tries and callbacks can finish. AnswerWith
 * also clears the recorded requests, so counts and headers cover only what was sent after the
 * latest call to it.
 */
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "net/NetworkManager.h"
#include "net/http/HttpRequestManager.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using Status = NetworkResultStatus;
using Outcome = HttpResponse::Outcome;

class RequestTest : public BareGameTest {
protected:
    // The stored lambda outlives this call, so it captures the response and the delay by copy.
    void AnswerWith(HttpResponse response, Seconds delay = 0s) {
        server.requests.clear();
        server.answer = [=](const HttpRequest&) { return ScriptedServer::Reply{response, delay}; };
    }

    // Success and failure share one callback, so either ending lands in outcome; if neither runs
    // within the wait, the starting -1 remains. The caller must live until Play returns, because a
    // destroyed caller gets no callback. The default 40s covers three tries limited to 5s, 10s and
    // 15s, 30s together, plus the pauses between them.
    NetworkResult Call(const std::string& url = "http://game.test/player/like", Seconds wait = 40s) {
        NetworkResult outcome{-1};
        const auto keep = [&](const NetworkResult& result) { outcome = result; };
        const Object caller;
        NetworkManager::SendAPIRequest(&caller, {.url = url}, keep, keep);
        Play(wait);
        return outcome;
    }

    // Reads the newest request only, and needs at least one since the last AnswerWith, since
    // back() on an empty list is undefined.
    std::vector<std::string> LastHeader(const char* name) const {
        return HeaderValues(server.requests.back().headers, name);
    }
};

TEST_F(RequestTest, RetriesFailuresButNotRefusals) {
    // Each row gives the reply, then the expected status, code and number of tries. A 409 is final
    // after one try, while a 401 is tried three times. A timeout has no code of its own and is
    // reported as 408. A body that claims gzip but cannot be unpacked counts as a failed try, and
    // its 200 is replaced by 0.
    const std::tuple<HttpResponse, Status, int, int> cases[] = {
        {{.code = 204}, Status::Ok, 204, 1},
        {{.code = 409}, Status::LogicalError, 409, 1},
        {{.code = 401}, Status::ServerError, 401, 3},
        {{.outcome = Outcome::timedOut}, Status::Timeout, 408, 3},
        {{.outcome = Outcome::connectionFailed}, Status::NetworkError, 0, 3},
        {{.code = 200, .headers = {{"Content-Encoding", "gzip"}}, .body = "not packed"}, Status::Unknown, 0, 3},
    };
    for (const auto& [response, status, code, tries] : cases) {
        AnswerWith(response);
        const NetworkResult result = Call();
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.response, code);
        EXPECT_EQ(CountOf(server.requests), tries) << EnumName(status);
    }
}

TEST_F(RequestTest, EachTryGetsLongerAndASilentTransportIsGivenUpOn) {
    // An hour is beyond each try's limit, so the result must come from the limits and not from the
    // server.
    AnswerWith({.code = 200}, 1h);
    EXPECT_EQ(Call().status, Status::Timeout);
    std::vector<Seconds> limits;
    for (const HttpRequest& request : server.requests)
        limits.push_back(request.timeout);
    EXPECT_THAT(limits, ElementsAre(5s, 10s, 15s));
}

TEST_F(RequestTest, UnpacksOnlyWhatIsFirstOfAllGzip) {
    const std::string packed = Toolbox::GZipCompress("city");
    AnswerWith({.code = 200, .headers = {{"content-encoding", "gzip"}}, .body = packed});
    EXPECT_EQ(Call().data, "city");
    // Here gzip is listed second, after br, so the body has to arrive still packed.
    AnswerWith({.code = 200, .headers = {{"Content-Encoding", "br, gzip"}}, .body = packed});
    EXPECT_EQ(Call().data, packed);
}

TEST_F(RequestTest, TooManyRequestsHoldBackAllButTheClock) {
    AnswerWith({.code = 429});
    EXPECT_EQ(Call("http://game.test/a", 1s).response, 429);
    EXPECT_EQ(server.requests.size(), 1u);

    // Clears the record of the 429, so the single request counted below is the time sync, which
    // passes during the hold.
    AnswerWith({.code = 200});
    EXPECT_TRUE(Call("http://game.test/event/timesync", 1s).ok());
    const auto held = NetworkManager::SendAPIRequestAsync({.url = "http://game.test/b"});
    // By now 1 + 1 + 115 = 117s have been played since the 429 was provoked and the request is
    // still held. The next 5s bring it to 122s, so the hold must end between the two.
    Play(115s);
    EXPECT_EQ(server.requests.size(), 1u);
    Play(5s);
    EXPECT_TRUE(held.result().ok());
}

TEST_F(RequestTest, AnAnswerOutlivesItsSessionAndItsCaller) {
    // The 1s delay keeps both answers on their way while the caller is destroyed and the session
    // changes.
    AnswerWith({.code = 200, .body = "late"}, 1s);
    const auto pending = NetworkManager::SendAPIRequestAsync({.url = "http://game.test/a"});
    auto caller = std::make_unique<Object>();
    NetworkManager::SendAPIRequest(caller.get(), {.url = "http://game.test/b"}, [](auto&) { ADD_FAILURE(); });
    caller.reset();
    GameManager::CurrentSessionGuid() = Guid::New();
    Play(2s);
    // The late answer still completes the pending result and keeps its data, but being stale is
    // enough to make a 200 not ok.
    EXPECT_TRUE(pending.result().stale());
    EXPECT_FALSE(pending.result().ok());
    EXPECT_EQ(pending.result().data, "late");
}

TEST_F(RequestTest, CookiesGoBackOnlyWhereTheyBelong) {
    // Each cookie tests one rule. Without a Path, near takes the folder of the request that set
    // it, /player. Secure keeps safe off plain http, brief expires during the 40s that Call plays,
    // and planted names a domain that did not send it.
    AnswerWith({.code = 200,
                .headers = {{"Set-Cookie", "session=secret; Path=/; HttpOnly"},
                            {"Set-Cookie", "near=1"},
                            {"Set-Cookie", "safe=1; Path=/; Secure"},
                            {"Set-Cookie", "brief=1; Path=/; Max-Age=5"},
                            {"Set-Cookie", "planted=1; Path=/; Domain=other.test"}}});
    EXPECT_FALSE(HttpRequestManager::HasCookies());
    Call("http://game.test/player/load");
    EXPECT_TRUE(HttpRequestManager::HasCookies());

    AnswerWith({.code = 200});
    Call("http://game.test/player/like");
    EXPECT_THAT(LastHeader("Cookie"), ElementsAre("session=secret; near=1"));
    // The path /players merely begins with the same letters as /player, so near must stay behind.
    Call("http://game.test/players");
    EXPECT_THAT(LastHeader("Cookie"), ElementsAre("session=secret"));
    Call("http://other.test/");
    EXPECT_THAT(LastHeader("Cookie"), ElementsAre());
    EXPECT_THAT(log.messages(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(RequestTest, AServerCanGoByAnotherName) {
    // With hostOverride the connection goes to the numeric host, while the Host header and the
    // cookie domain check use game.test. Otherwise the cookie's Domain would not match and it
    // would be dropped.
    Configure(R"(<base_url><server connection="mycountry" hostOverride="game.test">
                   <url>http://10.0.0.1/</url></server></base_url>)");
    AnswerWith({.code = 200, .headers = {{"Set-Cookie", "session=1; Path=/; Domain=game.test"}}});
    Call("http://10.0.0.1/player/load");
    EXPECT_TRUE(HttpRequestManager::HasCookies());
    Call("http://10.0.0.1/event/fire");
    EXPECT_THAT(LastHeader("Host"), ElementsAre("game.test"));
    EXPECT_THAT(LastHeader("Cookie"), ElementsAre("session=1"));
}

} // namespace
} // namespace marnavo
