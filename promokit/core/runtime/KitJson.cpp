/*
 * Parses JSON text into a document and writes values back as text. Parsing first scans the raw
 * text for nesting depth, then lets the library's iterative reader send events to a builder that
 * keeps finished values on its own stack. Closing an array or object folds its parts into one
 * value, so a good parse ends with a single value, which is swapped into the caller's document.
 */
#include "promokit/core/runtime/KitJson.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tljson {

void assertionFailed(const char* expression)
{
    throw AssertionError(std::string("JSON assertion failed: ") + expression);
}

namespace {

// Depth of the deepest array or object in the text, counted outside strings; exact for valid
// JSON (for broken text the parser reports the fault anyway). Stops once `limit` is passed.
std::size_t nestingDepth(const char* text, std::size_t limit, std::size_t& offset)
{
    // For [[1],{"a":"]"}] the depth goes 1, 2, 1, 2, 1, 0 and the result is 2; the bracket inside
    // the string is not counted.
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\') {
                // Skipping a character here would step over the closing zero byte and read past
                // the text.
                if (p[1] == '\0') {
                    break;
                }
                // Skips the escaped character, so that \" does not end the string.
                ++p;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                // With a limit of 256, the 257th open bracket stops the scan and its offset is
                // reported.
                if (deepest > limit) {
                    offset = static_cast<std::size_t>(p - text);
                    return deepest;
                }
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket must not wrap the unsigned depth below zero.
            --depth;
        }
    }
    return deepest;
}

// Correctly rounded and independent of the process's locale.
double toDouble(const char* text)
{
#if defined(__GLIBC__)
    // Plain strtod follows the process's locale: where the decimal separator is a comma, it would
    // read 1.5 as 1. The locale object is made once and kept.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, nullptr, cLocale);
#else
    return std::strtod(text, nullptr);
#endif
}

// Builds the document from the reader's events without recursion. Numbers arrive as their
// text and are converted here: rapidjson's own exact conversion reads out of bounds and hits
// undefined behaviour on some inputs, and its fast one can miss the nearest double.
class DomBuilder {
public:
    explicit DomBuilder(Document::AllocatorType& allocator) : allocator_(allocator) {}

    bool Null() { return push(Value()); }
    bool Bool(bool b) { return push(Value(b)); }
    bool Int(int i) { return push(Value(i)); }
    bool Uint(unsigned u) { return push(Value(u)); }
    bool Int64(int64_t i) { return push(Value(i)); }
    bool Uint64(uint64_t u) { return push(Value(u)); }
    bool Double(double d) { return push(Value(d)); }
    // The text is copied into the document's allocator, because the reader's buffer does not
    // outlive the parse.
    bool String(const char* text, SizeType length, bool) { return push(Value(text, length, allocator_)); }
    // Keys go on the same stack as values, which leaves an object's members as key, value, key,
    // value.
    bool Key(const char* text, SizeType length, bool copy) { return String(text, length, copy); }
    bool StartObject() { return true; }
    bool StartArray() { return true; }

    // The reader has checked the syntax; the text ends with a zero byte.
    bool RawNumber(const char* text, SizeType length, bool)
    {
        const char* end = text + length;
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            int64_t i = 0;
            // Signed is tried first, then unsigned: 9223372036854775808 is one too large for
            // int64_t and fits uint64_t, while 18446744073709551616 fits neither and becomes a
            // double.
            if (std::from_chars(text, end, i).ec == std::errc()) {
                return push(Value(i));
            }
            uint64_t u = 0;
            if (text[0] != '-' && std::from_chars(text, end, u).ec == std::errc()) {
                return push(Value(u));
            }
        }
        const double d = toDouble(text);
        // A number such as 1e999 overflows to infinity. Returning false stops the reader, and the
        // flag lets parse() name the real cause.
        if (std::isinf(d)) {
            tooBig_ = true;
            return false;
        }
        return push(Value(d));
    }

    bool EndObject(SizeType memberCount)
    {
        // Each member takes two slots: {"a":1,"b":2} leaves four values, so the base lies four
        // below the top.
        const std::size_t base = stack_.size() - 2 * static_cast<std::size_t>(memberCount);
        Value object(kObjectType);
        for (std::size_t i = base; i < stack_.size(); i += 2) {
            // AddMember moves both values out and does not look for duplicates, so a repeated key
            // stays as a second member.
            object.AddMember(stack_[i], stack_[i + 1], allocator_);
        }
        stack_.resize(base);
        return push(std::move(object));
    }

    bool EndArray(SizeType elementCount)
    {
        const std::size_t base = stack_.size() - elementCount;
        Value array(kArrayType);
        // The count is known, so the array is allocated once and never regrown.
        array.Reserve(elementCount, allocator_);
        for (std::size_t i = base; i < stack_.size(); ++i) {
            array.PushBack(stack_[i], allocator_);
        }
        stack_.resize(base);
        return push(std::move(array));
    }

    bool tooBig() const { return tooBig_; }
    Value& root() { return stack_.front(); }
    bool complete() const { return stack_.size() == 1; }

private:
    bool push(Value&& value)
    {
        stack_.push_back(std::move(value));
        return true;
    }

    Document::AllocatorType& allocator_;
    std::vector<Value> stack_;
    bool tooBig_ = false;
};

}  // namespace

ParseOutcome parse(Document& document, const char* text)
{
    ParseOutcome outcome;
    document.SetNull();
    if (text == nullptr) {
        text = "";
    }
    std::size_t offset = 0;
    // Runs before the builder exists, so text that is too deep builds no values at all.
    if (nestingDepth(text, kMaxDepth, offset) > kMaxDepth) {
        outcome.message = "Nesting too deep.";
        outcome.offset = offset;
        return outcome;
    }
    DomBuilder builder(document.GetAllocator());
    Reader reader;
    StringStream stream(text);
    const ParseResult result = reader.Parse<kParseIterativeFlag | kParseNumbersAsStringsFlag>(stream, builder);
    // The second test guards root(), which needs a value on the stack.
    if (result.IsError() || !builder.complete()) {
        // When a handler stops the parse, the reader only reports that it was terminated, so the
        // overflow is given its own message.
        outcome.message = GetParseError_En(builder.tooBig() ? kParseErrorNumberTooBig : result.Code());
        outcome.offset = result.Offset();
        return outcome;
    }
    // The cast selects the value's Swap, which exchanges contents but not allocators; the builder
    // already used this document's allocator, so the tree stays valid.
    static_cast<Value&>(document).Swap(builder.root());
    outcome.ok = true;
    return outcome;
}

ParseOutcome parse(Document& document, const std::string& text)
{
    return parse(document, text.c_str());
}

std::string toCompactText(const Value& value)
{
    StringBuffer buffer;
    Writer<StringBuffer> writer(buffer);
    if (!value.Accept(writer)) {
        // Whatever was written before the failure is dropped, so no partial JSON gets out.
        return std::string();
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace tljson
