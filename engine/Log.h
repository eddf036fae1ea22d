// Engine log: printf-like, captured in memory for tests and echoed to stderr.
#pragma once
#include <string>
#include <vector>

namespace eng {

// The format must be a literal; pass user text as an argument ("%s") or use logText.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& line);

// Log tag and level used for assertion lines ("%s function:%s line:%d") on the Android log.
extern const char* const kAssertLogTag;

// Capture API: every engine log line since the last clear, in order.
std::vector<std::string> capturedLog();
void clearCapturedLog();
bool logContains(const std::string& fragment);
// Echo to stderr (on by default; tests and the host may silence it).
void setLogEcho(bool on);

}  // namespace eng
