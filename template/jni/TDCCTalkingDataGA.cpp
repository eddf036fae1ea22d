#include "template/jni/TDCCTalkingDataGA.h"

#include "template/jni/KRJni.h"
#include "template/jni/KRJniCall.h"

namespace {

krjni::Method method(const char* cls, const char* name, const char* signature)
{
    krjni::Method m{name, signature};
    m.className = cls;
    m.logged = false;
    return m;
}

const char* const kGA = "standin/TDCCTalkingDataGA";
const char* const kAccount = "standin/TDCCAccount";
const char* const kMission = "standin/TDCCMission";
const char* const kItem = "standin/TDCCItem";

std::string text(const char* s)
{
    return s != nullptr ? s : "";
}

}  // namespace

void TDCCTalkingDataGA::onStart(const char* appId, const char* channel)
{
    KRJavaCallLog::record("TDonStart", {text(appId), text(channel)});
    krjni::callVoid(method(kGA, "onStart", "(" KR_STR KR_STR ")V"), appId, channel);
}

void TDCCTalkingDataGA::onEvent(const char* name, const std::map<std::string, std::string>& params)
{
    // Java takes the parameters as one "key=value" line each, joined by newlines.
    std::string joined;
    for (const auto& p : params) {
        if (!joined.empty()) joined += '\n';
        joined += p.first + "=" + p.second;
    }
    krjni::callVoid(method(kGA, "onEvent", "(" KR_STR KR_STR ")V"), name, joined.c_str());
}

TDCCAccount* TDCCAccount::setAccount(const char* accountId)
{
    static TDCCAccount account;
    KRJavaCallLog::record("TDsetAccount", {text(accountId)});
    return krjni::callBool(method(kAccount, "setAccount", "(" KR_STR ")Z"), accountId) ? &account : nullptr;
}

void TDCCAccount::setLevel(int level)
{
    KRJavaCallLog::record("TDsetLevel", {std::to_string(level)});
    krjni::callVoid(method(kAccount, "setLevel", "(I)V"), level);
}

void TDCCAccount::setGameServer(const char* server)
{
    KRJavaCallLog::record("TDsetGameServer", {text(server)});
    krjni::callVoid(method(kAccount, "setGameServer", "(" KR_STR ")V"), server);
}

void TDCCMission::onBegin(const char* name)
{
    KRJavaCallLog::record("onMissionBegin", {text(name)});
    krjni::callVoid(method(kMission, "onBegin", "(" KR_STR ")V"), name);
}

void TDCCMission::onCompleted(const char* name)
{
    KRJavaCallLog::record("onMissionCompleted", {text(name)});
    krjni::callVoid(method(kMission, "onCompleted", "(" KR_STR ")V"), name);
}

void TDCCMission::onFailed(const char* name, const char* reason)
{
    KRJavaCallLog::record("onMissionFailed", {text(name), text(reason)});
    krjni::callVoid(method(kMission, "onFailed", "(" KR_STR KR_STR ")V"), name, reason);
}

void TDCCItem::onUse(const char* item, int count)
{
    KRJavaCallLog::record("onItemUse", {text(item), std::to_string(count)});
    krjni::callVoid(method(kItem, "onUse", "(" KR_STR "I)V"), item, count);
}
