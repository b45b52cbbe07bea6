/*
 * Checks how a request's target is split, how its query is unescaped and how its handler is
 * chosen, all through direct calls and without a socket. The fixture adds its own handlers to the
 * server's route table, where built-in routes such as event/timesync stay beside them. Get wraps a
 * path, a query and a method in a Request, and the tables of cases compare the code and body that
 * come back.
 */
#include "base/Format.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

namespace marnavo::sandbox {
namespace {

// Puts a dash where the query has no topic at all, so that a missing topic can be told from an
// empty one.
Response Echo(Call& call) {
    return {Format("{0} {1} {2}", call.request.method, call.request.path, call.query.TextOr("topic", "-"))};
}

class RoutesTest : public testing::Test {
protected:
    RoutesTest() {
        Handlers& routes = server.features();
        routes.reads["test/echo"] = Echo;
        // The star stands for any rest of the path, even an empty one, but the slash before it is
        // required. Where several entries fit, the longest wins, so test/pictures/big/tree gets
        // the big picture.
        routes.reads["test/pictures/*"] = [](Call&) { return Response{"any picture"}; };
        routes.reads["test/pictures/big/*"] = [](Call&) { return Response{"a big picture"}; };
        routes.reads["test/pictures/logo"] = [](Call&) { return Response{"the logo"}; };
    }

    Response Get(std::string path, std::string query = {}, std::string method = "GET") {
        return server.Handle({.path = std::move(path), .method = std::move(method), .query = std::move(query)});
    }

    Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR}};
};

TEST(Request, TakesThePathAndTheQueryFromATargetOrAnAddress) {
    const struct {
        const char* target;
        const char* path;
        const char* query;
    } cases[] = {
        {"/api/v1/history/?topic=a%2Fb", "api/v1/history/", "topic=a%2Fb"},
        {"http://127.0.0.1:8470/player/load", "player/load", ""},
        {"http://127.0.0.1:8470/a?b=c?d#e?f", "a", "b=c?d"},
        {"http://127.0.0.1:8470", "", ""},
        {"127.0.0.1:8470/v1/upload?metadata=%7B%7D", "v1/upload", "metadata=%7B%7D"},
        {"/graphics/big%20tree?", "graphics/big%20tree", ""},
        {"", "", ""},
    };
    for (const auto& [target, path, query] : cases) {
        Request request;
        // Both parts stay escaped at this stage, so a%2Fb keeps its %2F. The query starts at the
        // first question mark and ends at the hash: a?b=c?d#e?f gives b=c?d.
        request.SetTarget(target);
        EXPECT_EQ(request.path, path) << target;
        EXPECT_EQ(request.query, query) << target;
    }
}

TEST_F(RoutesTest, AQueryIsUnescapedStrictly) {
    const struct {
        const char* query;
        const char* topic;
    } good[] = {
        {"", "-"},
        {"topic=unity%2Fmarnavo%2Ftribe%2F7", "unity/marnavo/tribe/7"},
        {"topic=a+b%2Bc", "a b+c"},
        {"other=1&&topic=%D8%B3%D9%84%D8%A7%D9%85&", "سلام"},
        {"topic", ""},
        {"topic=x=y", "x=y"},
    };
    for (const auto& [query, topic] : good) {
        const Response response = Get("test/echo", query);
        EXPECT_EQ(response.code, 200) << query;
        EXPECT_EQ(response.body, Format("GET test/echo {0}", topic)) << query;
    }

    for (const char* bad :
         {"topic=%", "topic=%4", "topic=%zz", "%=1", "=1", "topic=%00", "topic=%FF%FE", "topic=1&topic=2"}) {
        // Cut-off or non-hex escapes, empty names, a zero byte, invalid UTF-8 and a repeated name
        // are each refused rather than repaired.
        EXPECT_EQ(Get("test/echo", bad).code, 400) << bad;
        EXPECT_EQ(Get("no/such/path", bad).code, 400) << "before the path is looked up: " << bad;
    }
}

TEST_F(RoutesTest, APathFindsItsHandlerByMethodAndTheLongestPrefix) {
    const struct {
        const char* method;
        const char* path;
        int code;
        const char* body;
    } cases[] = {
        {"GET", "test/pictures/logo", 200, "the logo"},
        {"GET", "test/pictures/tree", 200, "any picture"},
        {"GET", "test/pictures/", 200, "any picture"},
        {"GET", "test/pictures/big/tree", 200, "a big picture"},
        {"HEAD", "test/echo", 200, "HEAD test/echo -"},
        {"GET", "test/pictures", 404, ""},
        {"GET", "test/echo/more", 404, ""},
        {"POST", "test/echo", 405, ""},
        {"GET", "event/timesync", 405, ""},
        {"DELETE", "test/echo", 405, ""},
    };
    for (const auto& [method, path, code, body] : cases) {
        // A path known only under another method gives 405, an unknown one 404. HEAD is served
        // from the reads, and the handler still sees HEAD as the method.
        const Response response = Get(path, {}, method);
        EXPECT_EQ(response.code, code) << method << " " << path;
        EXPECT_EQ(response.body, body) << method << " " << path;
    }
}

} // namespace
} // namespace marnavo::sandbox
