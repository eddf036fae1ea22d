// The configuration document, read as the configuration reply does.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installServices();
    RespondItemAppConfig reply;
    bool ok = reply.deserialize(std::string(reinterpret_cast<const char*>(data), size));
    const AppConfigItem& item = reply.getAppConfigItem();
    if (!ok) {
        // Not a document: every value stays at its default.
        AppConfigItem defaults;
        FUZZ_CHECK(item.getLocalCbVersion() == defaults.getLocalCbVersion());
        FUZZ_CHECK(item.getHBannerDuration() == defaults.getHBannerDuration());
        FUZZ_CHECK(item.getGameFunctionSettingBool().empty());
    }
    AppConfigItem copy;
    copy = item;
    FUZZ_CHECK(copy.getGameFunctionSettingFloat() == item.getGameFunctionSettingFloat());
    return 0;
}
