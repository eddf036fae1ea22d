#include "engine/JniHelper.h"
#include <pthread.h>
#include <mutex>
#include <string>
#include "engine/Log.h"

namespace eng {

namespace {
JavaVM* g_vm = nullptr;

// Set on the threads getEnv attached, to the VM they joined: when such a thread ends the key's
// destructor takes it out of the VM again (a native thread that ends attached aborts the VM on
// a device). Threads Java made, or attached themselves, are left alone.
pthread_key_t g_attachedKey;
std::once_flag g_keyOnce;

void detachAtThreadEnd(void* vm)
{
    if (vm) static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void createKey()
{
    std::call_once(g_keyOnce, [] { pthread_key_create(&g_attachedKey, detachAtThreadEnd); });
}
std::string slashed(const char* name)
{
    std::string s = name ? name : "";
    for (char& c : s)
        if (c == '.') c = '/';
    return s;
}
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    g_vm = vm;
}
JavaVM* JniHelper::getJavaVM()
{
    return g_vm;
}

JNIEnv* JniHelper::getEnv()
{
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint r = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (r == JNI_OK) return env;
    if (r == JNI_EDETACHED) {
        createKey();
        if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
            pthread_setspecific(g_attachedKey, g_vm);
            return env;
        }
        log("JniHelper: cannot attach the thread to the VM");
        return nullptr;
    }
    log("JniHelper: the VM answered %d for GetEnv", static_cast<int>(r));
    return nullptr;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* sig)
{
    info = JniMethodInfo();
    if (!className || !methodName || !sig) return false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(slashed(className).c_str());
    if (!cls) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        log("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID m = env->GetStaticMethodID(cls, methodName, sig);
    if (!m) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->DeleteLocalRef(cls);
        log("JniHelper: method %s%s not found in %s", methodName, sig, className);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = m;
    return true;
}

}  // namespace eng
