#pragma once
// The kit's own access to the Java VM. The native start-up hook hands the VM over once; every
// native thread then gets its JNI environment on demand: a thread the VM does not know is
// attached at its first use and detached again when it ends (HTTP request threads, the
// background worker). Kit classes are found through the class loader of the Android context
// that Java hands over, so they resolve on those threads too.
//
// Every kit call into Java goes through JavaCall (below), which looks the method up, converts
// the arguments, clears any exception Java leaves pending and deletes its local references.
// The methods the kit calls are listed once in KitJavaMethods.h.

#include <jni.h>

#include <string>
#include <utility>
#include <vector>

namespace tolvane {

// Destructor of the per-thread key: detaches the ending thread when the helper attached it.
void _detachCurrentThread(void* vm);

// The result of a method look-up. The class is a local reference the caller deletes.
struct JniMethodInfo_ {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// One Java method the kit calls: slash-separated class name, method name, JNI signature.
struct JavaMethod {
    const char* className;
    const char* methodName;
    const char* signature;
};

}  // namespace tolvane

class TLJniHelper {
public:
    // Keeps the VM and creates the per-thread key. Called once by the native start-up hook.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread when needed; null when there is
    // no VM or the VM refuses.
    static JNIEnv* getEnv();
    // Asks the VM for the thread's environment (JNI 1.4), attaching the thread when it is not
    // attached (only such threads are detached again when they end). Null on failure.
    static JNIEnv* cacheEnv(JavaVM* vm);

    // Static method through the context's class loader. False (nothing to delete) on any
    // failure, a Java exception included (it is cleared).
    static bool getStaticMethodInfo(tolvane::JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature);
    // Instance method of a class found by the VM's own look-up (FindClass).
    static bool getMethodInfo_DefaultClassLoader(tolvane::JniMethodInfo_& info, const char* className,
                                                 const char* methodName, const char* signature);
    // Takes the context's class loader; a later call replaces it (readers on other threads
    // keep working with the one they took).
    static bool setClassLoaderFrom(jobject context);
    // A local reference to the kit class, or null (exception cleared).
    static jclass findClass(JNIEnv* env, const char* className);

    // Java text to UTF-8. Null text or no environment gives the empty string; unpaired
    // surrogates become U+FFFD; a leading byte-order mark is dropped.
    static std::string jstring2string(jstring text);
    static std::string jstring2string(JNIEnv* env, jstring text);
    // UTF-8 to a new Java string (a local reference). Invalid bytes become U+FFFD and a NUL
    // byte stays a NUL character, so no server text can upset the VM. Null only when Java
    // cannot allocate (exception cleared).
    static jstring newString(JNIEnv* env, const std::string& text);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

namespace tolvane {

// The name the rest of the kit uses.
using JniHelper = ::TLJniHelper;

// UTF-16 and UTF-8 conversions behind the helper (no VM needed).
std::string utf16ToUtf8(const jchar* units, std::size_t count);
std::vector<jchar> utf8ToUtf16(const std::string& text);

// One call of a static kit method on the calling thread:
//
//   JavaCall call(javaapi::TLHelper_getCountry);
//   std::string country = call.callString("");
//
// A failed look-up, or an exception thrown by Java, gives the fallback. Strings passed as
// arguments become Java strings that are deleted after the call.
class JavaCall {
public:
    explicit JavaCall(const JavaMethod& method);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    bool ok() const { return info_.methodID != nullptr; }
    JNIEnv* env() const { return info_.env; }

    template <class... A>
    bool callVoid(const A&... args)
    {
        if (!ok()) return false;
        Locals locals(info_.env);
        info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, locals.arg(args)...);
        return !TLJniHelper::clearException(info_.env);
    }
    template <class... A>
    bool callBool(bool fallback, const A&... args)
    {
        if (!ok()) return fallback;
        Locals locals(info_.env);
        const jboolean r = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID, locals.arg(args)...);
        return TLJniHelper::clearException(info_.env) ? fallback : r != JNI_FALSE;
    }
    template <class... A>
    int callInt(int fallback, const A&... args)
    {
        if (!ok()) return fallback;
        Locals locals(info_.env);
        const jint r = info_.env->CallStaticIntMethod(info_.classID, info_.methodID, locals.arg(args)...);
        return TLJniHelper::clearException(info_.env) ? fallback : static_cast<int>(r);
    }
    template <class... A>
    float callFloat(float fallback, const A&... args)
    {
        if (!ok()) return fallback;
        Locals locals(info_.env);
        const jfloat r = info_.env->CallStaticFloatMethod(info_.classID, info_.methodID, locals.arg(args)...);
        return TLJniHelper::clearException(info_.env) ? fallback : static_cast<float>(r);
    }
    template <class... A>
    double callDouble(double fallback, const A&... args)
    {
        if (!ok()) return fallback;
        Locals locals(info_.env);
        const jdouble r = info_.env->CallStaticDoubleMethod(info_.classID, info_.methodID, locals.arg(args)...);
        return TLJniHelper::clearException(info_.env) ? fallback : static_cast<double>(r);
    }
    // A null answer gives `ifNull`; a failed look-up or an exception gives `fallback`.
    template <class... A>
    std::string callString(const std::string& fallback, const std::string& ifNull, const A&... args)
    {
        if (!ok()) return fallback;
        Locals locals(info_.env);
        jobject r = info_.env->CallStaticObjectMethod(info_.classID, info_.methodID, locals.arg(args)...);
        if (TLJniHelper::clearException(info_.env)) {
            return fallback;
        }
        if (r == nullptr) {
            return ifNull;
        }
        std::string text = TLJniHelper::jstring2string(info_.env, static_cast<jstring>(r));
        info_.env->DeleteLocalRef(r);
        return text;
    }

private:
    // Java forms of the arguments; the strings made here are deleted with it.
    class Locals {
    public:
        explicit Locals(JNIEnv* env) : env_(env) {}
        ~Locals();
        Locals(const Locals&) = delete;
        Locals& operator=(const Locals&) = delete;
        jstring arg(const std::string& s);
        jstring arg(const char* s) { return arg(std::string(s != nullptr ? s : "")); }
        jboolean arg(bool b) { return b ? JNI_TRUE : JNI_FALSE; }
        jint arg(int i) { return static_cast<jint>(i); }
        jint arg(unsigned int i) { return static_cast<jint>(i); }
        jdouble arg(float f) { return static_cast<jdouble>(f); }  // a float travels as a double
        jdouble arg(double d) { return d; }
        jobject arg(jobject o) { return o; }

    private:
        JNIEnv* env_;
        std::vector<jobject> made_;
    };

    JniMethodInfo_ info_;
};

}  // namespace tolvane
