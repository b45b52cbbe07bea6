/*
 * Keeps the entries in a vector in order of insertion and, once there are more than a few, a hash
 * table of positions beside it. Lookups go through IndexOf, which scans the vector while the table
 * is empty and probes the table otherwise. Append and erase must keep the two in step, since the
 * table stores indices into the vector. Lookups of string keys take a string_view, so they need no
 * temporary string.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marnavo {

// A hash map that iterates in the order of insertion. As with a vector, inserting or erasing invalidates
// references and iterators.
template <class Key, class Value>
class OrderedMap {
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: a = 1, b = 2, a = 3 iterates
    // as a = 3, b = 2.
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial)
            Set(key, value);
    }

    // The key is writable through the iterator but must not be changed: the table would still file
    // the entry under its old hash.
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    value_type& front() { return entries.front(); }
    const value_type& front() const { return entries.front(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const Lookup& key) const { return IndexOf(key) != size(); }
    // IndexOf returns size() for a missing key, which makes this end().
    iterator find(const Lookup& key) { return begin() + IndexOf(key); }
    const_iterator find(const Lookup& key) const { return begin() + IndexOf(key); }

    // Null when the key is missing.
    Value* Find(const Lookup& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Lookup& key) const {
        const std::size_t index = IndexOf(key);
        return index == size() ? nullptr : &entries[index].second;
    }

    // Returns a copy, so the result stays valid when the map changes.
    Value GetOr(const Lookup& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& at(const Lookup& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Lookup& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the map");
    }

    // Reading a missing key inserts a default value, which can move the other entries. Use Find or
    // GetOr to look without inserting.
    Value& operator[](const Lookup& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    // A key that is already there keeps its place.
    void Set(const Lookup& key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            Append(key, std::move(value));
    }

    // Throws when the key is already there.
    void Add(const Lookup& key, Value value) {
        if (contains(key))
            throw std::invalid_argument("An item with the same key has already been added");
        Append(key, std::move(value));
    }

    bool erase(const Lookup& key) {
        const std::size_t index = IndexOf(key);
        if (index == size())
            return false;
        entries.erase(begin() + index);
        // Every entry behind the erased one has moved down by one, so all stored indices are
        // rebuilt. Erasing therefore takes time proportional to the size.
        Reindex();
        return true;
    }

    void clear() {
        entries.clear();
        // Indices left behind would point at entries that no longer exist.
        buckets.clear();
    }

    // The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // Up to this size a scan beats hashing, and most maps never get larger.
    static constexpr std::size_t scanLimit = 8;

    std::size_t FirstBucket(const Lookup& key) const {
        // A standard hash may return an integer unchanged; the multiplication and shift let more
        // of its bits affect the bucket. The mask works as a remainder because the table's size is
        // a power of two.
        return (std::hash<Lookup>()(key) * 0x9E3779B97F4A7C15u >> 32) & (buckets.size() - 1);
    }
    std::size_t NextBucket(std::size_t bucket) const { return (bucket + 1) & (buckets.size() - 1); }

    // size() when the key is missing.
    std::size_t IndexOf(const Lookup& key) const {
        if (buckets.empty()) {
            std::size_t index = 0;
            while (index < size() && !(entries[index].first == key))
                ++index;
            return index;
        }
        // Probes onward from the key's bucket until a free one proves it missing. The loop ends
        // because the table is at most half full.
        for (std::size_t bucket = FirstBucket(key); buckets[bucket] != 0; bucket = NextBucket(bucket))
            if (entries[buckets[bucket] - 1].first == key)
                return buckets[bucket] - 1;
        return size();
    }

    Value& Append(const Lookup& key, Value value) {
        // The entry goes in first, as both ways of indexing read its key from the vector.
        entries.emplace_back(Key(key), std::move(value));
        // Keeps the table at most half full. It is also true for each insertion while there is no
        // table, which is how the ninth entry creates one.
        if (size() * 2 > buckets.size())
            Reindex();
        else
            Index(size() - 1);
        return entries.back().second;
    }

    void Index(std::size_t index) {
        std::size_t bucket = FirstBucket(entries[index].first);
        while (buckets[bucket] != 0)
            bucket = NextBucket(bucket);
        buckets[bucket] = static_cast<std::uint32_t>(index + 1);
    }

    void Reindex() {
        // Nine entries get bit_ceil(27) = 32 buckets, which last up to 16; the seventeenth needs
        // bit_ceil(51) = 64. Shrinking to eight drops the table and returns to scanning.
        buckets.assign(size() > scanLimit ? std::bit_ceil(size() * 3) : 0, 0);
        for (std::size_t index = 0; index < size() && !buckets.empty(); ++index)
            Index(index);
    }

    std::vector<value_type> entries;
    std::vector<std::uint32_t> buckets; // an entry's index plus 1; 0 is free
};

using StringMap = OrderedMap<std::string, std::string>;

} // namespace marnavo
