// Java entry points of the kit's runtime loop: the main loop and the activity's pause and resume.
#include <jni.h>

#include "promokit/core/runtime/KitLifecycle.h"
#include "promokit/core/runtime/MainLoop.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_nativeMainLoop(JNIEnv*, jclass)
{
    tolvane::MainLoop::getInstance()->tick();
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnPause(JNIEnv*, jclass)
{
    tolvane::lifecycle::onPause();
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnResume(JNIEnv*, jclass)
{
    tolvane::lifecycle::onResume();
}

}  // extern "C"
