#include "promokit/requests/EntityTag.h"

#include <cctype>

namespace tolvane {
namespace {

bool matchesAt(const std::string& text, std::size_t at, const char* lowerNeedle)
{
    for (std::size_t i = 0; lowerNeedle[i] != '\0'; ++i) {
        if (at + i >= text.size()) return false;
        unsigned char c = static_cast<unsigned char>(text[at + i]);
        if (std::tolower(c) != lowerNeedle[i]) return false;
    }
    return true;
}

}  // namespace

std::string entityTagOfHeaders(const std::string& headers)
{
    static const char kNeedle[] = "etag: \"";
    const std::size_t needleSize = sizeof(kNeedle) - 1;
    for (std::size_t at = 0; at + needleSize <= headers.size(); ++at) {
        if (!matchesAt(headers, at, kNeedle)) continue;
        std::size_t open = at + needleSize - 1;
        std::size_t close = headers.find('"', open + 1);
        if (close == std::string::npos || close == open + 1) return std::string();
        std::string tag = headers.substr(open + 1, close - open - 1);
        // A value running past its line would put a line break into the next request's headers.
        if (tag.find_first_of("\r\n") != std::string::npos) return std::string();
        return tag;
    }
    return std::string();
}

std::string ifNoneMatchLine(const std::string& tag)
{
    return "If-None-Match: \"" + tag + "\"";
}

}  // namespace tolvane
