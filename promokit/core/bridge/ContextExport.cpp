// The context export: Java hands over the Android context (its class loader finds the kit's
// classes from any thread) and the asset manager, before it starts the kit.
#include <jni.h>

#include "promokit/core/runtime/FileManagerAndroid.h"
#include "promokit/core/runtime/JniHelper.h"

extern "C" JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_nativeSetContext(JNIEnv* env, jclass,
                                                                                              jobject context,
                                                                                              jobject assets)
{
    try {
        TLJniHelper::setClassLoaderFrom(context);
        tolvane::FileManagerAndroid::setAssetManagerFromJava(env, assets);
    } catch (...) {
        // Nothing may cross into Java.
    }
}
