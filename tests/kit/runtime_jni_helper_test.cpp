// The kit's JNI helper against a stand-in VM: native threads are attached at their first use,
// keep their environment, and are detached when they end; failures give no environment.
#include <gtest/gtest.h>

#include <jni.h>

#include <mutex>
#include <thread>
#include <vector>

#include "promokit/core/runtime/JniHelper.h"

using tolvane::JniHelper;

namespace {

// A VM stand-in that tracks which threads are attached, like a real VM would.
struct FakeVM {
    static FakeVM* current;

    JNIInvokeInterface_ table{};
    JavaVM vm{};
    JNINativeInterface_ envTable{};
    JNIEnv env{};

    std::mutex mutex;
    int getEnvCalls = 0;
    int attaches = 0;
    int detaches = 0;
    jint versionAsked = 0;
    jint getEnvAnswer = JNI_OK;  // when the thread is attached
    bool refuseAttach = false;
    std::vector<std::thread::id> detachedThreads;

    static thread_local bool attached;

    FakeVM()
    {
        table.GetEnv = [](JavaVM*, void** penv, jint version) -> jint {
            std::lock_guard<std::mutex> lock(current->mutex);
            ++current->getEnvCalls;
            current->versionAsked = version;
            if (!attached) {
                return JNI_EDETACHED;
            }
            if (current->getEnvAnswer != JNI_OK) {
                return current->getEnvAnswer;
            }
            *penv = &current->env;
            return JNI_OK;
        };
        table.AttachCurrentThread = [](JavaVM*, void** penv, void*) -> jint {
            std::lock_guard<std::mutex> lock(current->mutex);
            if (current->refuseAttach) {
                return JNI_ERR;
            }
            ++current->attaches;
            attached = true;
            *penv = &current->env;
            return JNI_OK;
        };
        table.DetachCurrentThread = [](JavaVM*) -> jint {
            std::lock_guard<std::mutex> lock(current->mutex);
            ++current->detaches;
            current->detachedThreads.push_back(std::this_thread::get_id());
            attached = false;
            return JNI_OK;
        };
        vm.functions = &table;
        env.functions = &envTable;
        current = this;
    }
};

FakeVM* FakeVM::current = nullptr;
thread_local bool FakeVM::attached = false;

// One VM for the whole process, as on a device.
FakeVM& fakeVM()
{
    static FakeVM* vm = [] {
        auto* v = new FakeVM();
        JniHelper::setJavaVM(&v->vm);
        return v;
    }();
    return *vm;
}

void resetCounts(FakeVM& vm)
{
    std::lock_guard<std::mutex> lock(vm.mutex);
    vm.getEnvCalls = vm.attaches = vm.detaches = 0;
    vm.getEnvAnswer = JNI_OK;
    vm.refuseAttach = false;
    vm.detachedThreads.clear();
}

}  // namespace

TEST(JniHelper, BeforeTheVMIsHandedOverThereIsNoEnvironment)
{
    if (JniHelper::getJavaVM() != nullptr) {
        GTEST_SKIP() << "another test of this process handed a VM over already";
    }
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    std::thread([] { EXPECT_EQ(JniHelper::getEnv(), nullptr); }).join();
}

TEST(JniHelper, ANativeThreadIsAttachedOnceAndDetachedWhenItEnds)
{
    FakeVM& vm = fakeVM();
    resetCounts(vm);
    EXPECT_EQ(JniHelper::getJavaVM(), &vm.vm);

    std::thread::id worker;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        JNIEnv* first = JniHelper::getEnv();
        JNIEnv* again = JniHelper::getEnv();
        EXPECT_EQ(first, &vm.env);
        EXPECT_EQ(again, &vm.env);
        std::lock_guard<std::mutex> lock(vm.mutex);
        EXPECT_EQ(vm.getEnvCalls, 1);  // the second use is answered from the thread's key
        EXPECT_EQ(vm.versionAsked, JNI_VERSION_1_4);
        EXPECT_EQ(vm.attaches, 1);
        EXPECT_EQ(vm.detaches, 0);
    });
    t.join();
    std::lock_guard<std::mutex> lock(vm.mutex);
    EXPECT_EQ(vm.detaches, 1);
    ASSERT_EQ(vm.detachedThreads.size(), 1u);
    EXPECT_EQ(vm.detachedThreads[0], worker);
}

TEST(JniHelper, ManyThreadsEachGetTheirOwnAttachment)
{
    FakeVM& vm = fakeVM();
    resetCounts(vm);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([] {
            for (int k = 0; k < 10; ++k) {
                EXPECT_NE(JniHelper::getEnv(), nullptr);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    std::lock_guard<std::mutex> lock(vm.mutex);
    EXPECT_EQ(vm.attaches, 8);
    EXPECT_EQ(vm.detaches, 8);
    EXPECT_EQ(vm.getEnvCalls, 8);
}

TEST(JniHelper, AThreadAttachedAlreadyIsNotAttachedAgain)
{
    FakeVM& vm = fakeVM();
    resetCounts(vm);
    std::thread([&] {
        FakeVM::attached = true;  // as a thread the VM itself started
        EXPECT_EQ(JniHelper::getEnv(), &vm.env);
        std::lock_guard<std::mutex> lock(vm.mutex);
        EXPECT_EQ(vm.attaches, 0);
    }).join();
    // Its owner detaches it; the helper detaches only threads it attached itself.
    std::lock_guard<std::mutex> lock(vm.mutex);
    EXPECT_EQ(vm.detaches, 0);
}

TEST(JniHelper, ARefusingVMGivesNoEnvironmentAndNothingIsKept)
{
    FakeVM& vm = fakeVM();
    resetCounts(vm);
    std::thread([&] {
        {
            std::lock_guard<std::mutex> lock(vm.mutex);
            vm.refuseAttach = true;
        }
        EXPECT_EQ(JniHelper::getEnv(), nullptr);
        {
            std::lock_guard<std::mutex> lock(vm.mutex);
            vm.refuseAttach = false;
        }
        // The next use asks again and succeeds.
        EXPECT_EQ(JniHelper::getEnv(), &vm.env);

        // A thread whose environment the VM refuses for its version gets none either.
        {
            std::lock_guard<std::mutex> lock(vm.mutex);
            vm.getEnvAnswer = JNI_EVERSION;
        }
        EXPECT_EQ(JniHelper::cacheEnv(&vm.vm), nullptr);
        EXPECT_EQ(JniHelper::cacheEnv(nullptr), nullptr);
        std::lock_guard<std::mutex> lock(vm.mutex);
        EXPECT_EQ(vm.attaches, 1);
    }).join();
    std::lock_guard<std::mutex> lock(vm.mutex);
    EXPECT_EQ(vm.detaches, 1);
}
