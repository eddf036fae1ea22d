#include "promokit/core/KitJson.h"

namespace tljson {

void assertionFailed(const char* expression)
{
    throw AssertionError(std::string("JSON assertion failed: ") + expression);
}

namespace {

// Depth of the deepest array or object in the text, counted outside strings. For valid JSON
// this is exact; for broken text the parser reports the fault anyway. Stops early once
// `limit` is passed.
std::size_t nestingDepth(const char* text, std::size_t limit, std::size_t& offset)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\') {
                if (p[1] == '\0') {
                    break;
                }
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
                if (deepest > limit) {
                    offset = static_cast<std::size_t>(p - text);
                    return deepest;
                }
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

ParseOutcome parse(Document& document, const char* text)
{
    ParseOutcome outcome;
    if (text == nullptr) {
        text = "";
    }
    std::size_t offset = 0;
    if (nestingDepth(text, kMaxDepth, offset) > kMaxDepth) {
        document.SetNull();
        outcome.message = "Nesting too deep.";
        outcome.offset = offset;
        return outcome;
    }
    document.Parse<kParseIterativeFlag | kParseFullPrecisionFlag>(text);
    if (document.HasParseError()) {
        outcome.message = GetParseError_En(document.GetParseError());
        outcome.offset = document.GetErrorOffset();
        document.SetNull();
        return outcome;
    }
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
        return std::string();
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace tljson
