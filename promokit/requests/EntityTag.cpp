#include "promokit/requests/EntityTag.h"

#include "promokit/core/runtime/StringUtil.h"

namespace tolvane {

std::string entityTagOfHeaders(const std::string& headers)
{
    static const char kNeedle[] = "etag: \"";
    const std::size_t needleSize = sizeof(kNeedle) - 1;
    for (std::size_t at = 0; at + needleSize <= headers.size(); ++at) {
        if (!StringUtil::matchesLowerAt(headers, at, kNeedle)) continue;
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
