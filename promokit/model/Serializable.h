#pragma once
#include <string>

namespace tolvane {

// Base of every item, reply and record that reads or writes JSON text.
class Serializable {
public:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable& operator=(const Serializable&) = default;
    // Virtual so that a record held through a base pointer is still destroyed as itself.
    virtual ~Serializable() = default;

    // One compact JSON text, or the empty text (nothing to write, or a reported failure).
    virtual std::string serialize() const { return std::string(); }
    // Fills the record from one JSON text; true when the record is usable.
    virtual bool deserialize(const std::string& /*text*/) { return true; }
};

}  // namespace tolvane
