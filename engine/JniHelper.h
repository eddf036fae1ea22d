// Keeps the Java VM and finds Java methods for the engine and the game.
#pragma once
#include <jni.h>
#include <string>

// The game's native start-up hook; JNI_OnLoad (engine/android/JniOnLoad.cpp) calls it once
// the VM is kept. Defined by the game.
void eng_app_native_init(JNIEnv* env);

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // local reference; the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The current thread's env, attaching the thread when needed (it is detached again when it
    // ends); nullptr without a VM.
    static JNIEnv* getEnv();
    // Class names may use "." or "/". False (and a pending Java exception cleared) when there
    // is no VM, class or method.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
};

}  // namespace eng
