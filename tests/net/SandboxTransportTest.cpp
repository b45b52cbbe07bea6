/*
 * Hands requests to a Sandbox through SandboxTransport and checks that method, query and error
 * codes survive the passage.
 */
#include "tools/playtest/SandboxTransport.h"
#include "base/Format.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

TEST(SandboxTransport, ForwardsTheMethodAndTheQuery) {
    sandbox::Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR});
    // Registered among the reads and without a leading slash, the handler echoes what it was
    // given.
    server.features().reads["test/echo"] = [](sandbox::Call& call) {
        return sandbox::Response{Format("{0} {1}", call.request.method, call.query.Text("topic"))};
    };
    SandboxTransport transport(server);

    // No method is set, so GET is the default; %2F is decoded to a slash and the fragment is cut
    // off.
    const HttpResponse read = transport.Forward({.url = "http://127.0.0.1:8470/test/echo?topic=a%2Fb#end"});
    EXPECT_EQ(read.code, 200);
    EXPECT_EQ(read.body, "GET a/b");
    // The escape %zz has no hex digits, hence 400; a POST to a read gives 405.
    EXPECT_EQ(transport.Forward({.url = "http://127.0.0.1:8470/test/echo?topic=%zz"}).code, 400);
    EXPECT_EQ(transport.Forward({.method = "POST", .url = "http://127.0.0.1:8470/test/echo?topic=a"}).code, 405);
}

} // namespace
} // namespace marnavo
