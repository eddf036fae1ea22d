#pragma once
// Small text helpers shared by the kit. Stateless; any thread.

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

class StringUtil {
public:
    // printf-style formatting into a 102400-byte buffer: a longer result is cut to 102399
    // characters. The empty text when the buffer cannot be had or the format is null.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Copies with the ASCII letters changed; other bytes (UTF-8 included) stay. Null gives "".
    static std::string tolower(const char* text);
    static std::string toupper(const char* text);

    // A copy without the six ASCII white-space characters, wherever they stand. Null gives "".
    static std::string trimAll(const char* text);

    // Appends to `pieces` (without clearing it) every non-empty run of characters that holds
    // none of the delimiter characters, in order. Null text or delimiters append nothing.
    static void split(const char* text, const char* delimiters, std::vector<std::string>& pieces);

    // Whether `lower` (lower-case ASCII) stands in `text` from `at` on, the text's ASCII letters
    // in either case.
    static bool matchesLowerAt(const std::string& text, std::size_t at, const char* lower);
};

}  // namespace tolvane
