#include "template/jni/KRJni.h"

#include <deque>
#include <mutex>

namespace {
std::mutex g_mutex;
unsigned long long g_serial = 0;
std::deque<KRJavaCall>& log()
{
    static std::deque<KRJavaCall> calls;
    return calls;
}
}  // namespace

void KRJavaCallLog::record(const char* method, std::vector<std::string> args)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    log().push_back(KRJavaCall{method, std::move(args), ++g_serial});
    if (log().size() > kMaxCalls) {
        log().pop_front();
    }
}

std::vector<KRJavaCall> KRJavaCallLog::callsAfter(unsigned long long serial)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<KRJavaCall> out;
    for (const KRJavaCall& call : log()) {
        if (call.serial > serial) {
            out.push_back(call);
        }
    }
    return out;
}

std::vector<KRJavaCall> KRJavaCallLog::calls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::vector<KRJavaCall>(log().begin(), log().end());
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
