// The library's load hook. Kept in its own unit so programs that never reference it (tests)
// do not pull it in.
#include <jni.h>
#include "engine/JniHelper.h"
#include "engine/Log.h"

// Weak so the library links before the game provides the hook.
__attribute__((weak)) void eng_app_native_init(JNIEnv* env);

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    eng::JniHelper::setJavaVM(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) env = nullptr;
    if (eng_app_native_init)
        eng_app_native_init(env);
    else
        eng::log("JNI_OnLoad: no native start-up hook");
    return JNI_VERSION_1_6;
}
