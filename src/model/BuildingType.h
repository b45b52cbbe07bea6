#pragma once

#include "model/Requirements.h"

namespace marnavo {

// A kind of building as the bundle sees it, with the values that the rules script gives the kind.
class BuildingType : public Exposed {
public:
    MapElementType type;

    explicit BuildingType(MapElementType type) : type(type) {}

    std::string name() const { return EnumName(type); }
    // Of the first level. It alone is read afresh every time.
    int constructionTime() const;
    bool isSingleFactory() { return Read("@isSingleFactory").AsBool(); }
    int maxLevel() { return Read("@maxLevel").AsInt(); }
    int unlockLevel() const;
    int constructionLimit() { return Read("@constructionLimit").AsInt(); }
    Requirements constructionRequirements() { return Requirements(Read("@constructionRequirements").AsMap()); }
    std::vector<std::string> availableProducts();

    const PropertyTable& properties() const override;

private:
    Variant Read(std::string_view attribute);

    VariantMap known;
};

} // namespace marnavo
