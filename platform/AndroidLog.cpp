#include "platform/AndroidLog.h"
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {
struct State {
    std::mutex mu;
    std::vector<LogEntry> entries;
    bool echo = true;
};
State& state()
{
    static State s;
    return s;
}
char letter(int p)
{
    switch (p) {
        case LOG_VERBOSE: return 'V';
        case LOG_DEBUG: return 'D';
        case LOG_INFO: return 'I';
        case LOG_WARN: return 'W';
        case LOG_ERROR: return 'E';
        case LOG_FATAL: return 'F';
        default: return '?';
    }
}
}  // namespace

int androidLogWrite(int priority, const char* tag, const std::string& text)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mu);
    s.entries.push_back({priority, tag ? tag : "", text});
    if (s.echo) std::fprintf(stderr, "%c/%s: %s\n", letter(priority), tag ? tag : "", text.c_str());
    return static_cast<int>(text.size());
}

int androidLog(int priority, const char* tag, const char* format, ...)
{
    char buf[4096];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return androidLogWrite(priority, tag, buf);
}

std::vector<LogEntry> capturedAndroidLog()
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.entries;
}

void clearAndroidLog()
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mu);
    s.entries.clear();
}

bool androidLogContains(const std::string& tag, const std::string& fragment)
{
    for (auto& e : capturedAndroidLog())
        if ((tag.empty() || e.tag == tag) && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void setAndroidLogEcho(bool on)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mu);
    s.echo = on;
}

}  // namespace platform
