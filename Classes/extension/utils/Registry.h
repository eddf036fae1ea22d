#pragma once
// A table of things registered under a key by the things themselves (a level under its level
// id, a game under its catalogue id), read by a framework that cannot name them. Registering
// a key again replaces its entry.
#include <map>
#include <utility>
#include <vector>

namespace qv {

template <class Key, class Value>
class Registry {
public:
    void add(const Key& key, Value value) { entries[key] = std::move(value); }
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

private:
    std::map<Key, Value> entries;
};

}  // namespace qv
