#pragma once
// Native helpers that reach the template's Java class KRJni. Without a Java side (no VM,
// or the method is missing) a helper calls nothing and a query gives false, 0 or "".
//
// Every helper also notes the Java method it asks for and the arguments in Java's order,
// so callers can check what they asked of Java on a desktop build. The analytics reports
// are noted the same way, under their operation names ("onMissionBegin" with the mission
// name, "onLevelEnd" with level and passed, "onEvent" with the name, "key=value" params
// and "flags=n").
#include <string>
#include <vector>

struct KRJavaCall {
    std::string method;             // the static method of KRJni, as "showMCAdStickee"
    std::vector<std::string> args;  // each argument as text, in the Java signature's order
    unsigned long long serial = 0;  // 1 for the first call of the process, then counting up
};

// Keeps the latest kMaxCalls calls, so a long run does not grow it without end.
class KRJavaCallLog {
public:
    static constexpr std::size_t kMaxCalls = 1024;
    static void record(const char* method, std::vector<std::string> args = {});
    static std::vector<KRJavaCall> calls();
    // The kept calls whose serial is above the given one.
    static std::vector<KRJavaCall> callsAfter(unsigned long long serial);
    static std::size_t count(const std::string& method);
    static void clear();
};

// Asks Java for its exit-confirmation dialog; nothing comes back.
void showExitConfirmDlgJNI();
