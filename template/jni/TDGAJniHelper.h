#pragma once
// Native wrapper of the game analytics kit: it only keeps the Java VM handed over at load.
#include <jni.h>

class TDGAJniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
};
