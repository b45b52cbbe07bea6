/*
 * Checks both directions of exchange with peer.py, run as a separate process, in the compact and
 * JSON protocols. Exchange passes each record through a temporary file.
 */
#include "SampleRecords.h"
#include "base/Files.h"
#include "base/Format.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace marnavo {
namespace {

template <class T>
void Exchange(const char* name, const T& sample) {
    // The process id keeps parallel runs from sharing a file.
    const std::string file = Format("{0}marnavo-peer-{1}-{2}", testing::TempDir(), getpid(), name);
    for (const Protocol protocol : {Protocol::compact, Protocol::json}) {
        const char* encoding = protocol == Protocol::json ? "json" : "compact";
        SCOPED_TRACE(encoding);
        const auto peer = [&](const char* action) {
            return std::system(Format("'{0}' '{1}/tests/net/thrift/peer.py' {2} {3} {4} '{5}'", MARNAVO_PYTHON,
                                      MARNAVO_SOURCE_DIR, action, name, encoding, file)
                                   .c_str());
        };

        WriteFile(file, sample.Write(protocol));
        EXPECT_EQ(peer("check"), 0);

        // Removed first, so that a peer that writes nothing cannot pass by leaving our own bytes
        // to be read back.
        std::remove(file.c_str());
        ASSERT_EQ(peer("write"), 0);
        // Both sides are encoded again with the default protocol and compared as bytes, whichever
        // protocol the file used.
        EXPECT_EQ(Decode<T>(ReadFile(file).value(), protocol)->Write(), sample.Write());
        std::remove(file.c_str());
    }
}

TEST(ThriftPeer, ExchangesTheLoadReply) {
    Exchange("load", *samples::Load());
}

TEST(ThriftPeer, ExchangesABatch) {
    Exchange("batch", *samples::Batch());
}

TEST(ThriftPeer, ExchangesASyntaxTree) {
    Exchange("tree", *samples::Tree());
}

} // namespace
} // namespace marnavo
