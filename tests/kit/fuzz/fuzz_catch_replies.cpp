// Catch replies of the five placements, fed the same body.
#include "fuzz_common.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace fuzzmodel;

namespace {

template <class Reply>
void run(const std::string& body) {
  Reply reply;
  bool ok = reply.deserialize(body);
  checkItemReply(reply, ok);
  for (const auto& item : reply.getApps()) checkRoundTrip(item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  installServices();
  const std::string body(reinterpret_cast<const char*>(data), size);
  run<RespondItemScreenCatch>(body);
  run<RespondItemStickeeCatch>(body);
  run<RespondItemAlertCatch>(body);
  run<RespondItemNativeCatch>(body);
  RespondItemBannerCatch banner;
  checkItemReply(banner, banner.deserialize(body));
  return 0;
}
