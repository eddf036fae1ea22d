// Request bodies, show and click events, their groups and batches: key names and order are
// the protocol.
#include <cmath>
#include <limits>

#include "model_support.h"
#include "promokit/model/TracedItems.h"

using namespace tolvane;
using namespace modeltest;

namespace {

class RecordTest : public ModelTest {};

TEST_F(RecordTest, FreshRequestBodies)
{
    EXPECT_EQ(TracedItemInit().serialize(), R"({"device_id":""})");
    EXPECT_EQ(
        TracedItemScreenStart().serialize(),
        R"({"device_id":"","device_type":"undefine","package":"","country":"","first_start":false,"platform":"","mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})");
    EXPECT_EQ(
        TracedItemStickeeStart().serialize(),
        R"({"device_id":"","device_type":"undefine","package":"","country":"","first_start":false,"platform":"","mode":"stickee"})");
    EXPECT_EQ(
        TracedItemAlertStart().serialize(),
        R"({"device_id":"","device_type":"undefine","package":"","country":"","first_start":false,"platform":"","mode":"popup","lang":"en"})");
    EXPECT_EQ(
        TracedItemBannerStart().serialize(),
        R"({"device_id":"","package":"","country":"","mode":"banner","lang":"en","first_start":false,"platform":"","device_type":"undefine"})");
    EXPECT_EQ(
        TracedItemNativeStart().serialize(),
        R"({"device_id":"","package":"","country":"","mode":"native","lang":"en","first_start":false,"platform":"","device_type":"undefine"})");
    EXPECT_EQ(
        TracedItemScreenCatch().serialize(),
        R"({"device_id":"","package":"","country":"","mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})");
    EXPECT_EQ(TracedItemStickeeCatch().serialize(), R"({"device_id":"","package":"","country":"","mode":"stickee"})");
    EXPECT_EQ(TracedItemAlertCatch().serialize(),
              R"({"device_id":"","package":"","country":"","mode":"popup","lang":"en"})");
    EXPECT_EQ(TracedItemBannerCatch().serialize(),
              R"({"device_id":"","package":"","country":"","mode":"banner","lang":"en"})");
    EXPECT_EQ(TracedItemNativeCatch().serialize(),
              R"({"device_id":"","package":"","country":"","mode":"native","lang":"en"})");
    EXPECT_EQ(TracedItemMore().serialize(), R"({"device_id":"","package":"","country":"","lang":"en"})");
    EXPECT_EQ(TracedItemMark().serialize(), R"({"device_id":"","op":"package_update","package_list":[]})");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(RecordTest, FilledRequestBodies)
{
    TracedItemScreenStart screen;
    screen.setDeviceId("dev-1");
    screen.setDeviceType(DeviceType::Android);
    screen.setDeviceWidth(720);
    screen.setDeviceHeight(1280);
    screen.setDirection(DeviceDirection::Horizontal);
    screen.setPackage("com.camp");
    screen.setCountry("us");
    screen.setFirstStart(true);
    screen.setPlatform(Platform::GooglePlay);
    screen.setS3ConfigFirst(true);
    EXPECT_EQ(
        screen.serialize(),
        R"({"device_id":"dev-1","device_type":"android","package":"com.camp","country":"us","first_start":true,"platform":"googleplay","mode":"screen","device_width":720,"device_height":1280,"dir":"h","s3_conf":true})");

    TracedItemScreenCatch screenCatch;
    screenCatch.setDeviceWidth(-5);
    screenCatch.setDirection(static_cast<DeviceDirection>(3));
    EXPECT_EQ(
        screenCatch.serialize(),
        R"({"device_id":"","package":"","country":"","mode":"screen","device_width":-5,"device_height":0,"dir":"v","s3_conf":false})");

    TracedItemBannerStart banner;
    banner.setLanguage(Language::Zh);
    banner.setFirstStart(true);
    banner.setPlatform(Platform::GooglePlay);
    banner.setDeviceType(DeviceType::Android);
    EXPECT_EQ(
        banner.serialize(),
        R"({"device_id":"","package":"","country":"","mode":"banner","lang":"zh","first_start":true,"platform":"googleplay","device_type":"android"})");

    TracedItemAlertStart alert;
    alert.setLanguage(Language::Other);
    alert.setPlatform(static_cast<Platform>(9));
    alert.setDeviceType(DeviceType::IPad);
    EXPECT_EQ(
        alert.serialize(),
        R"({"device_id":"","device_type":"iPad","package":"","country":"","first_start":false,"platform":"","mode":"popup","lang":"en"})");

    TracedItemNativeCatch native;
    native.setLanguage(Language::Ja);
    EXPECT_EQ(native.serialize(), R"({"device_id":"","package":"","country":"","mode":"native","lang":"ja"})");

    TracedItemMore more;
    more.setDeviceId("d");
    more.setLanguage(Language::Zh);
    EXPECT_EQ(more.serialize(), R"({"device_id":"d","package":"","country":"","lang":"zh"})");

    TracedItemMark mark;
    mark.setDeviceId("d");
    mark.setPackages({"a.b", "c\"d"});
    EXPECT_EQ(mark.serialize(), R"({"device_id":"d","op":"package_update","package_list":["a.b","c\"d"]})");
}

TEST_F(RecordTest, TextsAreEscapedAndPassUTF8Through)
{
    TracedItemStickeeCatch r;
    r.setPackage("a\"b\\c\x01\n");
    r.setCountry("\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(r.serialize(),
              "{\"device_id\":\"\",\"package\":\"a\\\"b\\\\c\\u0001\\n\",\"country\":\"\xE6\x97\xA5\xE6\x9C\xAC\","
              "\"mode\":\"stickee\"}");
}

// --- events ---

TEST_F(RecordTest, FreshEventForm)
{
    const char* expected =
        R"({"device_id":"","device_type":"undefine","package":"","target_package":"","country":"","time":0.0,"method":0.0,"frame":0,"platform":"","mode":"screen"})";
    EXPECT_EQ(TracedItemShowSingle().serialize(), expected);
    EXPECT_EQ(TracedItemClickSingle().serialize(), expected);
}

TracedItemShowSingle sampleShow()
{
    TracedItemShowSingle e;
    e.setMode(Mode::ScreenFull);
    e.setTracedId(77);
    e.setDeviceId("dev");
    e.setDeviceType(DeviceType::Android);
    e.setPackage("com.camp");
    e.setTargetPackage("com.other");
    e.setCountry("gb");
    e.setTime(1700000000.125);
    e.setMethod(0.1f);
    e.setFrame(FrameType::StartFull);
    e.setPlatform(Platform::GooglePlay);
    return e;
}

TEST_F(RecordTest, EventGoldenFormAndRoundTrip)
{
    const std::string text = sampleShow().serialize();
    EXPECT_EQ(
        text,
        R"({"device_id":"dev","device_type":"android","package":"com.camp","target_package":"com.other","country":"gb","time":1700000000.125,"method":0.10000000149011612,"frame":4,"platform":"googleplay","mode":"screen_full"})");
    TracedItemShowSingle back;
    back.setTracedId(5);
    ASSERT_TRUE(back.deserialize(text));
    EXPECT_EQ(back.getMode(), Mode::ScreenFull);
    EXPECT_EQ(back.getTracedId(), 5);  // not on the wire
    EXPECT_EQ(back.getDeviceId(), "dev");
    EXPECT_EQ(back.getDeviceType(), DeviceType::Android);
    EXPECT_EQ(back.getPackage(), "com.camp");
    EXPECT_EQ(back.getTargetPackage(), "com.other");
    EXPECT_EQ(back.getCountry(), "gb");
    EXPECT_EQ(back.getTime(), 1700000000.125);
    EXPECT_EQ(back.getMethod(), 0.1f);
    EXPECT_EQ(back.getFrame(), FrameType::StartFull);
    EXPECT_EQ(back.getPlatform(), Platform::GooglePlay);
    EXPECT_EQ(back.serialize(), text);

    TracedItemClickSingle click;
    click.setTime(2.0);
    click.setMode(static_cast<Mode>(7));
    const std::string clickText = click.serialize();
    EXPECT_NE(clickText.find("\"time\":2.0,"), std::string::npos);
    TracedItemClickSingle clickBack;
    ASSERT_TRUE(clickBack.deserialize(clickText));
    EXPECT_EQ(clickBack.getMode(), Mode::Stickee);
}

TEST_F(RecordTest, EventThatCannotBeWrittenGivesNoText)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TracedItemClickSingle e;
        e.setTime(bad);
        EXPECT_EQ(e.serialize(), "");
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemClickSingle", "Serialize Error")}));
        TracedItemShowSingle s;
        s.setMethod(-std::numeric_limits<float>::infinity());
        EXPECT_EQ(s.serialize(), "");
        TracedItemShowGroup group;
        group.setItems({TracedItemShowSingle(), s});
        EXPECT_EQ(group.serialize(), "");
        TracedItemActionGroup batch;
        batch.setShowItems({s});
        EXPECT_EQ(batch.serialize(), "");
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemShowSingle", "Serialize Error"),
                                                      json("TracedItemShowGroup", "Serialize Error"),
                                                      json("TracedItemActionGroup", "Serialize Error")}));
    }
}

TEST_F(RecordTest, MalformedEventTexts)
{
    const std::string valid = sampleShow().serialize();
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"mode", "string"},    {"device_id", "string"},      {"device_type", "string"},
        {"package", "string"}, {"target_package", "string"}, {"country", "string"},
        {"time", "double"},    {"method", "double"},         {"frame", "int"},
        {"platform", "string"}};
    for (const char* text : {"", "null", "{", "{}{}"}) {
        TracedItemClickSingle e;
        EXPECT_FALSE(e.deserialize(text)) << text;
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemClickSingle", nullResult())}));
    }
    for (const char* text : {"[]", "1"}) {
        TracedItemShowSingle e;
        EXPECT_FALSE(e.deserialize(text));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemShowSingle", notFound("/mode"))}));
    }
    for (const auto& [key, type] : keys) {
        SCOPED_TRACE(key);
        const std::string member = "\"" + key + "\":";
        size_t at = valid.find(member);
        size_t valueAt = at + member.size();
        size_t end = valid[valueAt] == '"' ? valid.find('"', valueAt + 1) + 1 : valid.find_first_of(",}", valueAt);
        std::string wrong = type == "string" ? "1" : "\"1\"";
        std::string mistyped = valid.substr(0, valueAt) + wrong + valid.substr(end);
        std::string renamed = valid.substr(0, at) + "\"other\":" + valid.substr(valueAt);
        TracedItemShowSingle a;
        EXPECT_FALSE(a.deserialize(mistyped));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemShowSingle", notA("/" + key, type))}));
        TracedItemShowSingle b;
        EXPECT_FALSE(b.deserialize(renamed));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemShowSingle", notFound("/" + key))}));
    }
}

TEST_F(RecordTest, EventReadStopsAtTheFailingKey)
{
    TracedItemShowSingle e;
    e.setPlatform(Platform::H5);
    EXPECT_FALSE(e.deserialize(
        R"({"mode":"banner","device_id":"d","device_type":"iPhone","package":"p","target_package":"t","country":"c","time":3,"method":1e300,"frame":2.5,"platform":"appstore"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("TracedItemShowSingle", notA("/frame", "int"))}));
    EXPECT_EQ(e.getMode(), Mode::Banner);
    EXPECT_EQ(e.getCountry(), "c");
    EXPECT_EQ(e.getTime(), 3.0);
    EXPECT_EQ(e.getMethod(), std::numeric_limits<float>::max());  // narrowed within range
    EXPECT_EQ(e.getFrame(), FrameType::Default);
    EXPECT_EQ(e.getPlatform(), Platform::H5);
}

TEST_F(RecordTest, GroupsAndBatches)
{
    TracedItemShowGroup shows;
    EXPECT_EQ(shows.serialize(), "[]");
    TracedItemShowSingle a = sampleShow();
    TracedItemShowSingle b;
    b.setPackage("second");
    shows.setItems({a, b});
    ASSERT_EQ(shows.getItems().size(), 2u);
    EXPECT_EQ(shows.serialize(), "[" + a.serialize() + "," + b.serialize() + "]");

    TracedItemClickGroup clicks;
    EXPECT_EQ(clicks.serialize(), "[]");

    TracedItemActionGroup batch;
    EXPECT_EQ(batch.serialize(), R"({"show":[],"click":[]})");
    TracedItemClickSingle click;
    click.setMode(Mode::More);
    batch.setClickItems({click});
    EXPECT_EQ(batch.serialize(), "{\"show\":[],\"click\":[" + click.serialize() + "]}");
    batch.setShowItems({a, b});
    EXPECT_EQ(batch.serialize(),
              "{\"show\":[" + a.serialize() + "," + b.serialize() + "],\"click\":[" + click.serialize() + "]}");
    EXPECT_TRUE(errors.take().empty());
}

}  // namespace
