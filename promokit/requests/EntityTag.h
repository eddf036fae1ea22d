#pragma once
#include <string>

namespace tolvane {

// The strong entity tag of a reply, without its quotation marks, from the reply's header
// bytes: the first "ETag: " (the name in any letter case) directly followed by a quoted,
// non-empty value. A weak tag (W/"..."), an unquoted or empty one gives the empty text.
std::string entityTagOfHeaders(const std::string& headers);

// The one header line that asks the server to answer 304 while the tag still matches.
std::string ifNoneMatchLine(const std::string& tag);

}  // namespace tolvane
