// Android-style log: priority + tag + printf-like text; captured in memory, echoed to stderr.
#pragma once
#include <string>
#include <vector>

namespace platform {

enum LogPriority {
    LOG_UNKNOWN = 0,
    LOG_DEFAULT = 1,
    LOG_VERBOSE = 2,
    LOG_DEBUG = 3,
    LOG_INFO = 4,
    LOG_WARN = 5,
    LOG_ERROR = 6,
    LOG_FATAL = 7
};

// Thread-safe. The format must be a literal.
int androidLog(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
int androidLogWrite(int priority, const char* tag, const std::string& text);

struct LogEntry {
    int priority;
    std::string tag;
    std::string text;
};
std::vector<LogEntry> capturedAndroidLog();
void clearAndroidLog();
bool androidLogContains(const std::string& tag, const std::string& fragment);
void setAndroidLogEcho(bool on);

}  // namespace platform
