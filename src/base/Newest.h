#pragma once

#include <stdexcept>
#include <vector>

namespace marnavo {

// Gives a service that is no Object its `instance()`: the newest one that lives. Destroying it makes the one before
// serve again, so a test may put its own in front of the game's.
//
//     class Platform : public Newest<Platform>
template <class T>
class Newest {
public:
    Newest(const Newest&) = delete;
    Newest& operator=(const Newest&) = delete;

protected:
    Newest() { made.push_back(this); }
    ~Newest() { std::erase(made, this); }

    // Throws `none` when no T lives.
    static T& newest(const char* none) {
        if (made.empty())
            throw std::logic_error(none);
        return static_cast<T&>(*made.back());
    }

private:
    [[clang::no_destroy]] static inline std::vector<Newest*> made;
};

} // namespace marnavo
