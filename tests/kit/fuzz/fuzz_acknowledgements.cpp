// The acknowledgement replies.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

// Gives one body to five acknowledgement types and requires the same verdict from each, whether
// that is acceptance or refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installServices();
    const std::string body(reinterpret_cast<const char*>(data), size);
    // Each reply is a fresh temporary, so no verdict can depend on an earlier read.
    bool results[] = {RespondItemShow().deserialize(body), RespondItemClick().deserialize(body),
                      RespondItemAction().deserialize(body), RespondItemUserTrack().deserialize(body),
                      RespondItemMark().deserialize(body)};
    for (bool r : results) FUZZ_CHECK(r == results[0]);
    // The init reply is never stricter than the others.
    FUZZ_CHECK(RespondItemInit().deserialize(body) || !results[0]);
    return 0;
}
