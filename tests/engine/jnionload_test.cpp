// The load hook with a stand-in VM: it keeps the VM, hands the env to the game's start-up
// hook, and the helper attaches threads that are not attached yet.
#include <gtest/gtest.h>
#include <jni.h>
#include "engine/JniHelper.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {
JNIEnv* g_hookEnv = nullptr;
int g_hookCalls = 0;
int g_attaches = 0;
bool g_attached = false;
JNINativeInterface_ g_envTable{};
JNIEnv g_env{};

jint JNICALL fakeGetEnv(JavaVM*, void** env, jint)
{
    if (!g_attached) return JNI_EDETACHED;
    *env = &g_env;
    return JNI_OK;
}
jint JNICALL fakeAttach(JavaVM*, void** env, void*)
{
    ++g_attaches;
    g_attached = true;
    *env = &g_env;
    return JNI_OK;
}
}  // namespace

void eng_app_native_init(JNIEnv* env)
{
    g_hookEnv = env;
    ++g_hookCalls;
}

TEST(JniOnLoad, KeepsTheVmCallsTheHookAndAttachesThreads)
{
    g_env.functions = &g_envTable;
    JNIInvokeInterface_ table{};
    table.GetEnv = fakeGetEnv;
    table.AttachCurrentThread = fakeAttach;
    JavaVM vm{};
    vm.functions = &table;

    g_attached = true;  // the loading thread is Java's own
    EXPECT_EQ(JNI_OnLoad(&vm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(eng::JniHelper::getJavaVM(), &vm);
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(g_hookEnv, &g_env);

    g_attached = false;  // a native thread
    EXPECT_EQ(eng::JniHelper::getEnv(), &g_env);
    EXPECT_EQ(g_attaches, 1);
    EXPECT_EQ(eng::JniHelper::getEnv(), &g_env);
    EXPECT_EQ(g_attaches, 1) << "attached once";
    eng::JniHelper::setJavaVM(nullptr);
}
