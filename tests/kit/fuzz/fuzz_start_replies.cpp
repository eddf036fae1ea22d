// Start replies of the five placements, fed the same body.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Needed before the first read, since the list checks expect packages to be split by
    // FuzzServices' answers.
    installServices();
    const std::string body(reinterpret_cast<const char*>(data), size);
    checkItemReplyOf<RespondItemScreenStart>(body);
    checkItemReplyOf<RespondItemStickeeStart>(body);
    checkItemReplyOf<RespondItemAlertStart>(body);
    checkItemReplyOf<RespondItemNativeStart>(body);
    // Read by hand because checkItemReplyOf would also demand a round trip of each app.
    RespondItemBannerStart banner;
    checkItemReply(banner, banner.deserialize(body));
    return 0;
}
