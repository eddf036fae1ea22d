#pragma once
// Typed reads out of a parsed JSON document by JSON Pointer path (RFC 6901). Every reader of
// the wire model goes through these, and relies on their error texts:
//   Deserialize Error: "/apps" is not found
//   Deserialize Error: "/apps" value is not string   (... boolean, int, double)
// Stateless; any thread.

#include <string>

#include "promokit/core/runtime/KitJson.h"

namespace tolvane {

class JsonUtil {
public:
    // Whether the path resolves to a value. Never throws.
    static bool contains(const std::string& path, const tljson::Value& document);
    // The value at the path, or null when the path does not resolve (or is not a pointer).
    // Never throws.
    static const tljson::Value* find(const std::string& path, const tljson::Value& document);

    // These throw std::runtime_error with the texts above.
    // The string's text up to its first zero character.
    static std::string stringValue(const std::string& path, const tljson::Value& document);
    static bool booleanValue(const std::string& path, const tljson::Value& document);
    // A number held as a signed 32-bit integer (3.0 is not one).
    static int intValue(const std::string& path, const tljson::Value& document);
    // A number held as floating point, or one held as a signed 32-bit integer.
    static double doubleValue(const std::string& path, const tljson::Value& document);
};

}  // namespace tolvane
