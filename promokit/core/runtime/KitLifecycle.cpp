#include "promokit/core/runtime/KitLifecycle.h"

#include <mutex>

#include "promokit/core/runtime/MainLoop.h"

namespace tolvane {
namespace lifecycle {

namespace {

struct Functions {
    std::mutex mutex;
    std::function<void()> sleep;
    std::function<void()> wake;
};

// Never destroyed: a Java thread may pause or resume while the process exits.
Functions& functions()
{
    static Functions* f = new Functions;
    return *f;
}

void runCopy(std::function<void()> Functions::*which)
{
    std::function<void()> fn;
    {
        std::lock_guard<std::mutex> lock(functions().mutex);
        fn = functions().*which;
    }
    if (fn) {
        fn();
    }
}

}  // namespace

void setSleepFunction(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(functions().mutex);
    functions().sleep = std::move(fn);
}

void setWakeFunction(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(functions().mutex);
    functions().wake = std::move(fn);
}

void onPause()
{
    runCopy(&Functions::sleep);
}

void onResume()
{
    MainLoop::getInstance()->restart();
    runCopy(&Functions::wake);
}

}  // namespace lifecycle
}  // namespace tolvane
