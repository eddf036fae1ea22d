// The local cross-promotion list.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

#include <algorithm>

using namespace tolvane;
using namespace fuzzmodel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installServices();
    RespondItemLocalCB reply;
    // The verdict is ignored because the checks apply to whatever items the reply holds, and an
    // empty list passes.
    reply.deserialize(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<LocalCBItem> items = reply.getLocalCBItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Safe indexes count from 1 without gaps; this has to be checked before the sort reorders
        // the items.
        FUZZ_CHECK(items[i].getSafeIndex() == static_cast<int>(i) + 1);
        checkItemNames(items[i]);
        items[i].isAvailable();
    }
    // The order must be strict enough to sort with.
    std::sort(items.begin(), items.end());
    for (size_t i = 1; i < items.size(); ++i) FUZZ_CHECK(!(items[i] < items[i - 1]));
    return 0;
}
