/*
 * Keeps a mutex-guarded list, in order of arrival, of the calls meant for Java. The exit-dialog
 * helper adds its name to that list and does nothing else, so callers can check afterwards what
 * was asked for and how often.
 */
#include "template/KRJni.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<KRJavaCall>& log()
{
    static std::vector<KRJavaCall> calls;
    return calls;
}
}  // namespace

void KRJavaCallLog::record(const char* method, std::vector<std::string> args)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    log().push_back(KRJavaCall{method, std::move(args)});
}

std::vector<KRJavaCall> KRJavaCallLog::calls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return log();
}

std::size_t KRJavaCallLog::count(const std::string& method)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::size_t n = 0;
    for (const KRJavaCall& call : log()) {
        n += call.method == method ? 1 : 0;
    }
    return n;
}

void KRJavaCallLog::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    log().clear();
}

void showExitConfirmDlgJNI()
{
    KRJavaCallLog::record("showExitConfirmDlg");
}
