// The user ad statistics records and their upload body.
#include "model_support.h"
#include "promokit/model/UserTracedItems.h"

using namespace tolvane;
using namespace modeltest;

namespace {

class UserTracedTest : public ModelTest {};

UserTracedItemAd ad(const char* countType, const char* adType, const char* platform, int time, int count)
{
    UserTracedItemAd a;
    a.setAdCountType(countType);
    a.setAdAdType(adType);
    a.setAdPlatform(platform);
    a.setTime(time);
    a.setCount(count);
    return a;
}

UserTracedItemAdEcpm ecpm(const char* platform, const char* platformId)
{
    UserTracedItemAdEcpm e;
    e.setAdType("reward");
    e.setPosType("level");
    e.setPosId("L3");
    e.setPlatform(platform);
    e.setPlatformId(platformId);
    e.setTime(1700000000);
    e.setCount(2);
    return e;
}

TEST_F(UserTracedTest, GoldenFormsAndRoundTrips)
{
    EXPECT_EQ(UserTracedItemAd().serialize(), R"({"count_type":"","platform":"","ad_type":"","time":0,"count":1})");
    const UserTracedItemAd a = ad("show", "video", "admob", 1700000000, 3);
    const std::string aText =
        R"({"count_type":"show","platform":"admob","ad_type":"video","time":1700000000,"count":3})";
    EXPECT_EQ(a.serialize(), aText);
    UserTracedItemAd aBack;
    ASSERT_TRUE(aBack.deserialize(aText));
    EXPECT_EQ(aBack.getDescription(), a.getDescription());
    EXPECT_EQ(aBack.getCount(), 3);
    EXPECT_EQ(aBack.serialize(), aText);

    struct Case {
        const char* platform;
        const char* platformId;
        const char* text;
    };
    for (
        const Case& c :
        {Case{"", "", R"({"type":"reward","pos_type":"level","pos_id":"L3","time":1700000000,"count":2})"},
         Case{"max", "",
              R"({"type":"reward","pos_type":"level","pos_id":"L3","time":1700000000,"count":2,"platform":"max"})"},
         Case{"", "u-1",
              R"({"type":"reward","pos_type":"level","pos_id":"L3","time":1700000000,"count":2,"platform_id":"u-1"})"},
         Case{
             "max", "u-1",
             R"({"type":"reward","pos_type":"level","pos_id":"L3","time":1700000000,"count":2,"platform":"max","platform_id":"u-1"})"}}) {
        SCOPED_TRACE(c.text);
        const UserTracedItemAdEcpm e = ecpm(c.platform, c.platformId);
        EXPECT_EQ(e.serialize(), c.text);
        UserTracedItemAdEcpm back;
        ASSERT_TRUE(back.deserialize(c.text));
        EXPECT_EQ(back.getPlatform(), c.platform);
        EXPECT_EQ(back.getPlatformId(), c.platformId);
        EXPECT_EQ(back.serialize(), c.text);
    }
    EXPECT_EQ(UserTracedItemAdEcpm().serialize(), R"({"type":"","pos_type":"","pos_id":"","time":0,"count":1})");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(UserTracedTest, DescriptionsAreTheMergeKeys)
{
    EXPECT_EQ(ad("show", "video", "admob", 17, 1).getDescription(), "17_show_video_admob");
    EXPECT_EQ(ad("show", "video", "admob", 17, 1).getDescription(),
              ad("show", "video", "admob", 17, 9).getDescription());
    UserTracedItemAdEcpm e = ecpm("max", "u-1");
    EXPECT_EQ(e.getDescription(), "1700000000_reward_L3_u-1");
    UserTracedItemAdEcpm other = e;
    other.setPosType("menu");
    other.setPlatform("other");
    EXPECT_EQ(other.getDescription(), e.getDescription());
}

TEST_F(UserTracedTest, UploadBody)
{
    UserTracedItem upload;
    EXPECT_EQ(upload.serialize(),
              R"({"headers":{"country":"","package":"","device_id":"","device_type":"undefine","version":""}})");
    upload.setCountry("us");
    upload.setPackage("com.camp");
    upload.setDeviceId("dev");
    upload.setDeviceType(DeviceType::Android);
    upload.setVersion("1.2");
    const UserTracedItemAd first = ad("show", "video", "admob", 1, 1);
    const UserTracedItemAd second = ad("click", "banner", "max", 2, 4);
    upload.pushAd(first);
    upload.pushAd(second);
    const std::string headers =
        R"({"headers":{"country":"us","package":"com.camp","device_id":"dev","device_type":"android","version":"1.2"})";
    EXPECT_EQ(upload.serialize(), headers + ",\"ads\":[" + first.serialize() + "," + second.serialize() + "]}");
    const UserTracedItemAdEcpm e = ecpm("max", "");
    upload.pushAd(e);
    EXPECT_EQ(upload.serialize(), headers + ",\"ads\":[" + first.serialize() + "," + second.serialize() +
                                      "],\"ecpm_ads\":[" + e.serialize() + "]}");
    upload.setAds({});
    EXPECT_EQ(upload.serialize(), headers + ",\"ecpm_ads\":[" + e.serialize() + "]}");
    EXPECT_EQ(upload.getAdEcpms().size(), 1u);
    EXPECT_TRUE(upload.deserialize("anything"));
}

TEST_F(UserTracedTest, MalformedRecordTexts)
{
    struct Row {
        std::string text;
        std::string reason;
    };
    const std::vector<Row> adRows = {
        {"", nullResult()},
        {"null", nullResult()},
        {"{", nullResult()},
        {"[]", notFound("/count_type")},
        {R"({"platform":"p","ad_type":"a","time":1,"count":1})", notFound("/count_type")},
        {R"({"count_type":"c","ad_type":"a","time":1,"count":1})", notFound("/platform")},
        {R"({"count_type":"c","platform":"p","time":1,"count":1})", notFound("/ad_type")},
        {R"({"count_type":"c","platform":"p","ad_type":"a","count":1})", notFound("/time")},
        {R"({"count_type":"c","platform":"p","ad_type":"a","time":1})", notFound("/count")},
        {R"({"count_type":1,"platform":"p","ad_type":"a","time":1,"count":1})", notA("/count_type", "string")},
        {R"({"count_type":"c","platform":"p","ad_type":"a","time":1.5,"count":1})", notA("/time", "int")},
        {R"({"count_type":"c","platform":"p","ad_type":"a","time":1,"count":4294967296})", notA("/count", "int")},
    };
    for (const auto& row : adRows) {
        SCOPED_TRACE(row.text);
        UserTracedItemAd a;
        EXPECT_FALSE(a.deserialize(row.text));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("UserTracedItemAd", row.reason)}));
    }
    const std::vector<Row> ecpmRows = {
        {"nope", nullResult()},
        {R"({"pos_type":"l","pos_id":"x","time":1,"count":1})", notFound("/type")},
        {R"({"type":"r","pos_id":"x","time":1,"count":1})", notFound("/pos_type")},
        {R"({"type":"r","pos_type":"l","time":1,"count":1})", notFound("/pos_id")},
        {R"({"type":"r","pos_type":"l","pos_id":"x","count":1})", notFound("/time")},
        {R"({"type":"r","pos_type":"l","pos_id":"x","time":1})", notFound("/count")},
        {R"({"type":"r","pos_type":"l","pos_id":"x","time":1,"count":1,"platform":3})", notA("/platform", "string")},
        {R"({"type":"r","pos_type":"l","pos_id":"x","time":1,"count":1,"platform_id":null})",
         notA("/platform_id", "string")},
    };
    for (const auto& row : ecpmRows) {
        SCOPED_TRACE(row.text);
        UserTracedItemAdEcpm e;
        EXPECT_FALSE(e.deserialize(row.text));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("UserTracedItemAdEcpm", row.reason)}));
    }
    // A failed read keeps what it read before the failing member.
    UserTracedItemAd partial;
    EXPECT_FALSE(partial.deserialize(R"({"count_type":"c","platform":"p","ad_type":"a","time":"1"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("UserTracedItemAd", notA("/time", "int"))}));
    EXPECT_EQ(partial.getAdAdType(), "a");
    EXPECT_EQ(partial.getTime(), 0);
    // An absent optional member leaves the field as it was.
    UserTracedItemAdEcpm kept = ecpm("max", "u-1");
    ASSERT_TRUE(kept.deserialize(R"({"type":"r","pos_type":"l","pos_id":"x","time":1,"count":1})"));
    EXPECT_EQ(kept.getPlatform(), "max");
    EXPECT_TRUE(errors.take().empty());
}

}  // namespace
