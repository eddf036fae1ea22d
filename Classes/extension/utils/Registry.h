#pragma once
// A table of things registered under a key by the things themselves (a level under its level
// id, a game under its catalogue id), read by a framework that cannot name them. They register
// while the program loads (a static in their own file), so whatever links a static library of
// them links it whole, as the product, the host and the game's tests do. A second entry for a
// key is refused and the first stays.
#include <map>
#include <utility>
#include <vector>

namespace qv {

template <class Key, class Value>
class Registry {
public:
    // False when the key already has an entry (that one stays).
    bool add(const Key& key, Value value) { return entries.emplace(key, std::move(value)).second; }
    // The entry of the key, or null.
    const Value* find(const Key& key) const
    {
        auto it = entries.find(key);
        return it != entries.end() ? &it->second : nullptr;
    }
    // Every key, in order.
    std::vector<Key> keys() const
    {
        std::vector<Key> all;
        for (const auto& entry : entries) all.push_back(entry.first);
        return all;
    }

    const std::map<Key, Value>& all() const { return entries; }

private:
    std::map<Key, Value> entries;
};

}  // namespace qv
