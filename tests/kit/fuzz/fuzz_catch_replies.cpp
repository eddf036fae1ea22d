// Catch replies of the five placements, fed the same body.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Has to come before any read, because the checks below judge installed packages by the same
    // FuzzServices answers.
    installServices();
    const std::string body(reinterpret_cast<const char*>(data), size);
    checkItemReplyOf<RespondItemScreenCatch>(body);
    checkItemReplyOf<RespondItemStickeeCatch>(body);
    checkItemReplyOf<RespondItemAlertCatch>(body);
    checkItemReplyOf<RespondItemNativeCatch>(body);
    // The banner reply gets the list checks alone, without the write and read-back of each app.
    RespondItemBannerCatch banner;
    checkItemReply(banner, banner.deserialize(body));
    return 0;
}
