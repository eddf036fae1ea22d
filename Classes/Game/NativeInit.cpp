// The native start-up hook: the engine calls it when Java loads the library, before any
// view exists.
#include "Game/GameApplication.h"
#include "engine/JniHelper.h"
#include "platform/AndroidLog.h"
#include "promokit/core/runtime/JniHelper.h"
#include "template/jni/TDGAJniHelper.h"

void eng_app_native_init(JNIEnv*)
{
    platform::androidLog(platform::LOG_DEBUG, "main", "%s", "eng_app_native_init");
    JavaVM* vm = eng::JniHelper::getJavaVM();
    TDGAJniHelper::setJavaVM(vm);
    tolvane::JniHelper::setJavaVM(vm);
    new GameApplication();  // the engine keeps it as its application for the process
}
