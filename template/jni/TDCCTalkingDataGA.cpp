#include "template/jni/TDCCTalkingDataGA.h"

#include "template/jni/KRJni.h"
#include "template/jni/KRJniCall.h"

namespace {

const char* const kGA = "standin/TDCCTalkingDataGA";
const char* const kAccount = "standin/TDCCAccount";
const char* const kMission = "standin/TDCCMission";
const char* const kItem = "standin/TDCCItem";

krjni::Method javaMethod(const char* cls, const char* name, const char* signature)
{
    krjni::Method m{name, signature};
    m.className = cls;
    m.logged = false;
    return m;
}

const krjni::Method kStart = javaMethod(kGA, "onStart", "(" KR_STR KR_STR ")V");
const krjni::Method kEvent = javaMethod(kGA, "onEvent", "(" KR_STR KR_STR ")V");
const krjni::Method kSetAccount = javaMethod(kAccount, "setAccount", "(" KR_STR ")Z");
const krjni::Method kSetLevel = javaMethod(kAccount, "setLevel", "(I)V");
const krjni::Method kSetGameServer = javaMethod(kAccount, "setGameServer", "(" KR_STR ")V");
const krjni::Method kBegin = javaMethod(kMission, "onBegin", "(" KR_STR ")V");
const krjni::Method kCompleted = javaMethod(kMission, "onCompleted", "(" KR_STR ")V");
const krjni::Method kFailed = javaMethod(kMission, "onFailed", "(" KR_STR KR_STR ")V");
const krjni::Method kUse = javaMethod(kItem, "onUse", "(" KR_STR "I)V");

std::string text(const char* s)
{
    return s != nullptr ? s : "";
}

}  // namespace

void TDCCTalkingDataGA::onStart(const char* appId, const char* channel)
{
    KRJavaCallLog::record("TDonStart", {text(appId), text(channel)});
    krjni::callVoid(kStart, appId, channel);
}

void TDCCTalkingDataGA::onEvent(const char* name, const std::map<std::string, std::string>& params)
{
    // Java takes the parameters as one "key=value" line each, joined by newlines.
    std::string joined;
    for (const auto& p : params) {
        if (!joined.empty()) joined += '\n';
        joined += p.first + "=" + p.second;
    }
    krjni::callVoid(kEvent, name, joined.c_str());
}

TDCCAccount* TDCCAccount::setAccount(const char* accountId)
{
    static TDCCAccount account;
    KRJavaCallLog::record("TDsetAccount", {text(accountId)});
    return krjni::callBool(kSetAccount, accountId) ? &account : nullptr;
}

void TDCCAccount::setLevel(int level)
{
    KRJavaCallLog::record("TDsetLevel", {std::to_string(level)});
    krjni::callVoid(kSetLevel, level);
}

void TDCCAccount::setGameServer(const char* server)
{
    KRJavaCallLog::record("TDsetGameServer", {text(server)});
    krjni::callVoid(kSetGameServer, server);
}

void TDCCMission::onBegin(const char* name)
{
    KRJavaCallLog::record("onMissionBegin", {text(name)});
    krjni::callVoid(kBegin, name);
}

void TDCCMission::onCompleted(const char* name)
{
    KRJavaCallLog::record("onMissionCompleted", {text(name)});
    krjni::callVoid(kCompleted, name);
}

void TDCCMission::onFailed(const char* name, const char* reason)
{
    KRJavaCallLog::record("onMissionFailed", {text(name), text(reason)});
    krjni::callVoid(kFailed, name, reason);
}

void TDCCItem::onUse(const char* item, int count)
{
    KRJavaCallLog::record("onItemUse", {text(item), std::to_string(count)});
    krjni::callVoid(kUse, item, count);
}

const std::vector<krjni::Method>& TDCCTalkingDataGA::javaMethods()
{
    static const std::vector<krjni::Method> all{kStart, kEvent,     kSetAccount, kSetLevel, kSetGameServer,
                                                kBegin, kCompleted, kFailed,     kUse};
    return all;
}
