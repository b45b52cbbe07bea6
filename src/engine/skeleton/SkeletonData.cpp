/*
 * Turns the JSON text of a skeleton into bones, slots, skins and clips that refer to each other by
 * index, and derives a white variant from the result. Parser reads bones first and slots next,
 * since clips and skins look both up by name. Attachment names get numbers from one counter as
 * slots, clips and skins mention them, and those numbers index every skin. Bad input ends the
 * parse with an exception, so no half-read skeleton comes out.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace marnavo {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Reject(const std::string& reason) {
    throw std::runtime_error(reason);
}

// An absent member reads as an empty collection.
const Json& Member(const Json& object, const char* name) {
    // Null iterates as empty and `find` on it gives the end, so callers can loop over the result
    // without a check.
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

// Six digits get an opaque alpha, so "ff8000" is read as 0xff8000ff and gives 1, 128/255, 0 and 1.
// The number must end exactly where the text does, which rejects "ff80zz".
Color ParseColor(const std::string& text) {
    const std::string digits = text.size() == 6 ? text + "ff" : text;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        Reject("bad colour \"" + text + "\"");
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color ColorOf(const Json& object) {
    return ParseColor(object.value("color", "ffffff"));
}

Vec2 ScaleOf(const Json& object) {
    return {object.value("scaleX", 1.0f), object.value("scaleY", 1.0f)};
}

// Serves one parse: it keeps references to the file and the finder, which must outlive it, and
// Parse() moves the data out.
class Parser {
public:
    Parser(const Json& file, const SkeletonData::SpriteFinder& findSprite)
        : _file(file), _findSprite(findSprite), _pixelsPerUnit(file.value("pixelsPerUnit", 100.0f)) {
        if (!(_pixelsPerUnit > 0))
            Reject("pixelsPerUnit must be positive");
    }

    SkeletonData Parse() && {
        for (const Json& bone : Member(_file, "bones"))
            ReadBone(bone);
        // A slot that names no bone hangs on bone 0, so there must be one.
        if (_data.bones.empty())
            _data.bones.emplace_back();
        for (const Json& slot : Member(_file, "slots"))
            ReadSlot(slot);
        for (const auto& [name, clip] : Member(_file, "animations").items())
            _data.animations[name] = ReadClip(clip);
        ReadSkins(Member(_file, "skins"));
        return std::move(_data);
    }

private:
    using Indices = std::map<std::string, std::size_t>;

    static std::size_t Find(const Indices& indices, const std::string& name, const std::string& kind) {
        const auto found = indices.find(name);
        if (found == indices.end())
            Reject("unknown " + kind + " \"" + name + "\"");
        return found->second;
    }

    Vec2 PositionOf(const Json& object) const {
        return Vec2{object.value("x", 0.0f), object.value("y", 0.0f)} / _pixelsPerUnit;
    }

    // A name gets its number on first mention in a slot and keeps it; the count grows only when
    // try_emplace adds an entry. If one slot mentions "a" and "b" they get 0 and 1, and "a" in the
    // next slot gets 2. A null name means that nothing is shown.
    int AttachmentNumber(SkeletonData::Slot& slot, const Json& name) {
        if (name.is_null())
            return SkeletonData::none;
        const auto [entry, isNew] = slot.attachments.try_emplace(name.get<std::string>(), _attachmentCount);
        _attachmentCount += isNew;
        return entry->second;
    }

    void ReadBone(const Json& json) {
        SkeletonData::Bone bone{
            .position = PositionOf(json), .rotation = json.value("rotation", 0.0f), .scale = ScaleOf(json)};
        // The bone's own name is not registered yet, so a parent must come earlier in the file.
        // PlaceBones relies on this order.
        if (const Json& parent = Member(json, "parent"); !parent.is_null())
            bone.parent = static_cast<int>(Find(_bones, parent, "bone"));
        _bones[json.at("name")] = _data.bones.size();
        _data.bones.push_back(bone);
    }

    void ReadSlot(const Json& json) {
        SkeletonData::Slot slot;
        slot.name = json.at("name");
        slot.bone = json.contains("bone") ? Find(_bones, json.at("bone"), "bone") : 0;
        slot.color = ColorOf(json);
        slot.outlined = json.value("outline", true);
        slot.attachment = AttachmentNumber(slot, Member(json, "attachment"));
        _slots[slot.name] = _data.slots.size();
        _data.slots.push_back(std::move(slot));
    }

    // Named skins start as copies of the finished default skin, so they need to list only the
    // pictures that differ.
    void ReadSkins(const Json& skins) {
        ReadSkin(Member(skins, "default"), _data.defaultSkin);
        for (const auto& [name, skin] : skins.items())
            if (name != "default")
                ReadSkin(skin, _data.skins[name] = _data.defaultSkin);
    }

    void ReadSkin(const Json& json, SkeletonData::Skin& skin) {
        for (const auto& [slotName, pictures] : json.items()) {
            SkeletonData::Slot& slot = _data.slots[Find(_slots, slotName, "slot")];
            for (const auto& [name, picture] : pictures.items()) {
                const auto number = static_cast<std::size_t>(AttachmentNumber(slot, name));
                // Only grows. Number 5 in an empty skin makes six entries, and 0 to 4 have no
                // sprite until they are read. Skins can differ in length, so readers must check a
                // number against the size.
                skin.resize(std::max(skin.size(), number + 1));
                skin[number] = ReadPicture(picture);
            }
        }
    }

    SkeletonData::Picture ReadPicture(const Json& json) const {
        const std::string atlas = json.contains("atlas") ? json.at("atlas") : _file.at("atlas");
        return {.sprite = _findSprite(atlas, json.at("sprite")),
                .onBone = Affine::Placing(PositionOf(json), json.value("rotation", 0.0f), ScaleOf(json)),
                .color = ColorOf(json)};
    }

    // Each key is [time, `width` values, an optional curve].
    template <class Read>
    auto ReadKeys(const Json& json, std::size_t width, Read read) {
        std::vector<Keyframe<decltype(read(json))>> keys;
        for (const Json& key : json) {
            const float time = key.at(0);
            // Equal times are allowed and make a jump, since Sample goes on from the last key that
            // is not later than its time.
            if (!keys.empty() && time < keys.back().time)
                Reject("keys out of order");
            // With a width of 2, [0.5, 10, 20] is linear, while a fourth item, at index 3, names
            // the curve.
            const std::string curve = key.size() > width + 1 ? key.at(width + 1).get<std::string>() : "linear";
            const std::optional<Ease> ease = ParseEnum<Ease>(curve);
            if (!ease)
                Reject("unknown curve \"" + curve + "\"");
            keys.push_back({time, read(key), *ease});
            _lastKeyTime = std::max(_lastKeyTime, time);
        }
        return keys;
    }

    SkeletonClip::BoneKeys ReadBoneKeys(std::size_t bone, const Json& json) {
        const auto pair = [](const Json& key) { return Vec2{key.at(1).get<float>(), key.at(2).get<float>()}; };
        return {.bone = bone,
                .move = ReadKeys(Member(json, "move"), 2, [&](const Json& key) { return pair(key) / _pixelsPerUnit; }),
                .rotate = ReadKeys(Member(json, "rotate"), 1, [](const Json& key) { return key.at(1).get<float>(); }),
                .scale = ReadKeys(Member(json, "scale"), 2, pair)};
    }

    SkeletonClip::SlotKeys ReadSlotKeys(std::size_t slot, const Json& json) {
        // A null name gives `none`, a key that hides the slot.
        const auto attachment = [&](const Json& key) { return AttachmentNumber(_data.slots[slot], key.at(1)); };
        return {.slot = slot,
                .color = ReadKeys(Member(json, "color"), 1, [](const Json& key) { return ParseColor(key.at(1)); }),
                .attachment = ReadKeys(Member(json, "attachment"), 1, attachment)};
    }

    SkeletonClip ReadClip(const Json& json) {
        SkeletonClip clip;
        // ReadKeys raises this over all tracks of the clip, so it is reset first and used last.
        // With bone keys up to 0.8 and an event at 1.2 the duration is 1.2, unless the file gives
        // its own, even a shorter one.
        _lastKeyTime = 0;
        for (const auto& [name, keys] : Member(json, "bones").items())
            clip.bones.push_back(ReadBoneKeys(Find(_bones, name, "bone"), keys));
        for (const auto& [name, keys] : Member(json, "slots").items())
            clip.slots.push_back(ReadSlotKeys(Find(_slots, name, "slot"), keys));
        clip.events = ReadKeys(Member(json, "events"), 1, [](const Json& key) { return key.at(1).get<std::string>(); });
        clip.duration = std::max(json.value("duration", _lastKeyTime), 0.0f);
        return clip;
    }

    const Json& _file;
    const SkeletonData::SpriteFinder& _findSprite;
    float _pixelsPerUnit;
    SkeletonData _data;
    Indices _bones;
    Indices _slots;
    int _attachmentCount = 0;
    float _lastKeyTime = 0;
};

// Goes through the slots because `outlined` belongs to them. Pictures of slots that are not
// outlined lose their sprite, so ComputePose skips them. Each picture keeps its number and alpha.
void TurnWhite(SkeletonData::Skin& skin, const std::vector<SkeletonData::Slot>& slots) {
    for (const SkeletonData::Slot& slot : slots) {
        for (const auto& [name, number] : slot.attachments) {
            // A name that only a slot or clip mentions can have a number past the skin's end.
            if (static_cast<std::size_t>(number) >= skin.size())
                continue;
            SkeletonData::Picture& picture = skin[static_cast<std::size_t>(number)];
            picture.sprite = picture.sprite && slot.outlined ? picture.sprite->silhouette() : nullptr;
            picture.color = {1, 1, 1, picture.color.a};
        }
    }
}

} // namespace

SkeletonData SkeletonData::Parse(std::string_view json, const SpriteFinder& findSprite) {
    const Json file = Json::parse(json);
    return Parser(file, findSprite).Parse();
}

SkeletonData SkeletonData::Outlined() const {
    SkeletonData outline = *this;
    TurnWhite(outline.defaultSkin, slots);
    for (auto& [skinName, skin] : outline.skins)
        TurnWhite(skin, slots);
    for (Slot& slot : outline.slots)
        slot.color = {1, 1, 1, slot.color.a};
    return outline;
}

} // namespace marnavo
