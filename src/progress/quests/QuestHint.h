#pragma once

#include "model/MapElementType.h"

#include <optional>
#include <string>

namespace marnavo {

// The help that a quest's cell shows and that reacts to a tap. The bundle's two hint classes are told apart by name.
class QuestHint {
public:
    enum class HintType { none = -1, camera = 0, alert = 1 };

    virtual ~QuestHint() = default;

    // A building hint keeps whatever number the bundle gave, also one outside the enumeration.
    HintType hintType = HintType::none;
    std::string hintText;
    // An alert hint's icon: a resource type's number in decimal. Absent for a building hint.
    std::optional<std::string> hintIcon;

protected:
    QuestHint() = default;
};

// A text and an icon.
class AlertQuestHint : public QuestHint {
public:
    AlertQuestHint(std::string text, std::string icon) {
        hintType = HintType::alert;
        hintText = std::move(text);
        hintIcon = std::move(icon);
    }
};

// Points at a kind of building.
class BuildingQuestHint : public QuestHint {
public:
    MapElementType buildingType;
    std::string hintTextNotReadyYet;
    std::string hintTextBuildFromMenu;

    BuildingQuestHint(int hintType, MapElementType type, std::string hintText, std::string hintTextNotReadyYet,
                      std::string hintTextBuildFromMenu)
        : buildingType(type),
          hintTextNotReadyYet(std::move(hintTextNotReadyYet)),
          hintTextBuildFromMenu(std::move(hintTextBuildFromMenu)) {
        this->hintType = static_cast<HintType>(hintType);
        this->hintText = std::move(hintText);
    }
};

} // namespace marnavo
