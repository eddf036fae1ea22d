#include "promokit/core/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <mutex>

#include "promokit/core/Error.h"

namespace tolvane {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};
pthread_key_t envKey;
std::once_flag envKeyOnce;

void createEnvKey()
{
    std::call_once(envKeyOnce, [] { pthread_key_create(&envKey, _detachCurrentThread); });
}

} // namespace

void _detachCurrentThread(void*)
{
    JavaVM* vm = javaVM.load();
    if (vm != nullptr) {
        vm->DetachCurrentThread();
    }
}

void JniHelper::setJavaVM(JavaVM* vm)
{
    Console::log("TLJniHelper::setJavaVM(%p), pthread_self() = %ld", static_cast<void*>(vm),
                 static_cast<long>(pthread_self()));
    javaVM.store(vm);
    createEnvKey();
}

JavaVM* JniHelper::getJavaVM()
{
    Console::log("TLJniHelper::getJavaVM(), pthread_self() = %ld", static_cast<long>(pthread_self()));
    return javaVM.load();
}

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = javaVM.load();
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = static_cast<JNIEnv*>(pthread_getspecific(envKey));
    return env != nullptr ? env : cacheEnv(vm);
}

JNIEnv* JniHelper::cacheEnv(JavaVM* vm)
{
    if (vm == nullptr) {
        return nullptr;
    }
    createEnvKey();
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    switch (got) {
    case JNI_OK:
        break;
    case JNI_EDETACHED:
#ifdef __ANDROID__
        if (vm->AttachCurrentThread(&env, nullptr) < 0) {
#else
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
#endif
            Console::log("Failed to get the environment using AttachCurrentThread()");
            return nullptr;
        }
        break;
    case JNI_EVERSION:
        Console::log("JNI interface version 1.4 not supported");
        Console::log("Failed to get the environment using GetEnv()");
        return nullptr;
    default:
        Console::log("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (env == nullptr) {
        return nullptr;
    }
    // Also kept for threads that were attached already, so they are detached when they end.
    pthread_setspecific(envKey, env);
    return env;
}

} // namespace tolvane
