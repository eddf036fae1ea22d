#include "promokit/model/TracedItems.h"

#include "promokit/core/runtime/TypeConvert.h"
#include "promokit/model/ModelJson.h"
#include "promokit/model/NumberClamp.h"

namespace tolvane {
namespace {

void writeEvent(JsonOut& out, const TracedItemEvent& e)
{
    out.startObject()
        .key("device_id")
        .string(e.getDeviceId())
        .key("device_type")
        .string(TypeConvert::toString(e.getDeviceType()))
        .key("package")
        .string(e.getPackage())
        .key("target_package")
        .string(e.getTargetPackage())
        .key("country")
        .string(e.getCountry())
        .key("time")
        .number(e.getTime())
        .key("method")
        .number(static_cast<double>(e.getMethod()))
        .key("frame")
        .integer(TypeConvert::toInt(e.getFrame()))
        .key("platform")
        .string(TypeConvert::toString(e.getPlatform()))
        .key("mode")
        .string(TypeConvert::toString(e.getMode()))
        .endObject();
}

template <class Event>
void writeEvents(JsonOut& out, const std::vector<Event>& events)
{
    out.startArray();
    for (const Event& e : events) writeEvent(out, e);
    out.endArray();
}

// The screen, stickee and alert start records open with these keys.
template <class Record>
void writeStartKeys(JsonOut& out, const Record& r, Mode mode)
{
    out.key("device_id")
        .string(r.getDeviceId())
        .key("device_type")
        .string(TypeConvert::toString(r.getDeviceType()))
        .key("package")
        .string(r.getPackage())
        .key("country")
        .string(r.getCountry())
        .key("first_start")
        .boolean(r.getFirstStart())
        .key("platform")
        .string(TypeConvert::toString(r.getPlatform()))
        .key("mode")
        .string(TypeConvert::toString(mode));
}

// The alert, banner and native catch records: device id, package, country, mode, language.
template <class Record>
void writeCatchKeys(JsonOut& out, const Record& r, Mode mode)
{
    out.key("device_id")
        .string(r.getDeviceId())
        .key("package")
        .string(r.getPackage())
        .key("country")
        .string(r.getCountry())
        .key("mode")
        .string(TypeConvert::toString(mode))
        .key("lang")
        .string(TypeConvert::toString(r.getLanguage()));
}

template <class Record>
std::string writeCatch(const Record& r, Mode mode, const char* event)
{
    JsonOut out;
    out.startObject();
    writeCatchKeys(out, r, mode);
    out.endObject();
    return finishJson(out, event);
}

template <class Record>
std::string writeStartAfterCatch(const Record& r, Mode mode, const char* event)
{
    JsonOut out;
    out.startObject();
    writeCatchKeys(out, r, mode);
    out.key("first_start")
        .boolean(r.getFirstStart())
        .key("platform")
        .string(TypeConvert::toString(r.getPlatform()))
        .key("device_type")
        .string(TypeConvert::toString(r.getDeviceType()))
        .endObject();
    return finishJson(out, event);
}

}  // namespace

std::string TracedItemInit::serialize() const
{
    JsonOut out;
    out.startObject().key("device_id").string(getDeviceId()).endObject();
    return finishJson(out, "TracedItemInit");
}

std::string TracedItemScreenStart::serialize() const
{
    JsonOut out;
    out.startObject();
    writeStartKeys(out, *this, Mode::Screen);
    out.key("device_width")
        .integer(getDeviceWidth())
        .key("device_height")
        .integer(getDeviceHeight())
        .key("dir")
        .string(TypeConvert::toString(getDirection()))
        .key("s3_conf")
        .boolean(getS3ConfigFirst())
        .endObject();
    return finishJson(out, "TracedItemScreenStart");
}

std::string TracedItemStickeeStart::serialize() const
{
    JsonOut out;
    out.startObject();
    writeStartKeys(out, *this, Mode::Stickee);
    out.endObject();
    return finishJson(out, "TracedItemStickeeStart");
}

std::string TracedItemAlertStart::serialize() const
{
    JsonOut out;
    out.startObject();
    writeStartKeys(out, *this, Mode::Popup);
    out.key("lang").string(TypeConvert::toString(getLanguage())).endObject();
    return finishJson(out, "TracedItemAlertStart");
}

std::string TracedItemBannerStart::serialize() const
{
    return writeStartAfterCatch(*this, Mode::Banner, "TracedItemBannerStart");
}

std::string TracedItemNativeStart::serialize() const
{
    return writeStartAfterCatch(*this, Mode::Native, "TracedItemNativeStart");
}

std::string TracedItemScreenCatch::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("device_id")
        .string(getDeviceId())
        .key("package")
        .string(getPackage())
        .key("country")
        .string(getCountry())
        .key("mode")
        .string(TypeConvert::toString(Mode::Screen))
        .key("device_width")
        .integer(getDeviceWidth())
        .key("device_height")
        .integer(getDeviceHeight())
        .key("dir")
        .string(TypeConvert::toString(getDirection()))
        .key("s3_conf")
        .boolean(getS3ConfigFirst())
        .endObject();
    return finishJson(out, "TracedItemScreenCatch");
}

std::string TracedItemStickeeCatch::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("device_id")
        .string(getDeviceId())
        .key("package")
        .string(getPackage())
        .key("country")
        .string(getCountry())
        .key("mode")
        .string(TypeConvert::toString(Mode::Stickee))
        .endObject();
    return finishJson(out, "TracedItemStickeeCatch");
}

std::string TracedItemAlertCatch::serialize() const
{
    return writeCatch(*this, Mode::Popup, "TracedItemAlertCatch");
}
std::string TracedItemBannerCatch::serialize() const
{
    return writeCatch(*this, Mode::Banner, "TracedItemBannerCatch");
}
std::string TracedItemNativeCatch::serialize() const
{
    return writeCatch(*this, Mode::Native, "TracedItemNativeCatch");
}

// --- show and click events ---

std::string TracedItemEvent::serialize() const
{
    JsonOut out;
    writeEvent(out, *this);
    return finishJson(out, event_);
}

bool TracedItemEvent::deserialize(const std::string& text)
{
    return readJsonRecord(event_, text, [this](const JsonDoc& doc) {
        setMode(TypeConvert::toMode(doc.stringValue("/mode").c_str()));
        setDeviceId(doc.stringValue("/device_id"));
        setDeviceType(TypeConvert::toDeviceType(doc.stringValue("/device_type").c_str()));
        setPackage(doc.stringValue("/package"));
        setTargetPackage(doc.stringValue("/target_package"));
        setCountry(doc.stringValue("/country"));
        setTime(doc.doubleValue("/time"));
        setMethod(clampToFloat(doc.doubleValue("/method")));
        setFrame(TypeConvert::toFrameType(doc.intValue("/frame")));
        setPlatform(TypeConvert::toPlatform(doc.stringValue("/platform").c_str()));
    });
}

std::string TracedItemShowGroup::serialize() const
{
    JsonOut out;
    writeEvents(out, getItems());
    return finishJson(out, "TracedItemShowGroup");
}

std::string TracedItemClickGroup::serialize() const
{
    JsonOut out;
    writeEvents(out, getItems());
    return finishJson(out, "TracedItemClickGroup");
}

std::string TracedItemActionGroup::serialize() const
{
    JsonOut out;
    out.startObject().key("show");
    writeEvents(out, getShowItems());
    out.key("click");
    writeEvents(out, getClickItems());
    out.endObject();
    return finishJson(out, "TracedItemActionGroup");
}

// --- more and mark ---

std::string TracedItemMore::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("device_id")
        .string(getDeviceId())
        .key("package")
        .string(getPackage())
        .key("country")
        .string(getCountry())
        .key("lang")
        .string(TypeConvert::toString(getLanguage()))
        .endObject();
    return finishJson(out, "TracedItemMore");
}

std::string TracedItemMark::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("device_id")
        .string(getDeviceId())
        .key("op")
        .string(TypeConvert::toString(getMarkMode()))
        .key("package_list")
        .startArray();
    for (const std::string& p : getPackages()) out.string(p);
    out.endArray().endObject();
    return finishJson(out, "TracedItemMark");
}

}  // namespace tolvane
