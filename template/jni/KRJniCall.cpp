#include "template/jni/KRJniCall.h"

#include "engine/JniHelper.h"
#include "promokit/core/runtime/JniHelper.h"

namespace krjni {

#define KRJNI_DEFINE(helper, name, signature) const Method helper{name, signature};
KRJNI_STATIC_METHODS(KRJNI_DEFINE)
#undef KRJNI_DEFINE

const std::vector<Method>& methods()
{
#define KRJNI_LIST(helper, name, signature) helper,
    static const std::vector<Method> all{KRJNI_STATIC_METHODS(KRJNI_LIST)};
#undef KRJNI_LIST
    return all;
}

std::string logText(const char* s)
{
    return s != nullptr ? s : "";
}

std::string logText(float f)
{
    std::string text = std::to_string(f);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

Call::Call(const Method& method, std::vector<std::string> logged)
{
    if (method.logged) KRJavaCallLog::record(method.name, std::move(logged));
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, method.className, method.name, method.signature)) {
        return;
    }
    env_ = info.env;
    cls_ = info.classID;
    method_ = info.methodID;
}

Call::~Call()
{
    if (env_ == nullptr) return;
    for (jobject o : made_) {
        env_->DeleteLocalRef(o);
    }
    if (cls_ != nullptr) env_->DeleteLocalRef(cls_);
}

bool Call::threw()
{
    return TLJniHelper::clearException(env_);
}

jstring Call::arg(const char* s)
{
    jstring j = TLJniHelper::newString(env_, s != nullptr ? s : "");
    if (j != nullptr) made_.push_back(j);
    return j;
}

std::string Call::text(jobject result)
{
    if (result == nullptr) return std::string();
    std::string out = TLJniHelper::jstring2string(env_, static_cast<jstring>(result));
    env_->DeleteLocalRef(result);
    return out;
}

}  // namespace krjni
