#pragma once

#include "base/Ref.h"

namespace marnavo {

// Gives an Object class its `instance()`: the oldest one that lives, or an empty Ref.
//
//     class PopupManager : public QovrelObject, public Singleton<PopupManager>
template <class T>
class Singleton {
public:
    static Ref<T> instance() {
        for (Singleton* candidate : candidates)
            if (T* object = static_cast<T*>(candidate); object->alive())
                return object;
        return nullptr;
    }

protected:
    Singleton() { candidates.push_back(this); }
    ~Singleton() { std::erase(candidates, this); }

private:
    [[clang::no_destroy]] static inline std::vector<Singleton*> candidates;
};

} // namespace marnavo
