#pragma once
// The kit's own access to the Java VM. The native start-up hook hands the VM over once; every
// native thread then gets its JNI environment on demand: a thread the VM does not know is
// attached at its first use and detached again when it ends (HTTP request threads, the
// background worker).

#include <jni.h>

namespace tolvane {

// Destructor of the per-thread environment key: detaches the ending thread from the VM.
void _detachCurrentThread(void* env);

class JniHelper {
public:
    // Keeps the VM and creates the per-thread key with its detaching destructor. Called once
    // by the native start-up hook, before any kit code runs.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread when needed; null when there is
    // no VM or the VM refuses.
    static JNIEnv* getEnv();
    // Asks the VM for the thread's environment (JNI 1.4), attaching the thread when it is not
    // attached, and keeps it under the per-thread key. Null on failure (nothing is kept).
    static JNIEnv* cacheEnv(JavaVM* vm);
};

} // namespace tolvane
