#pragma once

#include <vector>

namespace marnavo {

// Lists every T that exists, in no particular order. T derives from it.
template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    // `visit` must not create or destroy a T.
    template <class Visit>
    static void ForEach(Visit visit) {
        for (Roster* member : _members)
            visit(static_cast<T&>(*member));
    }

protected:
    Roster() : _index(_members.size()) { _members.push_back(this); }

    ~Roster() {
        _members[_index] = _members.back();
        _members[_index]->_index = _index;
        _members.pop_back();
    }

private:
    [[clang::no_destroy]] static inline std::vector<Roster*> _members;
    std::size_t _index;
};

} // namespace marnavo
