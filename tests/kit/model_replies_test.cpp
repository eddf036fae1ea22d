// Start, catch and more-games replies: the common reading road, its reports, and the values
// each reply hands to its items.
#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>

#include "model_support.h"
#include "promokit/core/runtime/TypeConvert.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace modeltest;

namespace {

struct Key {
    std::string name;   // without '/'
    std::string value;  // valid JSON
    std::string type;   // the reader's type word
};

std::string object(const std::vector<Key>& keys, const std::string& apps, int drop = -1, int wrongAt = -1)
{
    std::string s = "{";
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        if (i == drop) continue;
        std::string v = keys[i].value;
        if (i == wrongAt) v = keys[i].type == "string" ? "7" : "\"7\"";
        s += "\"" + keys[i].name + "\":" + v + ",";
    }
    return s + "\"apps\":" + apps + "}";
}

struct Outcome {
    bool ok;
    size_t apps;
    size_t installed;
};

struct ReplyCase {
    const char* event;
    std::vector<Key> keys;  // required, in reading order
    std::string item;       // one valid item object of the reply's item class
    std::function<Outcome(const std::string&)> read;
};

template <class Reply>
std::function<Outcome(const std::string&)> reader()
{
    return [](const std::string& body) {
        Reply r;
        bool ok = r.deserialize(body);
        return Outcome{ok, r.getApps().size(), r.getInstalledApps().size()};
    };
}

const Key kTime{"time", "1700000000.5", "double"};
const Key kMethod{"method", "2.5", "double"};
const Key kFrame{"frame", "4", "int"};
const Key kCache{"cache", "3", "int"};
const Key kSwitch{"stickee_time", "8", "double"};
const Key kClose{"stickee_close", "1", "int"};
const Key kRestart{"time_interval", "120", "int"};
const Key kTrack{"merge_interval", "60", "int"};
const Key kBanner{"banner_time", "45", "int"};
const Key kDelay{"full_delay_time", "1500", "double"};
const Key kJump{"ios_jump_mode", "0", "int"};
const Key kStore{"full_store_mode", "1", "int"};
const Key kShow{"full_show_mode", "\"always\"", "string"};

const char* kScreenItem = R"({"package":"p","store_url":"s","screen_url":"u"})";
const char* kStickeeItem = R"({"package":"p","store_url":"s","stickee_url":"u","stickee_frame":2,"stickee_speed":100})";
const char* kAlertItem = R"({"package":"p","store_url":"s","name":"n","icon_url":"u","popup_desc":"d"})";
const char* kBannerItem = R"({"package":"p","store_url":"s","name":"n","icon_url":"u","button":"b"})";
const char* kNativeItem =
    R"({"package":"p","store_url":"s","name":"n","native_desc":"d","native_img_url":"u","button":"b"})";
const char* kMoreItem = R"({"package":"p","store_url":"s","name":"n","icon_url":"u"})";

std::vector<ReplyCase> replyCases()
{
    return {
        {"RespondItemScreenStart",
         {kTime, kMethod, kFrame, kCache, kRestart, kTrack, kDelay, kJump, kStore, kShow},
         kScreenItem,
         reader<RespondItemScreenStart>()},
        {"RespondItemStickeeStart",
         {kTime, kMethod, kCache, kSwitch, kClose, kRestart, kTrack, kJump},
         kStickeeItem,
         reader<RespondItemStickeeStart>()},
        {"RespondItemAlertStart",
         {kTime, kMethod, kCache, kRestart, kTrack, kJump},
         kAlertItem,
         reader<RespondItemAlertStart>()},
        {"RespondItemBannerStart",
         {kTime, kMethod, kCache, kRestart, kTrack, kBanner, kJump},
         kBannerItem,
         reader<RespondItemBannerStart>()},
        {"RespondItemNativeStart",
         {kTime, kMethod, kCache, kRestart, kTrack, kJump},
         kNativeItem,
         reader<RespondItemNativeStart>()},
        {"RespondItemScreenCatch",
         {kTime, kMethod, kFrame, kCache, kDelay, kJump, kStore, kShow},
         kScreenItem,
         reader<RespondItemScreenCatch>()},
        {"RespondItemStickeeCatch",
         {kTime, kMethod, kCache, kSwitch, kClose, kJump},
         kStickeeItem,
         reader<RespondItemStickeeCatch>()},
        {"RespondItemAlertCatch", {kTime, kMethod, kCache, kJump}, kAlertItem, reader<RespondItemAlertCatch>()},
        {"RespondItemBannerCatch",
         {kTime, kMethod, kCache, kBanner, kJump},
         kBannerItem,
         reader<RespondItemBannerCatch>()},
        {"RespondItemNativeCatch", {kTime, kMethod, kCache, kJump}, kNativeItem, reader<RespondItemNativeCatch>()},
        {"RespondItemMore", {kTime, kRestart, kTrack, kJump}, kMoreItem, reader<RespondItemMore>()},
    };
}

class ReplyTest : public ModelTest {};

TEST_F(ReplyTest, MalformedBodies)
{
    for (const auto& c : replyCases()) {
        SCOPED_TRACE(c.event);
        const std::string apps = std::string("[") + c.item + "]";
        struct Row {
            std::string body;
            std::vector<Report> reports;
        };
        std::vector<Row> rows = {
            {"", {json(c.event, nullResult())}},
            {"not json", {json(c.event, nullResult())}},
            {"null", {json(c.event, nullResult())}},
            {object(c.keys, apps) + "{}", {json(c.event, nullResult())}},
            {"[]", {json(c.event, notFound("/time"))}},
            {"17", {json(c.event, notFound("/time"))}},
            {"\"x\"", {json(c.event, notFound("/time"))}},
            {object(c.keys, apps).insert(1, "\"time\":1,"), {}},  // duplicate member names: first wins
        };
        // The server's refusal, whatever the type of its err member.
        for (const char* err : {"\"quota\"", "\"\"", "3", "null", "true", "{}", "[\"x\"]"}) {
            std::string reason = err[0] == '"' ? std::string(err + 1, strlen(err) - 2) : "Undefine";
            rows.push_back(
                {object(c.keys, apps).insert(1, std::string("\"err\":") + err + ","), {server(c.event, reason)}});
        }
        // The refusal is checked before any value.
        rows.push_back({R"({"err":"x"})", {server(c.event, "x")}});
        // Each required key missing, then of another type, in turn.
        for (int k = 0; k < static_cast<int>(c.keys.size()); ++k) {
            rows.push_back({object(c.keys, apps, k), {json(c.event, notFound("/" + c.keys[k].name))}});
            rows.push_back({object(c.keys, apps, -1, k), {json(c.event, notA("/" + c.keys[k].name, c.keys[k].type))}});
        }
        // The item list.
        std::string noApps = object(c.keys, "0");
        noApps.erase(noApps.rfind(",\"apps\""), std::string::npos);
        noApps += "}";
        rows.push_back({noApps, {json(c.event, notFound("/apps"))}});
        for (const char* notArray : {"{}", "\"x\"", "null", "3"})
            rows.push_back(
                {object(c.keys, notArray), {json(c.event, "Deserialize Error: \"/apps\" value is not array")}});

        for (const auto& row : rows) {
            SCOPED_TRACE(row.body);
            Outcome out = c.read(row.body);
            EXPECT_EQ(out.ok, row.reports.empty());
            EXPECT_EQ(errors.take(), row.reports);
            if (!row.reports.empty()) {
                EXPECT_EQ(out.apps, 0u);
                EXPECT_EQ(out.installed, 0u);
            }
        }
    }
}

TEST_F(ReplyTest, ItemListOutcomes)
{
    services().installed = {"inst.a", "inst.b"};
    for (const auto& c : replyCases()) {
        SCOPED_TRACE(c.event);
        std::string item = c.item;
        auto withPackage = [&](const std::string& p) {
            std::string s = item;
            s.replace(s.find("\"p\""), 3, "\"" + p + "\"");
            return s;
        };
        // Empty list: a success with nothing in it.
        Outcome empty = c.read(object(c.keys, "[]"));
        EXPECT_TRUE(empty.ok);
        EXPECT_EQ(empty.apps + empty.installed, 0u);
        EXPECT_TRUE(errors.take().empty());
        // Every element broken: false, one report per element from the item class, none more.
        Outcome broken = c.read(object(c.keys, R"([{"package":1},"x",null])"));
        EXPECT_FALSE(broken.ok);
        EXPECT_EQ(errors.take().size(), 3u);
        // Broken elements are dropped, duplicates of not-installed apps are kept, installed
        // apps collapse to one per package.
        std::string apps = "[" + withPackage("x") + ",{}," + withPackage("x") + "," + withPackage("inst.b") + "," +
                           withPackage("inst.a") + "," + withPackage("inst.b") + "]";
        Outcome mixed = c.read(object(c.keys, apps));
        EXPECT_TRUE(mixed.ok);
        EXPECT_EQ(mixed.apps, 2u);
        EXPECT_EQ(mixed.installed, 2u);
        EXPECT_EQ(errors.take().size(), 1u);
        // Only installed apps is still a success.
        Outcome onlyInstalled = c.read(object(c.keys, "[" + withPackage("inst.a") + "]"));
        EXPECT_TRUE(onlyInstalled.ok);
        EXPECT_EQ(onlyInstalled.installed, 1u);
    }
}

TEST_F(ReplyTest, AListOverTheItemCapIsRefusedWhole)
{
    for (const auto& c : replyCases()) {
        SCOPED_TRACE(c.event);
        auto appsOf = [&](std::size_t n) {
            std::string apps = "[";
            for (std::size_t i = 0; i < n; ++i) apps += (i > 0 ? "," : "") + c.item;
            return apps + "]";
        };
        Outcome atCap = c.read(object(c.keys, appsOf(kMaxListItems)));
        EXPECT_TRUE(atCap.ok);
        EXPECT_EQ(atCap.apps, kMaxListItems);
        EXPECT_TRUE(errors.take().empty());
        Outcome over = c.read(object(c.keys, appsOf(kMaxListItems + 1)));
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(over.apps + over.installed, 0u);
        EXPECT_EQ(errors.take(),
                  (std::vector<Report>{json(c.event, "Deserialize Error: \"/apps\" holds more than 1000 items")}));
    }
}

TEST_F(ReplyTest, InstalledAppsComeOutByPackageWithTheLaterDuplicate)
{
    services().installed = {"b", "a"};
    RespondItemAlertStart r;
    ASSERT_TRUE(
        r.deserialize(R"({"time":1,"method":1,"cache":1,"time_interval":1,"merge_interval":1,"ios_jump_mode":1,"apps":[
      {"package":"b","store_url":"s1","name":"n","icon_url":"u","popup_desc":"d"},
      {"package":"z","store_url":"s","name":"n","icon_url":"u","popup_desc":"d"},
      {"package":"a","store_url":"s","name":"n","icon_url":"u","popup_desc":"d"},
      {"package":"b","store_url":"s2","name":"n","icon_url":"u","popup_desc":"d"},
      {"package":"y","store_url":"s","name":"n","icon_url":"u","popup_desc":"d"}]})"));
    ASSERT_EQ(r.getInstalledApps().size(), 2u);
    EXPECT_EQ(r.getInstalledApps()[0].getPackage(), "a");
    EXPECT_EQ(r.getInstalledApps()[1].getPackage(), "b");
    EXPECT_EQ(r.getInstalledApps()[1].getStoreURL(), "s2");
    ASSERT_EQ(r.getApps().size(), 2u);
    EXPECT_EQ(r.getApps()[0].getPackage(), "z");
    EXPECT_EQ(r.getApps()[1].getPackage(), "y");
}

TEST_F(ReplyTest, ScreenStartValuesAndWhatItsItemsReceive)
{
    RespondItemScreenStart r;
    EXPECT_EQ(r.getRestartInterval(), 7200);
    EXPECT_EQ(r.getStoreJumpAction(), StoreJumpAction::Default);
    ASSERT_TRUE(r.deserialize(R"({"time":1700000000.25,"method":0.5,"frame":4,"cache":2,"time_interval":120,
      "merge_interval":30,"full_delay_time":1500,"ios_jump_mode":0,"full_store_mode":1,"full_show_mode":"always",
      "full_close_mode":true,"download_mode":1,"apps":[{"package":"p","store_url":"s","screen_url":"u"}]})"));
    EXPECT_TRUE(errors.take().empty());
    EXPECT_DOUBLE_EQ(r.getTime(), 1700000000.25);
    EXPECT_FLOAT_EQ(r.getMethod(), 0.5f);
    EXPECT_EQ(r.getFrame(), FrameType::StartFull);
    EXPECT_EQ(r.getCache(), 2);
    EXPECT_EQ(r.getRestartInterval(), 7200);
    EXPECT_EQ(r.getTrackInterval(), 30);
    EXPECT_FLOAT_EQ(r.getStartFullDelayTime(), 1.5f);
    EXPECT_EQ(r.getStoreMode(), StoreMode::WithoutImage);
    EXPECT_EQ(r.getStartFullShowMode(), StartFullShowMode::Always);
    EXPECT_TRUE(r.getCheckEnable());
    EXPECT_EQ(r.getDownloadMode(), DownloadMode::NoStorePage);
    ASSERT_EQ(r.getApps().size(), 1u);
    const AppScreenItem& item = r.getApps()[0];
    EXPECT_EQ(item.getFrame(), FrameType::StartFull);
    EXPECT_FLOAT_EQ(item.getStartFullDelayTime(), 1.5f);
    EXPECT_EQ(item.getStoreJumpAction(), StoreJumpAction::Preload);
    EXPECT_EQ(item.getStoreMode(), StoreMode::WithoutImage);
}

TEST_F(ReplyTest, StartFullShowModeTexts)
{
    for (const auto& [text, mode] :
         std::vector<std::pair<std::string, StartFullShowMode>>{{"always", StartFullShowMode::Always},
                                                                {"once", StartFullShowMode::Once},
                                                                {"Always", StartFullShowMode::Once},
                                                                {"", StartFullShowMode::Once}}) {
        RespondItemScreenCatch r;
        ASSERT_TRUE(r.deserialize(
            R"({"time":1,"method":1,"frame":0,"cache":1,"full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":")" +
            text + R"(","apps":[]})"));
        EXPECT_EQ(r.getStartFullShowMode(), mode) << text;
    }
}

TEST_F(ReplyTest, InterstitialOptionalKeysOfAnotherTypeAreReportedAndSkipped)
{
    const std::string base =
        R"({"time":1,"method":1,"frame":0,"cache":1,"time_interval":1,"merge_interval":1,"full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once",)";
    const std::string apps = R"("apps":[{"package":"p","store_url":"s","screen_url":"u"}]})";
    RespondItemScreenStart absent;
    EXPECT_TRUE(absent.deserialize(base + apps));
    EXPECT_TRUE(errors.take().empty());
    EXPECT_FALSE(absent.getCheckEnable());
    EXPECT_EQ(absent.getDownloadMode(), DownloadMode::Default);

    RespondItemScreenStart start;
    EXPECT_TRUE(start.deserialize(base + R"("full_close_mode":1,"download_mode":"1",)" + apps));
    EXPECT_EQ(
        errors.take(),
        (std::vector<Report>{json("RespondItemScreenStart", "Deserialize Error: \"/full_close_mode\" is not found"),
                             json("RespondItemScreenStart", "Deserialize Error: \"/download_mode\" is not found")}));
    EXPECT_FALSE(start.getCheckEnable());
    EXPECT_EQ(start.getDownloadMode(), DownloadMode::Default);

    RespondItemScreenCatch catchReply;
    EXPECT_TRUE(catchReply.deserialize(base + R"("full_close_mode":null,"download_mode":2.0,)" + apps));
    EXPECT_EQ(
        errors.take(),
        (std::vector<Report>{json("RespondItemScreenCatch", "Deserialize Error: \"/full_close_mode\" is not found"),
                             json("RespondItemScreenCatch", "Deserialize Error: \"/download_mode\" is not found")}));
    // The reply's result still rests on its items.
    RespondItemScreenCatch noItems;
    EXPECT_FALSE(noItems.deserialize(base + R"("download_mode":"x","apps":[{}]})"));
}

TEST_F(ReplyTest, StickeeValuesAndTheCloseFlagAsInteger)
{
    RespondItemStickeeStart r;
    ASSERT_TRUE(r.deserialize(
        R"({"time":5,"method":1,"cache":1,"stickee_time":7.5,"stickee_close":2,"time_interval":1,"merge_interval":1,"ios_jump_mode":3,
      "apps":[{"package":"p","store_url":"s","stickee_url":"u","stickee_frame":2,"stickee_speed":100}]})"));
    EXPECT_DOUBLE_EQ(r.getTime(), 5.0);
    EXPECT_FLOAT_EQ(r.getSwitchTime(), 7.5f);
    EXPECT_TRUE(r.getShowClose());
    EXPECT_EQ(r.getRestartInterval(), 60);
    ASSERT_EQ(r.getApps().size(), 1u);
    EXPECT_TRUE(r.getApps()[0].getShowClose());
    EXPECT_EQ(TypeConvert::toInt(r.getApps()[0].getStoreJumpAction()), 3);

    RespondItemStickeeCatch boolClose;
    EXPECT_FALSE(boolClose.deserialize(
        R"({"time":5,"method":1,"cache":1,"stickee_time":7,"stickee_close":true,"ios_jump_mode":1,"apps":[]})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("RespondItemStickeeCatch", notA("/stickee_close", "int"))}));
}

TEST_F(ReplyTest, ReadingStopsAtTheFirstFailingKeyWithEarlierValuesStored)
{
    RespondItemStickeeStart r;
    EXPECT_FALSE(r.deserialize(R"({"time":42,"stickee_time":1,"apps":[]})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("RespondItemStickeeStart", notFound("/method"))}));
    EXPECT_DOUBLE_EQ(r.getTime(), 42.0);
    EXPECT_FLOAT_EQ(r.getSwitchTime(), 0.0f);
}

TEST_F(ReplyTest, ScaledAndNarrowedNumbersAreClamped)
{
    struct Case {
        std::string restart, method, delay;
        int seconds;
        float methodF, delayF;
    };
    std::vector<Case> cases = {
        {"60", "1", "250", 3600, 1.0f, 0.25f},
        {"2147483647", "1e300", "1e300", INT_MAX, FLT_MAX, FLT_MAX},
        {"-2147483648", "-1e300", "-1e308", INT_MIN, -FLT_MAX, -FLT_MAX},
        {"35791395", "3.5e38", "3.5e41", 2147483647, FLT_MAX, FLT_MAX},
        {"-1", "1e-50", "-0.001", -60, 0.0f, -0.000001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restart + " " + c.method + " " + c.delay);
        RespondItemScreenStart r;
        ASSERT_TRUE(r.deserialize("{\"time\":1,\"method\":" + c.method + ",\"frame\":0,\"cache\":1,\"time_interval\":" +
                                  c.restart + ",\"merge_interval\":1,\"full_delay_time\":" + c.delay +
                                  R"(,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once","apps":[]})"));
        EXPECT_EQ(r.getRestartInterval(), c.seconds);
        EXPECT_FLOAT_EQ(r.getMethod(), c.methodF);
        EXPECT_FLOAT_EQ(r.getStartFullDelayTime(), c.delayF);
    }
}

TEST_F(ReplyTest, TimeAcceptsThirtyTwoBitIntegersOnly)
{
    const std::string rest = R"(,"method":1,"cache":1,"ios_jump_mode":1,"apps":[]})";
    RespondItemAlertCatch small;
    EXPECT_TRUE(small.deserialize(R"({"time":1700000000)" + rest));
    EXPECT_DOUBLE_EQ(small.getTime(), 1700000000.0);
    RespondItemAlertCatch big;
    EXPECT_FALSE(big.deserialize(R"({"time":2147483648)" + rest));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("RespondItemAlertCatch", notA("/time", "double"))}));
    RespondItemAlertCatch asDouble;
    EXPECT_TRUE(asDouble.deserialize(R"({"time":2147483648.0)" + rest));
}

TEST_F(ReplyTest, CatchAndMoreRepliesReadOnlyTheirKeys)
{
    const std::string startBody =
        R"({"time":1,"method":1,"frame":0,"cache":1,"time_interval":5,"merge_interval":9,"full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once","apps":[{"package":"p","store_url":"s","screen_url":"u"}]})";
    RespondItemScreenCatch screen;
    EXPECT_TRUE(screen.deserialize(startBody));

    RespondItemBannerCatch banner;
    EXPECT_TRUE(banner.deserialize(R"({"time":1,"method":1,"cache":1,"banner_time":45,"ios_jump_mode":1,"apps":[]})"));
    EXPECT_EQ(banner.getRefreshInterval(), 45);
    EXPECT_EQ(RespondItemBannerCatch().getRefreshInterval(), 0);
    EXPECT_EQ(RespondItemBannerStart().getRefreshInterval(), 30);

    RespondItemMore more;
    EXPECT_EQ(more.getRestartInterval(), 7200);
    ASSERT_TRUE(more.deserialize(R"({"time":3,"time_interval":60,"merge_interval":15,"ios_jump_mode":0,"apps":[
      {"package":"p","store_url":"s","name":"n","icon_url":"//cdn/i.png"},{"package":"q","store_url":"s","name":"n"}]})"));
    EXPECT_EQ(more.getRestartInterval(), 3600);
    EXPECT_EQ(more.getTrackInterval(), 15);
    ASSERT_EQ(more.getApps().size(), 2u);
    EXPECT_EQ(more.getApps()[0].getImageURL(), "http://cdn/i.png");
    EXPECT_EQ(more.getApps()[1].getImageURL(), "");  // its missing icon was reported and skipped
    for (const auto& item : more.getApps()) EXPECT_EQ(item.getStoreJumpAction(), StoreJumpAction::Preload);
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppMoreItem", notFound("/icon_url"))}));
}

TEST_F(ReplyTest, RepliesCopyAsValues)
{
    RespondItemNativeStart r;
    ASSERT_TRUE(
        r.deserialize(R"({"time":1,"method":1,"cache":4,"time_interval":1,"merge_interval":1,"ios_jump_mode":1,"apps":[
      {"package":"p","store_url":"s","name":"n","native_desc":"d","native_img_url":"u","button":"b"}]})"));
    r.setSuccess(true);
    RespondItemNativeStart copy = r;
    EXPECT_TRUE(copy.getSuccess());
    EXPECT_EQ(copy.getCache(), 4);
    ASSERT_EQ(copy.getApps().size(), 1u);
    EXPECT_EQ(copy.getApps()[0].getButton(), "b");
    EXPECT_FALSE(RespondItemNativeStart().getSuccess());
}

}  // namespace
