#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// A builder that can be asked for by kind and name. A constant beside the class that it carries registers it:
//
//     const Template simpleConfirm("popups", "simpleConfirm_Popup", BuildSimpleConfirm);
class Template {
public:
    Template(std::string_view kind, std::string_view name, Builder build);

    // For a family that is one builder and a table.
    static void Register(std::string_view kind, std::string_view name, Builder build);

    // Null when there is none.
    static const Template* Find(std::string_view kind, std::string_view name);
    // Throws when there is none.
    static const Template& Get(std::string_view kind, std::string_view name);
    // Sorted by kind and name.
    static std::vector<const Template*> All();

    const std::string& kind() const { return _kind; }
    const std::string& name() const { return _name; }

    // A new child of `parent`, named after the template. Under an active parent its OnCreated and OnEnabled hooks
    // have run on return.
    Node& Instantiate(Node& parent) const { return parent.AddChild(_name, build); }

    // The same, giving the component on the new node. Throws when the template carries none.
    template <class T>
    T& Instantiate(Node& parent) const {
        return *Instantiate(parent).Get<T>();
    }

private:
    std::string _kind;
    std::string _name;
    Builder build;
};

} // namespace marnavo
