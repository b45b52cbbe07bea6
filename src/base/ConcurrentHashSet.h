#pragma once

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace marnavo {

// A set that several threads may use at once. Each operation is one locked step.
template <class T>
class ConcurrentHashSet {
public:
    bool Add(const T& item) {
        const std::unique_lock writing(_lock);
        return _hashSet.insert(item).second;
    }

    bool Remove(const T& item) {
        const std::unique_lock writing(_lock);
        return _hashSet.erase(item) > 0;
    }

    void Clear() {
        const std::unique_lock writing(_lock);
        _hashSet.clear();
    }

    bool Contains(const T& item) const {
        const std::shared_lock reading(_lock);
        return _hashSet.contains(item);
    }

    int Count() const {
        const std::shared_lock reading(_lock);
        return static_cast<int>(_hashSet.size());
    }

private:
    mutable std::shared_mutex _lock;
    std::unordered_set<T> _hashSet;
};

} // namespace marnavo
