#pragma once
// Shared pieces of the wire model's fuzz targets: fixed device answers and checks of what a
// parsed reply must always hold. A failed check aborts, which libFuzzer reports as a crash.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/fuzz_check.h"

#include "promokit/model/ItemImage.h"
#include "promokit/model/ItemServices.h"

namespace fuzzmodel {

// Packages beginning with 'i' count as installed, so both item lists get filled.
class FuzzServices : public tolvane::ItemServices {
public:
    bool isAppInstalled(const std::string& p) const override { return !p.empty() && p[0] == 'i'; }
    std::string localizedString(const std::string& key) const override { return "L:" + key; }
    bool isFileExist(const std::string& path) const override { return path.size() % 2 == 0; }
    std::string writablePath() const override { return "/data/files/"; }
};

inline void installServices()
{
    static bool done = [] {
        tolvane::setItemServices(std::make_shared<FuzzServices>());
        return true;
    }();
    (void)done;
}

inline bool isSafeName(const std::string& name)
{
    if (name.size() > tolvane::kMaxImageFileName || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

// What every item a reply accepted must satisfy.
template <class Item>
void checkItemNames(const Item& item)
{
    FUZZ_CHECK(isSafeName(tolvane::downloadedImageName(item.getImageURL(), item.getPackage())));
    std::string packaged = tolvane::packagedImagePath(item.getImageURL());
    FUZZ_CHECK(packaged.empty() || isSafeName(packaged.substr(sizeof("Configs/Images/") - 1)));
}

// Items that write themselves must read their own text back.
template <class Item>
void checkRoundTrip(const Item& item)
{
    std::string text = item.serialize();
    if (text.empty()) return;
    Item back;
    FUZZ_CHECK(back.deserialize(text));
    FUZZ_CHECK(back.getPackage() == std::string(item.getPackage().c_str()));
}

// Lists of an item reply: apps not installed, installed apps one per package in order, every
// item carrying the reply's store jump action.
template <class Reply>
void checkItemReply(const Reply& reply, bool ok)
{
    for (const auto& item : reply.getApps()) {
        FUZZ_CHECK(!FuzzServices().isAppInstalled(item.getPackage()));
        FUZZ_CHECK(item.getStoreJumpAction() == reply.getStoreJumpAction());
        checkItemNames(item);
    }
    const auto& installed = reply.getInstalledApps();
    for (size_t i = 0; i < installed.size(); ++i) {
        FUZZ_CHECK(FuzzServices().isAppInstalled(installed[i].getPackage()));
        if (i > 0) FUZZ_CHECK(installed[i - 1].getPackage() < installed[i].getPackage());
    }
    if (!ok) return;
    Reply copy = reply;
    FUZZ_CHECK(copy.getApps().size() == reply.getApps().size());
}

// One placement's item reply read from the body, with its checks and each app's round trip.
template <class Reply>
void checkItemReplyOf(const std::string& body)
{
    Reply reply;
    bool ok = reply.deserialize(body);
    checkItemReply(reply, ok);
    for (const auto& item : reply.getApps()) checkRoundTrip(item);
}

}  // namespace fuzzmodel
