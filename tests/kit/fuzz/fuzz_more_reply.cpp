// The more-games reply.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installServices();
    RespondItemMore reply;
    bool ok = reply.deserialize(std::string(reinterpret_cast<const char*>(data), size));
    checkItemReply(reply, ok);
    // Not tied to ok: any app the reply holds, even after a refusal, must read its own text back.
    for (const auto& item : reply.getApps()) checkRoundTrip(item);
    return 0;
}
