// The kit's JNI helper against a real Java VM: a native thread that uses the VM through the
// helper is a Java thread while it runs and is gone from the VM once it ends, so the VM does
// not keep (or wait for) threads that no longer exist.
#include <gtest/gtest.h>

#include <jni.h>

#include <thread>

#include "promokit/core/runtime/JniHelper.h"

using tolvane::JniHelper;

namespace {

JavaVM* startVM()
{
    static JavaVM* vm = [] {
        JavaVMInitArgs args{};
        JavaVMOption options[1];
        options[0].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

// Number of live Java threads, asked through the given environment.
int liveThreads(JNIEnv* env)
{
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID all = env->GetStaticMethodID(threadClass, "getAllStackTraces", "()Ljava/util/Map;");
    jobject map = env->CallStaticObjectMethod(threadClass, all);
    jclass mapClass = env->FindClass("java/util/Map");
    jmethodID size = env->GetMethodID(mapClass, "size", "()I");
    const int count = env->CallIntMethod(map, size);
    env->DeleteLocalRef(map);
    env->DeleteLocalRef(mapClass);
    env->DeleteLocalRef(threadClass);
    return count;
}

}  // namespace

TEST(JniHelperJvm, NativeThreadsAreAttachedWhileTheyRunAndDetachedWhenTheyEnd)
{
    JavaVM* vm = startVM();
    ASSERT_NE(vm, nullptr);
    JniHelper::setJavaVM(vm);
    ASSERT_EQ(JniHelper::getJavaVM(), vm);

    JNIEnv* mainEnv = JniHelper::getEnv();  // the thread that created the VM is attached
    ASSERT_NE(mainEnv, nullptr);
    const int before = liveThreads(mainEnv);

    for (int round = 0; round < 3; ++round) {
        int during = 0;
        bool sameEnvAgain = false;
        std::thread worker([&] {
            JNIEnv* env = JniHelper::getEnv();
            ASSERT_NE(env, nullptr);
            during = liveThreads(env);
            sameEnvAgain = JniHelper::getEnv() == env;
            // The environment works for ordinary calls on this thread.
            jstring text = env->NewStringUTF("kit");
            EXPECT_EQ(env->GetStringUTFLength(text), 3);
            env->DeleteLocalRef(text);
        });
        worker.join();
        EXPECT_EQ(during, before + 1);
        EXPECT_TRUE(sameEnvAgain);
        EXPECT_EQ(liveThreads(mainEnv), before) << "round " << round;
    }
}
