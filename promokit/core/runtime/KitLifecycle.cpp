/*
 * Connects the app's pause and resume to two replaceable functions held in guarded slots. Either
 * may be unset, in which case its step is skipped.
 */
#include "promokit/core/runtime/KitLifecycle.h"

#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/MainLoop.h"

namespace tolvane {
namespace lifecycle {

namespace {

struct Functions {
    Guarded<std::function<void()>> sleep;
    Guarded<std::function<void()>> wake;
};

// Never destroyed: a Java thread may pause or resume while the process exits.
Functions& functions()
{
    static Functions* f = new Functions;
    return *f;
}

void runCopy(Guarded<std::function<void()>> Functions::*which)
{
    // The local copy keeps the function alive during the call, even if a setter replaces it
    // meanwhile.
    const std::function<void()> fn = (functions().*which).get();
    if (fn) {
        fn();
    }
}

}  // namespace

void setSleepFunction(std::function<void()> fn)
{
    functions().sleep.set(std::move(fn));
}

void setWakeFunction(std::function<void()> fn)
{
    functions().wake.set(std::move(fn));
}

void onPause()
{
    runCopy(&Functions::sleep);
}

void onResume()
{
    // Comes first, so the wake function runs after the loop's restart.
    MainLoop::getInstance()->restart();
    runCopy(&Functions::wake);
}

}  // namespace lifecycle
}  // namespace tolvane
