// Reading of every JSON file the engine loads (settings, layouts, timelines, sprite sheets,
// particles, skeletons): iterative, and nesting deeper than kMaxJsonDepth is refused, so a
// hostile or damaged file cannot overflow the stack.
#pragma once
#include <rapidjson/document.h>
#include <string>

namespace eng {

constexpr unsigned kMaxJsonDepth = 256;

// Fills doc from text. False (doc null, *error a short reason) for invalid JSON or nesting
// deeper than kMaxJsonDepth.
bool parseJson(rapidjson::Document& doc, const std::string& text, std::string* error = nullptr);

}  // namespace eng
