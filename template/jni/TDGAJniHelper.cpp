/*
 * Holds one process-wide VM pointer atomically, null until it is set.
 */
#include "template/jni/TDGAJniHelper.h"

#include <atomic>

namespace {
std::atomic<JavaVM*> g_vm{nullptr};
}

void TDGAJniHelper::setJavaVM(JavaVM* vm)
{
    g_vm.store(vm);
}

JavaVM* TDGAJniHelper::getJavaVM()
{
    return g_vm.load();
}
