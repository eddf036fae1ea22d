/*
 * Turns the ad tracker's records into JSON and back, and builds the text keys used to merge them.
 * Each ad record's write puts one object into a writer it is handed: serialize calls it with a
 * fresh writer, and the upload record calls it for each array element, so both forms have the same
 * keys. Reading goes through readJsonRecord, with a lambda that fills the record by its setters.
 */
#include "promokit/model/UserTracedItems.h"

#include "promokit/core/runtime/TypeConvert.h"
#include "promokit/model/ModelJson.h"

namespace tolvane {
namespace {

// "%d_%s_%s_%s": each text up to its first zero byte, as the formatter would take it.
std::string describe(int time, const std::string& a, const std::string& b, const std::string& c)
{
    // Time 12 with show, reward and x gives 12_show_reward_x. An empty text still keeps its place:
    // without reward the key is 12_show__x.
    return std::to_string(time) + "_" + a.c_str() + "_" + b.c_str() + "_" + c.c_str();
}

}  // namespace

// --- ad-count record ---

std::string UserTracedItemAd::getDescription() const
{
    return describe(getTime(), getAdCountType(), getAdAdType(), getAdPlatform());
}

bool UserTracedItemAd::write(JsonOut& out) const
{
    // Taken before the first step, so a record written into a writer that had already failed does
    // not report success.
    bool before = out.ok();
    out.startObject()
        .key("count_type")
        .string(getAdCountType())
        .key("platform")
        .string(getAdPlatform())
        .key("ad_type")
        .string(getAdAdType())
        .key("time")
        .integer(getTime())
        .key("count")
        .integer(getCount())
        .endObject();
    return before && out.ok();
}

std::string UserTracedItemAd::serialize() const
{
    JsonOut out;
    write(out);
    return finishJson(out, "UserTracedItemAd");
}

bool UserTracedItemAd::deserialize(const std::string& text)
{
    return readJsonRecord("UserTracedItemAd", text, [this](const JsonDoc& doc) {
        setAdCountType(doc.stringValue("/count_type"));
        setAdPlatform(doc.stringValue("/platform"));
        setAdAdType(doc.stringValue("/ad_type"));
        setTime(doc.intValue("/time"));
        setCount(doc.intValue("/count"));
    });
}

// --- eCPM record ---

std::string UserTracedItemAdEcpm::getDescription() const
{
    // Position type and platform name are not part of the key, so records that differ only in
    // those get the same one.
    return describe(getTime(), getAdType(), getPosId(), getPlatformId());
}

bool UserTracedItemAdEcpm::write(JsonOut& out) const
{
    bool before = out.ok();
    out.startObject()
        .key("type")
        .string(getAdType())
        .key("pos_type")
        .string(getPosType())
        .key("pos_id")
        .string(getPosId())
        .key("time")
        .integer(getTime())
        .key("count")
        .integer(getCount());
    // Optional keys: an empty text leaves out the key itself, and deserialize allows for that.
    if (!getPlatform().empty()) out.key("platform").string(getPlatform());
    if (!getPlatformId().empty()) out.key("platform_id").string(getPlatformId());
    out.endObject();
    return before && out.ok();
}

std::string UserTracedItemAdEcpm::serialize() const
{
    JsonOut out;
    write(out);
    return finishJson(out, "UserTracedItemAdEcpm");
}

bool UserTracedItemAdEcpm::deserialize(const std::string& text)
{
    return readJsonRecord("UserTracedItemAdEcpm", text, [this](const JsonDoc& doc) {
        setAdType(doc.stringValue("/type"));
        setPosType(doc.stringValue("/pos_type"));
        setPosId(doc.stringValue("/pos_id"));
        setTime(doc.intValue("/time"));
        setCount(doc.intValue("/count"));
        // Without the key the setter is not called, so a fresh record keeps its empty text, while
        // a reused one keeps what it held before.
        if (doc.contains("/platform")) setPlatform(doc.stringValue("/platform"));
        if (doc.contains("/platform_id")) setPlatformId(doc.stringValue("/platform_id"));
    });
}

// --- upload record ---

std::string UserTracedItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("headers")
        .startObject()
        .key("country")
        .string(getCountry())
        .key("package")
        .string(getPackage())
        .key("device_id")
        .string(getDeviceId())
        .key("device_type")
        .string(TypeConvert::toString(getDeviceType()))
        .key("version")
        .string(getVersion())
        .endObject();
    // An empty list writes no key at all, so an upload without records holds only the headers.
    if (!getAds().empty()) {
        out.key("ads").startArray();
        for (const auto& ad : getAds()) ad.write(out);
        out.endArray();
    }
    if (!getAdEcpms().empty()) {
        out.key("ecpm_ads").startArray();
        for (const auto& ad : getAdEcpms()) ad.write(out);
        out.endArray();
    }
    // Closes the outer object; the earlier endObject closed only the headers.
    out.endObject();
    return finishJson(out, "UserTracedItem");
}

}  // namespace tolvane
