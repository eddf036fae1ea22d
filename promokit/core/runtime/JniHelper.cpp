#include "promokit/core/runtime/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/KitJavaMethods.h"
#include "promokit/core/runtime/Mutex.h"

using tolvane::Console;

namespace {

std::atomic<JavaVM*> javaVM{nullptr};
// The thread's environment (no destructor) and, only on threads the helper attached, the VM
// to leave when the thread ends.
pthread_key_t envKey;
pthread_key_t attachedKey;
std::once_flag keysOnce;

// The context's class loader. Readers take a local reference under the lock, so a later
// context call may delete the old global reference while they still use it.
tolvane::Mutex loaderMutex;
jobject classLoader GUARDED_BY(loaderMutex) = nullptr;
jmethodID loadClassMethod GUARDED_BY(loaderMutex) = nullptr;

void createKeys()
{
    std::call_once(keysOnce, [] {
        pthread_key_create(&envKey, nullptr);
        pthread_key_create(&attachedKey, tolvane::_detachCurrentThread);
    });
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

}  // namespace

namespace tolvane {

void _detachCurrentThread(void* vm)
{
    if (vm != nullptr) {
        static_cast<JavaVM*>(vm)->DetachCurrentThread();
    }
}

std::string utf16ToUtf8(const jchar* units, std::size_t count)
{
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
                ++i;
            } else {
                appendUtf8(out, kReplacement);
            }
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::vector<jchar> utf8ToUtf16(const std::string& text)
{
    std::vector<jchar> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto push = [&out](std::uint32_t cp) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(cp));
        }
    };
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            push(b);
            ++i;
            continue;
        }
        int len = 0;
        std::uint32_t cp = 0;
        std::uint32_t min = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
            min = 0x10000;
        } else {
            push(kReplacement);  // stray continuation byte or a lead byte that never starts one
            ++i;
            continue;
        }
        // Take continuation bytes while they are valid; a broken sequence becomes one
        // replacement character and reading goes on at the byte that broke it.
        int taken = 1;
        bool valid = true;
        while (taken < len) {
            if (i + taken >= n || (s[i + taken] & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (s[i + taken] & 0x3F);
            ++taken;
            // Reject overlong forms, surrogates and values above U+10FFFF as early as the
            // second byte tells.
            if (taken == 2) {
                const std::uint32_t partial = cp << (6 * (len - 2));
                const std::uint32_t ceiling = partial | ((1u << (6 * (len - 2))) - 1);
                if (ceiling < min || partial > 0x10FFFF || (len == 3 && partial >= 0xD800 && partial <= 0xDFFF)) {
                    valid = false;
                    taken = 1;
                    break;
                }
            }
        }
        if (!valid) {
            push(kReplacement);
            i += static_cast<std::size_t>(taken);
            continue;
        }
        push(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

}  // namespace tolvane

void TLJniHelper::setJavaVM(JavaVM* vm)
{
    Console::log("TLJniHelper::setJavaVM(%p), pthread_self() = %ld", static_cast<void*>(vm),
                 static_cast<long>(pthread_self()));
    createKeys();
    javaVM.store(vm);
}

JavaVM* TLJniHelper::getJavaVM()
{
    Console::log("TLJniHelper::getJavaVM(), pthread_self() = %ld", static_cast<long>(pthread_self()));
    return javaVM.load();
}

JNIEnv* TLJniHelper::getEnv()
{
    JavaVM* vm = javaVM.load();
    if (vm == nullptr) {
        return nullptr;
    }
    createKeys();
    auto* env = static_cast<JNIEnv*>(pthread_getspecific(envKey));
    return env != nullptr ? env : cacheEnv(vm);
}

JNIEnv* TLJniHelper::cacheEnv(JavaVM* vm)
{
    if (vm == nullptr) {
        return nullptr;
    }
    createKeys();
    JNIEnv* env = nullptr;
    bool attachedHere = false;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    switch (got) {
        case JNI_OK: break;
        case JNI_EDETACHED:
#ifdef __ANDROID__
            if (vm->AttachCurrentThread(&env, nullptr) < 0) {
#else
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
#endif
                Console::log("Failed to get the environment using AttachCurrentThread()");
                return nullptr;
            }
            attachedHere = true;
            break;
        case JNI_EVERSION:
            Console::log("JNI interface version 1.4 not supported");
            Console::log("Failed to get the environment using GetEnv()");
            return nullptr;
        default: Console::log("Failed to get the environment using GetEnv()"); return nullptr;
    }
    if (env == nullptr) {
        return nullptr;
    }
    pthread_setspecific(envKey, env);
    if (attachedHere) {
        // A thread Java made (or attached itself) stays Java's to detach.
        pthread_setspecific(attachedKey, vm);
    }
    return env;
}

bool TLJniHelper::clearException(JNIEnv* env)
{
    if (env != nullptr && env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

jclass TLJniHelper::findClass(JNIEnv* env, const char* className)
{
    if (env == nullptr || className == nullptr) {
        return nullptr;
    }
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        tolvane::Lock lock(loaderMutex);
        if (classLoader != nullptr) {
            loader = env->NewLocalRef(classLoader);
            loadClass = loadClassMethod;
        }
    }
    if (loader == nullptr) {
        return nullptr;  // no context yet
    }
    // loadClass takes the binary name ("a.b.C"); the kit names classes the JNI way ("a/b/C").
    std::string binaryName(className);
    for (char& c : binaryName) {
        if (c == '/') c = '.';
    }
    jstring name = newString(env, binaryName);
    jobject found = nullptr;
    bool threw = name == nullptr;
    if (name != nullptr) {
        found = env->CallObjectMethod(loader, loadClass, name);
        threw = clearException(env);
        env->DeleteLocalRef(name);
    }
    env->DeleteLocalRef(loader);
    if (threw || found == nullptr) {
        if (found != nullptr) {
            env->DeleteLocalRef(found);
        }
        Console::log("Classloader failed to find class of %s", className);
        return nullptr;
    }
    return static_cast<jclass>(found);
}

bool TLJniHelper::getStaticMethodInfo(tolvane::JniMethodInfo_& info, const char* className, const char* methodName,
                                      const char* signature)
{
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        Console::log("Failed to get JNIEnv");
        return false;
    }
    jclass cls = findClass(env, className);
    if (cls == nullptr) {
        Console::log("Failed to find class %s", className);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || id == nullptr) {
        Console::log("Failed to find static method id of %s", methodName);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

bool TLJniHelper::getMethodInfo_DefaultClassLoader(tolvane::JniMethodInfo_& info, const char* className,
                                                   const char* methodName, const char* signature)
{
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        Console::log("Failed to get JNIEnv");
        return false;
    }
    jclass cls = env->FindClass(className);
    if (clearException(env) || cls == nullptr) {
        Console::log("Failed to find class %s", className);
        return false;
    }
    jmethodID id = env->GetMethodID(cls, methodName, signature);
    if (clearException(env) || id == nullptr) {
        Console::log("Failed to find method id of %s", methodName);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

bool TLJniHelper::setClassLoaderFrom(jobject context)
{
    if (context == nullptr) {
        return false;
    }
    tolvane::JniMethodInfo_ getLoader;
    if (!getMethodInfo_DefaultClassLoader(getLoader, tolvane::javaapi::Context_getClassLoader.className,
                                          tolvane::javaapi::Context_getClassLoader.methodName,
                                          tolvane::javaapi::Context_getClassLoader.signature)) {
        return false;
    }
    JNIEnv* env = getLoader.env;
    jobject loader = env->CallObjectMethod(context, getLoader.methodID);
    const bool threw = clearException(env);
    env->DeleteLocalRef(getLoader.classID);
    if (threw || loader == nullptr) {
        return false;
    }
    tolvane::JniMethodInfo_ loadClass;
    if (!getMethodInfo_DefaultClassLoader(loadClass, tolvane::javaapi::ClassLoader_loadClass.className,
                                          tolvane::javaapi::ClassLoader_loadClass.methodName,
                                          tolvane::javaapi::ClassLoader_loadClass.signature)) {
        env->DeleteLocalRef(loader);
        return false;
    }
    env->DeleteLocalRef(loadClass.classID);
    jobject global = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    if (global == nullptr) {
        clearException(env);
        return false;
    }
    jobject old = nullptr;
    {
        tolvane::Lock lock(loaderMutex);
        old = classLoader;
        classLoader = global;
        loadClassMethod = loadClass.methodID;
        // Deleted under the lock: no reader can be copying it now.
        if (old != nullptr) {
            env->DeleteGlobalRef(old);
        }
    }
    return true;
}

std::string TLJniHelper::jstring2string(jstring text)
{
    if (text == nullptr) {
        return std::string();
    }
    return jstring2string(getEnv(), text);
}

std::string TLJniHelper::jstring2string(JNIEnv* env, jstring text)
{
    if (env == nullptr || text == nullptr) {
        return std::string();
    }
    const jsize length = env->GetStringLength(text);
    if (length <= 0) {
        return std::string();
    }
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    if (clearException(env)) {
        return std::string();
    }
    if (units[0] == 0xFFFE) {
        for (jchar& u : units) {
            u = static_cast<jchar>((u << 8) | (u >> 8));
        }
    }
    std::size_t start = units[0] == 0xFEFF ? 1 : 0;
    return tolvane::utf16ToUtf8(units.data() + start, units.size() - start);
}

jstring TLJniHelper::newString(JNIEnv* env, const std::string& text)
{
    if (env == nullptr) {
        return nullptr;
    }
    const std::vector<jchar> units = tolvane::utf8ToUtf16(text);
    static const jchar empty = 0;
    jstring s = env->NewString(units.empty() ? &empty : units.data(), static_cast<jsize>(units.size()));
    if (clearException(env)) {
        return nullptr;
    }
    return s;
}

namespace tolvane {

JavaCall::JavaCall(const JavaMethod& method)
{
    if (!TLJniHelper::getStaticMethodInfo(info_, method.className, method.methodName, method.signature)) {
        info_ = JniMethodInfo_{};
    }
}

JavaCall::~JavaCall()
{
    if (info_.env != nullptr && info_.classID != nullptr) {
        info_.env->DeleteLocalRef(info_.classID);
    }
}

JavaCall::Locals::~Locals()
{
    for (jobject o : made_) {
        env_->DeleteLocalRef(o);
    }
}

jstring JavaCall::Locals::arg(const std::string& s)
{
    jstring j = TLJniHelper::newString(env_, s);
    if (j != nullptr) {
        made_.push_back(j);
    }
    return j;
}

}  // namespace tolvane
