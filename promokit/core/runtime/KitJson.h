#pragma once
// The kit's one door to rapidjson. Every kit file includes rapidjson through this header only,
// so the library always lives in namespace tljson and its asserts never abort the process: a
// failed assert (a typed getter on a value of another type, a writer used out of order) throws
// tljson::AssertionError, a std::runtime_error, which the kit's readers already catch.
//
// Parse through tljson::parse, never Document::Parse directly: it parses without recursion
// and refuses documents nested deeper than kMaxDepth, so no later walk over a parsed document
// (writing it back, copying it) can exhaust the stack.

#include <cstddef>
#include <stdexcept>
#include <string>

#if defined(RAPIDJSON_RAPIDJSON_H_)
#error "rapidjson was included before promokit/core/runtime/KitJson.h; include it only through this header"
#endif

namespace tljson {

class AssertionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void assertionFailed(const char* expression);

}  // namespace tljson

#define RAPIDJSON_NAMESPACE tljson
#define RAPIDJSON_NAMESPACE_BEGIN namespace tljson {
#define RAPIDJSON_NAMESPACE_END }
#define RAPIDJSON_HAS_STDSTRING 1
#define RAPIDJSON_ASSERT(x) ((x) ? static_cast<void>(0) : ::tljson::assertionFailed(#x))

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tljson {

// Deeper than any document the kit exchanges, shallow enough that a recursive walk of a
// parsed document stays far from the limits of a worker thread's stack.
constexpr std::size_t kMaxDepth = 256;

struct ParseOutcome {
    bool ok = false;
    // The parser's message ("Invalid value.", "The document is empty.") or "Nesting too deep.";
    // empty on success.
    std::string message;
    // Byte offset of the fault in the text.
    std::size_t offset = 0;

    explicit operator bool() const { return ok; }
};

// Strict parse of the text up to its first zero byte (one value, nothing after it but white
// space); every number is read as its exact integer or the nearest double, so written
// doubles read back unchanged. On failure the document holds null. A null text is an empty
// one.
ParseOutcome parse(Document& document, const char* text);
ParseOutcome parse(Document& document, const std::string& text);

// The value as compact JSON text; the empty text when it cannot be written (a double that is
// not finite). Meant for parsed values, whose depth parse() bounds.
std::string toCompactText(const Value& value);

}  // namespace tljson
