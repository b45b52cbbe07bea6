/*
 * Checks how a Context reads and writes an object's published fields by name. Town passes its own
 * getVariable and setVariable to a temporary Context, so a dotted name can lead from one Town into
 * its map or its twin. A name that cannot be served gives a Variant without a value.
 */
#include "rules/Context.h"

#include "base/PropertyTable.h"
#include "base/Ulvlogger.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

struct Town : Exposed, IContext {
    Variant getVariable(std::string_view name) override { return Context(*this).getVariable(name); }
    void setVariable(std::string_view name, const Variant& value) override { Context(*this).setVariable(name, value); }

    const PropertyTable& properties() const override {
        // Static, so the table is built once and shared by the Towns; it is made from member
        // pointers, not from one object's values.
        static const PropertyTable table = Publish<Town>()
                                               .Field("level", &Town::level)
                                               .Field("id", &Town::id)
                                               .Field("ratio", &Town::ratio)
                                               .Field("exact", &Town::exact)
                                               .Field("open", &Town::open)
                                               .Field("stock", &Town::stock)
                                               .Field("twin", &Town::twin);
        return table;
    }

    int level = 1;
    std::int64_t id = 1LL << 40;
    float ratio = 0;
    double exact = 0.5;
    bool open = true;
    OrderedMap<std::string, int> stock{{"wheat", 3}};
    std::shared_ptr<Town> twin;
};

TEST(Context, PassesIntegersFloatsAndTextsOnly) {
    Town town;
    // Only level and ratio take 2.7: level cuts it to 2, while id and open keep what they had.
    for (const char* name : {"level", "id", "ratio", "open"})
        town.setVariable(name, 2.7);
    town.setVariable("open", false);

    EXPECT_EQ(town.getVariable("level").AsString(), "2");
    // The value went through a float, so the plain double 2.7 would not match.
    EXPECT_EQ(town.getVariable("ratio").AsDouble(), double{2.7f});
    EXPECT_EQ(town.getVariable("id").AsString(), "1099511627776");
    EXPECT_TRUE(town.open);
    EXPECT_FALSE(town.getVariable("open").HasValue());
    EXPECT_FALSE(town.getVariable("exact").HasValue());
}

TEST(Context, FollowsDotsThroughMapsAndObjectsThatMayBeAbsent) {
    Town town;
    town.setVariable("twin.level", 5);
    // While twin is null the write is dropped and the read gives no value; neither throws.
    EXPECT_FALSE(town.getVariable("twin.level").HasValue());

    town.twin = std::make_shared<Town>();
    // flour is not in the map yet: the write adds it, and 4.9 becomes 4 to fit the int values.
    town.setVariable("twin.stock.flour", 4.9);
    EXPECT_EQ(town.twin->stock.at("flour"), 4);
    EXPECT_EQ(town.getVariable("twin.stock.wheat").AsInt(), 3);
}

TEST(Context, LogsANameThatItCannotServe) {
    Town town;
    const LogRecorder log;
    for (const char* name : {"mayor", "stock.milk", "mayor.age"})
        EXPECT_FALSE(town.getVariable(name).HasValue());
    // For a dotted name the message gives the part that failed: milk for stock.milk, but mayor for
    // mayor.age.
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::StartsWith("Context value: varName:mayor owner:"),
                                                     testing::HasSubstr("varName:milk"), "mayor property not found."));
}

} // namespace
} // namespace marnavo
