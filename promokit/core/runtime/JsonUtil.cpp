/*
 * Reads typed values out of a parsed JSON tree in two layers. The lookup layer turns the path into
 * a pointer and yields null for a path that does not parse or does not resolve. The typed getters
 * go through a helper that turns that null into an exception, then check the type before they
 * read. A missing value and one of the wrong type thus fail with different texts that share a
 * prefix.
 */
#include "promokit/core/runtime/JsonUtil.h"

#include <stdexcept>

namespace tolvane {

namespace {

[[noreturn]] void fail(const std::string& path, const char* suffix)
{
    throw std::runtime_error("Deserialize Error: \"" + path + "\"" + suffix);
}

const tljson::Value& require(const std::string& path, const tljson::Value& document)
{
    const tljson::Value* value = JsonUtil::find(path, document);
    if (value == nullptr) {
        fail(path, " is not found");
    }
    return *value;
}

}  // namespace

const tljson::Value* JsonUtil::find(const std::string& path, const tljson::Value& document)
{
    const tljson::Pointer pointer(path.c_str(), path.size());
    // The check must precede Get, which asserts on an invalid pointer, and in this kit an assert
    // throws. A path such as "apps", with no leading slash, ends here and is reported as not
    // found.
    if (!pointer.IsValid()) {
        return nullptr;
    }
    return pointer.Get(document);
}

bool JsonUtil::contains(const std::string& path, const tljson::Value& document)
{
    // A member whose value is JSON null still counts as present.
    return find(path, document) != nullptr;
}

std::string JsonUtil::stringValue(const std::string& path, const tljson::Value& document)
{
    const tljson::Value& value = require(path, document);
    // Without this test GetString would fail with the library's assertion text instead of the
    // kit's own.
    if (!value.IsString()) {
        fail(path, " value is not string");
    }
    return std::string(value.GetString());
}

bool JsonUtil::booleanValue(const std::string& path, const tljson::Value& document)
{
    const tljson::Value& value = require(path, document);
    if (!value.IsBool()) {
        fail(path, " value is not boolean");
    }
    return value.GetBool();
}

int JsonUtil::intValue(const std::string& path, const tljson::Value& document)
{
    const tljson::Value& value = require(path, document);
    if (!value.IsInt()) {
        fail(path, " value is not int");
    }
    return value.GetInt();
}

double JsonUtil::doubleValue(const std::string& path, const tljson::Value& document)
{
    const tljson::Value& value = require(path, document);
    if (value.IsDouble()) {
        return value.GetDouble();
    }
    // Whole numbers are not held as doubles, so 3 arrives here and becomes 3.0, while 3000000000
    // does not fit 32 bits and is refused below.
    if (value.IsInt()) {
        return static_cast<double>(value.GetInt());
    }
    fail(path, " value is not double");
}

}  // namespace tolvane
