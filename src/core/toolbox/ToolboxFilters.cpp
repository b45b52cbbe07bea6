/*
 * Cleans chat text and supplies the keywords that ads are filtered by. ProfanityFilter drops the
 * characters that chat does not allow, unifies one letter and then applies the replacement rules.
 * Both word lists come from XML text assets on first use and are kept in the process state for
 * later calls.
 */
#include "core/Toolbox.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "core/resources/ResourceManager.h"

#include <pugixml.hpp>

namespace marnavo {
namespace {

// An empty optional means that the list has not been asked for yet, which differs from a list that
// was read and has no entries.
struct Filters {
    std::optional<StringMap> filterDictionary;
    std::optional<std::vector<std::string>> opponentsKeywordsFilterForAds;
};

// What is malformed in the file is missing from the document.
pugi::xml_document ReadDataFile(const std::string& name) {
    const std::string* xml = ResourceManager::GetTextAsset(name);
    if (!xml)
        throw std::runtime_error("The data file " + name + " is missing");
    pugi::xml_document document;
    document.load_buffer(xml->data(), xml->size());
    return document;
}

// Printable ASCII, the Cyrillic block and the Arabic block. Line breaks and tabs lie below 0x20,
// so they are dropped as well.
bool IsAllowedInChat(char32_t character) {
    return (character >= 0x20 && character <= 0x7E) || (character >= 0x400 && character <= 0x4FF) ||
           (character >= 0x600 && character <= 0x6FF);
}

} // namespace

std::string Toolbox::ProfanityFilter(std::string_view text) {
    std::string filtered = FontCorrection(FilterWhiteList(text));
    // The rules meet text whose letters are already unified, so a rule spelt with U+064A finds
    // nothing. Each rule works on the result of the one before it, so their order matters.
    for (const auto& [profanity, replacement] : filterDictionary())
        filtered = Replace(filtered, profanity, replacement);
    return filtered;
}

std::string Toolbox::FilterWhiteList(std::string_view text) {
    // Filtering whole code points, not UTF-8 bytes, keeps or removes a multi-byte character as a
    // unit.
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, std::not_fn(IsAllowedInChat));
    return ToUtf8(characters);
}

std::string Toolbox::FontCorrection(std::string_view text) {
    return Replace(text, "\u064A", "\u06CC");
}

// After a failure the rules read so far stay in force.
const StringMap& Toolbox::filterDictionary() {
    auto& rules = ProcessState<Filters>().filterDictionary;
    if (rules)
        return *rules;
    // Set before the file is read: if that throws, later calls return this empty list instead of
    // trying again.
    rules.emplace();
    const pugi::xml_document document = ReadDataFile("profanities-filter-data");
    for (const pugi::xml_node rule : document.child("ProfanitiesFilterData").child("profanitiesFilter").children("p"))
        rules->Add(rule.attribute("profanity").value(), rule.attribute("filtered").value());
    return *rules;
}

const std::vector<std::string>& Toolbox::OpponentsKeywordsFilterForAds() {
    auto& keywords = ProcessState<Filters>().opponentsKeywordsFilterForAds;
    if (keywords)
        return *keywords;
    const pugi::xml_document document = ReadDataFile("opponents-keywords-filter-for-ads");
    const pugi::xml_node list = document.child("OpponentsKeywordsFilterForAdsData").child("filterKeywords");
    // Set only after the file was read, so a missing file throws again at the next call, unlike in
    // filterDictionary.
    keywords.emplace();
    for (const pugi::xml_node keyword : list.children("keyword"))
        keywords->push_back(keyword.text().get());
    return *keywords;
}

} // namespace marnavo
