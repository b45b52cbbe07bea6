#pragma once

#include "model/Product.h"

// Turn the names of items, as data files give them, into resources.
namespace marnavo {

struct ResourceHelper {
    static std::shared_ptr<Resource> GetResource(std::string_view name) { return std::make_shared<Resource>(name); }
};

struct ResourceHolder : ResourceHelper {
    // Holds none for the empty name.
    explicit ResourceHolder(std::string_view name) : resource(name.empty() ? nullptr : GetResource(name)) {}

    std::shared_ptr<Resource> resource;
};

struct ResourceArrayHolder : ResourceHelper {
    explicit ResourceArrayHolder(const std::vector<std::string>& names) {
        std::ranges::transform(names, std::back_inserter(resources), GetResource);
    }

    std::vector<std::shared_ptr<Resource>> resources;
};

struct ResourceDictionaryHolder : ResourceHelper {
    explicit ResourceDictionaryHolder(const OrderedMap<std::string, int>& counts) {
        for (const auto& [name, count] : counts)
            resources.Add(GetResource(name), count);
    }

    OrderedMap<std::shared_ptr<Resource>, int> resources;
};

} // namespace marnavo
