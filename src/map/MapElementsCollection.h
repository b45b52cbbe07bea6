#pragma once

#include "map/MapElement.h"

namespace marnavo {

// Every building and character of the city: in the order of their coming until GetNext has sorted them by position.
class MapElementsCollection : public Object {
public:
    enum class direction { topLeft, topRight, downLeft, downRight };

    Ref<MapElement> selectedMapElement;
    // Any of the elements was selected.
    UniqueEvent<MapElementsCollection*, const BuildingEvent::MapElementSelectEventArgs&> OnMapElementSelect;

    void Add(MapElement& element);
    bool Remove(MapElement& element);
    // A copy without the destroyed ones.
    std::vector<Ref<MapElement>> all() const;
    std::vector<Ref<MapElement>> GetAll(MapElementType type) const;

    // These two accept only the class T itself, and log an element of the kind that has another.
    template <class T>
    Ref<T> Get(MapElementType type) const {
        return static_cast<T*>(Exactly(First(type), typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> GetAll(MapElementType type) const {
        std::vector<Ref<T>> found;
        for (MapElement* element : GetAll(type))
            if (Exactly(element, typeid(T)))
                found.emplace_back(static_cast<T*>(element));
        return found;
    }

    int GetHighestLevelByType(MapElementType type) const;
    // The neighbour by position among those of its kind or tab group; the element itself when it has none. Empty for
    // an element that is not listed.
    Ref<MapElement> GetNext(const MapElement& element, bool isNext);
    static IntVector2 GetNeighbourPosition(const MapElement& source, direction side);
    static bool CheckForSameTypeNeighbourhood(const MapElement& source, direction side);

private:
    MapElement* First(MapElementType type) const;
    static MapElement* Exactly(MapElement* element, const std::type_info& wanted);
    void MapElement_SelectHandler(MapElement* sender, const BuildingEvent::SelectEventArgs& args);

    std::vector<Ref<MapElement>> elements;
    bool sorted = false;
};

} // namespace marnavo
