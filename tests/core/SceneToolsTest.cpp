/*
 * Checks the helpers around the scene: visibility reports, snapshots, the log viewer's mail and
 * the resource holders. The first two tests build real nodes and look at the outcome after frames
 * or a call; the holders need no game and use a plain test.
 */
#include "core/SendVisibleMessageToOther.h"
#include "core/log/LogViewer.h"
#include "core/resources/SnapshotCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "engine/widgets/Text.h"
#include "model/ResourceHolders.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using SceneToolsTest = BareGameTest;
using testing::ElementsAre;

TEST_F(SceneToolsTest, TheCameraReportsWhatItSeesAndTakesSnapshots) {
    auto& snapshots = Create<Camera>().node().Add<SnapshotCreator>();
    auto& picture = Create<WorldSprite>();
    picture.sprite = Sprite::FromBitmap(Bitmap(100, 100, {255, 0, 0, 255}));
    auto& watcher = picture.node().Add<SendVisibleMessageToOther>();
    std::vector<bool> reports;
    watcher.OnObjectVisible.Add(&watcher, [&] { reports.push_back(true); });
    watcher.OnObjectInvisible.Add(&watcher, [&] { reports.push_back(false); });

    // The snapshot is ready only after frames have passed, and it must be taken before the picture
    // moves away.
    snapshots.Take();
    Play(0.2s);
    // This takes the picture out of the camera's view, which gives the second report.
    picture.node().SetPosition({100, 0, 0});
    Play(0.2s);
    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_EQ(snapshots.lastSnapshot().width(), 500);
    // The middle of the 500 pixel wide snapshot shows the red picture from its first position.
    EXPECT_EQ(snapshots.lastSnapshot().at(250, 250), (Pixel{255, 0, 0, 255}));
}

TEST_F(SceneToolsTest, TheLogViewerMailsWhatItShows) {
    Configure("<support_mail>help@game.test</support_mail>");
    Node& panel = engine.world().activeScene().AddChild(
        "log", [](Node& node) { node.Add<LogViewer>().textArea = node.Add<Text>(); });
    LogViewer& viewer = *panel.Get<LogViewer>();
    // Drops earlier entries, since the mail's whole body is compared.
    viewer.Clear();
    viewer.AddText("a b&c", "unused", Ulvlogger::EngineMessage::warning);
    viewer.SendLog();
    // Space, "&" and line break are escaped, and a line of 58 dashes closes the entry. The second
    // argument of AddText does not appear.
    EXPECT_THAT(platform.shell().openedUrls,
                ElementsAre("mailto:help@game.test?subject=SendLog&body=a%20b%26c%0A" + std::string(58, '-') + "%0A"));
}

TEST(ResourceHoldersTest, MakeOneResourceForEachName) {
    // An empty name gives no resource.
    EXPECT_EQ(ResourceHolder("").resource, nullptr);
    EXPECT_EQ(ResourceArrayHolder({"wheat", "milk"}).resources.back()->type, ResourceType::milk);
    EXPECT_EQ(ResourceDictionaryHolder({{"wheat", 3}}).resources.front().second, 3);
}

} // namespace
} // namespace marnavo
