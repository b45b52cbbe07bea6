/*
 * Keeps builders in one map for the whole process, under kind and name. The constructor puts a
 * copy of the template there, and the lookups hand out pointers to these copies, which stay valid
 * because nothing is erased and std::map does not move its elements.
 */
#include "engine/scene/Template.h"

#include "base/Format.h"

#include <map>

namespace marnavo {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, Template>& registry() {
    // Built on the first call, so constants in other source files can register in whatever order
    // they are initialised.
    static std::map<Key, Template> templates;
    return templates;
}

} // namespace

Template::Template(std::string_view kind, std::string_view name, Builder build)
    : _kind(kind), _name(name), build(std::move(build)) {
    // All members are set by now, so the copy is complete. On a duplicate the first template
    // stays.
    if (!registry().emplace(Key(kind, name), *this).second)
        throw std::logic_error(Format("The template {0}/{1} is registered twice", kind, name));
}

void Template::Register(std::string_view kind, std::string_view name, Builder build) {
    const Template registered(kind, name, std::move(build));
}

const Template* Template::Find(std::string_view kind, std::string_view name) {
    const auto found = registry().find(Key(kind, name));
    return found == registry().end() ? nullptr : &found->second;
}

const Template& Template::Get(std::string_view kind, std::string_view name) {
    if (const Template* found = Find(kind, name))
        return *found;
    throw std::out_of_range(Format("There is no template {0}/{1}", kind, name));
}

std::vector<const Template*> Template::All() {
    std::vector<const Template*> all;
    for (const auto& [key, each] : registry())
        all.push_back(&each);
    return all;
}

} // namespace marnavo
