/*
 * Turns channel types into topics and back through one table of words. ShipData with the id 7
 * gives "unity/marnavo/ship7", and that topic gives ShipData again.
 */
#include "net/mqtt/ChannelTopic.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"

namespace marnavo {
namespace {

// Where a topic holds two of the words, the earlier one decides.
constexpr std::pair<SubChannelType, const char*> channelWords[] = {
    {SubChannelType::TribeChat, "tribe"}, {SubChannelType::HarborChat, "harbor"}, {SubChannelType::CoopData, "coop"},
    {SubChannelType::General, "user"},    {SubChannelType::ShipData, "ship"},
};

} // namespace

std::string GetChannelTopic(SubChannelType type, const std::string& id) {
    for (const auto& [channel, word] : channelWords)
        if (channel == type)
            return "unity/marnavo/" + (word + id);
    // None has no word in the table, so it ends up here.
    Ulvlogger::LogWarning("Channel type not defined");
    return {};
}

SubChannelType getTypeByTopic(std::string_view topic) {
    // The word may stand anywhere in the topic, so its prefix isn't checked.
    for (const auto& [channel, word] : channelWords)
        if (Contains(topic, word))
            return channel;
    return SubChannelType::None;
}

} // namespace marnavo
