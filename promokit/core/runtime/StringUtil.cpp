/*
 * Builds new strings from C text, leaving the input untouched, and offers one in-place comparison.
 * Letter and space tests compare with ASCII values directly, so they do not depend on the locale,
 * and the bytes of UTF-8 sequences pass through unchanged. The functions share no state.
 */
#include "promokit/core/runtime/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace tolvane {

namespace {

constexpr std::size_t kFormatBufferSize = 102400;

bool isAsciiSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string StringUtil::format(const char* format, ...)
{
    if (format == nullptr) {
        return std::string();
    }
    // Kept on the heap since a buffer of this size could exhaust a small thread stack; nothrow
    // makes a failed allocation of it end in the empty text.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFormatBufferSize]);
    if (!buffer) {
        return std::string();
    }
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer.get(), kFormatBufferSize, format, args);
    va_end(args);
    if (written < 0) {
        return std::string();
    }
    // For a cut text, written is the length the whole result would have had, so the copy relies on
    // the terminator instead.
    return std::string(buffer.get());
}

std::string StringUtil::tolower(const char* text)
{
    std::string out = text != nullptr ? text : "";
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string StringUtil::toupper(const char* text)
{
    std::string out = text != nullptr ? text : "";
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string StringUtil::trimAll(const char* text)
{
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        if (!isAsciiSpace(static_cast<unsigned char>(*p))) {
            out.push_back(*p);
        }
    }
    return out;
}

void StringUtil::split(const char* text, const char* delimiters, std::vector<std::string>& pieces)
{
    if (text == nullptr || delimiters == nullptr) {
        return;
    }
    const char* p = text;
    while (*p != '\0') {
        p += std::strspn(p, delimiters);
        if (*p == '\0') {
            // Trailing delimiters end here. "a,,b," split at "," gives "a" and "b", with no empty
            // piece between the commas or at the end.
            break;
        }
        const std::size_t length = std::strcspn(p, delimiters);
        pieces.emplace_back(p, length);
        p += length;
    }
}

bool StringUtil::matchesLowerAt(const std::string& text, std::size_t at, const char* lower)
{
    for (std::size_t i = 0; lower[i] != '\0'; ++i) {
        // Tested for every character, so a text that ends inside the pattern fails without being
        // read past its end. An empty pattern matches at any position.
        if (at + i >= text.size()) {
            return false;
        }
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != lower[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace tolvane
