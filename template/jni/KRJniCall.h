#pragma once
// One call of a static method of the template's Java class KRJni on the calling thread,
// looked up afresh through the engine's static-method look-up. A failed look-up calls
// nothing and gives the neutral answer (false, 0, the empty text); so does a Java exception,
// which is cleared. Texts travel as UTF-8 through UTF-16 (no modified UTF-8), a missing text
// as the empty string; every Java string and class reference made for the call is deleted.
// Each call is also noted in KRJavaCallLog with its arguments in Java's order.
#include <jni.h>

#include <string>
#include <vector>

#include "template/jni/KRJni.h"
#include "template/jni/KRJniMethods.h"

namespace krjni {

constexpr const char* kClassPath = "com/velmora/qelvo/template/KRJni";

struct Method {
    const char* name;
    const char* signature;
    const char* className = kClassPath;
    bool logged = true;  // noted in KRJavaCallLog under its name
};

#define KRJNI_DECLARE(helper, name, signature) extern const Method helper;
KRJNI_STATIC_METHODS(KRJNI_DECLARE)
#undef KRJNI_DECLARE

// Every method of the list above, in its order.
const std::vector<Method>& methods();

// Texts of the call log.
std::string logText(const char* s);
inline std::string logText(bool b)
{
    return b ? "true" : "false";
}
inline std::string logText(int i)
{
    return std::to_string(i);
}
std::string logText(float f);

// A looked-up method with the Java forms of the arguments made for it.
class Call {
public:
    Call(const Method& method, std::vector<std::string> logged);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    bool ok() const { return method_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass cls() const { return cls_; }
    jmethodID id() const { return method_; }
    // True when Java threw (the exception is cleared).
    bool threw();

    jstring arg(const char* s);
    jboolean arg(bool b) { return b ? JNI_TRUE : JNI_FALSE; }
    jint arg(int i) { return static_cast<jint>(i); }
    jdouble arg(float f) { return static_cast<jdouble>(f); }  // a float travels as a double

    std::string text(jobject result);

private:
    JNIEnv* env_ = nullptr;
    jclass cls_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jobject> made_;
};

template <class... A>
void callVoid(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return;
    c.env()->CallStaticVoidMethod(c.cls(), c.id(), c.arg(args)...);
    c.threw();
}

template <class... A>
bool callBool(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return false;
    const jboolean r = c.env()->CallStaticBooleanMethod(c.cls(), c.id(), c.arg(args)...);
    return !c.threw() && r != JNI_FALSE;
}

template <class... A>
int callInt(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return 0;
    const jint r = c.env()->CallStaticIntMethod(c.cls(), c.id(), c.arg(args)...);
    return c.threw() ? 0 : static_cast<int>(r);
}

template <class... A>
float callFloat(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return 0.0f;
    const jfloat r = c.env()->CallStaticFloatMethod(c.cls(), c.id(), c.arg(args)...);
    return c.threw() ? 0.0f : static_cast<float>(r);
}

template <class... A>
long long callLong(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return 0;
    const jlong r = c.env()->CallStaticLongMethod(c.cls(), c.id(), c.arg(args)...);
    return c.threw() ? 0 : static_cast<long long>(r);
}

// The empty text also for a null answer.
template <class... A>
std::string callString(const Method& m, const A&... args)
{
    Call c(m, {logText(args)...});
    if (!c.ok()) return std::string();
    jobject r = c.env()->CallStaticObjectMethod(c.cls(), c.id(), c.arg(args)...);
    if (c.threw()) return std::string();
    return c.text(r);
}

}  // namespace krjni
