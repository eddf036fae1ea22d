// The configuration item, the two configuration downloads and the acknowledgements.
#include <cfloat>
#include <type_traits>

#include "model_support.h"
#include "promokit/model/AppConfigItem.h"
#include "promokit/model/RespondItems.h"

using namespace tolvane;
using namespace modeltest;

namespace {

// The 22 single-valued keys in reading order, with their reader's type word.
const std::vector<std::pair<std::string, std::string>> kScalarKeys = {
    {"/show_start_interstitial", "boolean"},
    {"/show_stickee", "boolean"},
    {"/show_local_cb_interstritial", "boolean"},
    {"/show_charging_boost", "boolean"},
    {"/show_friend_game", "boolean"},
    {"/show_more_games", "boolean"},
    {"/show_rating_page", "boolean"},
    {"/show_game_wall", "boolean"},
    {"/show_rewarded_video", "boolean"},
    {"/hbanner_duration", "double"},
    {"/cb_video_first", "boolean"},
    {"/cb_video_rate", "double"},
    {"/cb_interstitial_rate", "double"},
    {"/cb_interstitial_location", "string"},
    {"/sta_ad", "boolean"},
    {"/sta_level", "boolean"},
    {"/sta_show", "boolean"},
    {"/sta_wgg", "boolean"},
    {"/sta_lc", "boolean"},
    {"/sta_gg", "boolean"},
    {"/sta_countries", "string"},
    {"/local_cb_version", "string"},
};

// Every single value here differs from its default, so a key that was not read shows up as a wrong
// value. EachKeyMissingOrMistypedKeepsItsValueAlone cuts this text by searching for the quoted key
// followed directly by a colon, so keep that spacing.
const char* kFull = R"({"show_start_interstitial":true,"show_stickee":true,"show_local_cb_interstritial":true,
  "show_charging_boost":true,"show_friend_game":true,"show_more_games":true,"show_rating_page":true,
  "show_game_wall":true,"show_rewarded_video":true,"hbanner_duration":3,"cb_video_first":true,
  "cb_video_rate":0.25,"cb_interstitial_rate":0.75,"cb_interstitial_location":"Pause",
  "sta_ad":false,"sta_level":false,"sta_show":true,"sta_wgg":false,"sta_lc":false,"sta_gg":false,
  "sta_countries":"US,GB","local_cb_version":"2.1.0",
  "game_function_setting":{"ShortcutButton":true,"Rate":0.5,"Count":3,"Word":"hi"}})";

// Covers the 22 single values only. The three game function maps are left to the caller, and the
// expected values must be kept in step with AppConfigItem's defaults.
void expectDefaults(const AppConfigItem& c)
{
    EXPECT_FALSE(c.getShowStartInterstitial());
    EXPECT_FALSE(c.getShowStickee());
    EXPECT_FALSE(c.getShowLocalCbInterstitial());
    EXPECT_FALSE(c.getShowChargingBoost());
    EXPECT_FALSE(c.getShowFriendGame());
    EXPECT_FALSE(c.getShowMoreGame());
    EXPECT_FALSE(c.getShowRatingPage());
    EXPECT_FALSE(c.getShowGameWall());
    EXPECT_FALSE(c.getShowRewardVideo());
    EXPECT_EQ(c.getHBannerDuration(), 2.0f);
    EXPECT_FALSE(c.getCBVideoFirst());
    EXPECT_EQ(c.getCBVideoRate(), 0.5f);
    EXPECT_EQ(c.getCbInterstitialRate(), 0.5f);
    EXPECT_EQ(c.getCbInterstitialLocation(), "None");
    EXPECT_TRUE(c.getStaIsAdOn());
    EXPECT_TRUE(c.getStaIsLevelOn());
    EXPECT_FALSE(c.getStaIsAdPresentOn());
    EXPECT_TRUE(c.getStaIsLastFalls());
    EXPECT_TRUE(c.getStaIsRetention());
    EXPECT_TRUE(c.getStaIsPassedFalls());
    EXPECT_EQ(c.getStaCountries(), "US,CA,AU,GB,DE,FR");
    EXPECT_EQ(c.getLocalCbVersion(), "1.0.0");
}

class ConfigTest : public ModelTest {};

TEST_F(ConfigTest, EveryKeyIsReadIntoItsMember)
{
    AppConfigItem c;
    ASSERT_TRUE(c.deserialize(kFull));
    // A complete document leaves no report, which also shows that the integer 3 is accepted for
    // the double key hbanner_duration.
    EXPECT_TRUE(errors.take().empty());
    EXPECT_TRUE(c.getShowStartInterstitial() && c.getShowStickee() && c.getShowLocalCbInterstitial() &&
                c.getShowChargingBoost() && c.getShowFriendGame() && c.getShowMoreGame() && c.getShowRatingPage() &&
                c.getShowGameWall() && c.getShowRewardVideo() && c.getCBVideoFirst() && c.getStaIsAdPresentOn());
    EXPECT_FALSE(c.getStaIsAdOn() || c.getStaIsLevelOn() || c.getStaIsLastFalls() || c.getStaIsRetention() ||
                 c.getStaIsPassedFalls());
    EXPECT_EQ(c.getHBannerDuration(), 3.0f);
    EXPECT_EQ(c.getCBVideoRate(), 0.25f);
    EXPECT_EQ(c.getCbInterstitialRate(), 0.75f);
    EXPECT_EQ(c.getCbInterstitialLocation(), "Pause");
    EXPECT_EQ(c.getStaCountries(), "US,GB");
    EXPECT_EQ(c.getLocalCbVersion(), "2.1.0");
    EXPECT_EQ(c.getGameFunctionSettingBool(), (AppConfigItem::BoolMap{{"ShortcutButton", true}}));
    // Integers and fractions share the float map, so Count, written as 3, is found next to Rate.
    EXPECT_EQ(c.getGameFunctionSettingFloat(), (AppConfigItem::FloatMap{{"Count", 3.0f}, {"Rate", 0.5f}}));
    EXPECT_EQ(c.getGameFunctionSettingString(), (AppConfigItem::StringMap{{"Word", "hi"}}));
}

TEST_F(ConfigTest, MalformedDocuments)
{
    // The reports expected from a document that parses but holds none of the keys: 22 single
    // values and then the settings, 23 in all. The vectors are compared in order, so kScalarKeys
    // has to follow the reading order.
    std::vector<Report> allMissing;
    for (const auto& k : kScalarKeys) allMissing.push_back(json("AppConfigItem", notFound(k.first)));
    allMissing.push_back(json("AppConfigItem", notFound("/game_function_setting")));
    struct Row {
        std::string body;
        bool result;
        std::vector<Report> reports;
    };
    // Text that does not parse, a bare null and trailing content after the document all fail with
    // a single report. An array or a number is a valid document without members, so it succeeds
    // and reports each key as missing.
    std::vector<Row> rows = {
        {"", false, {json("AppConfigItem", nullResult())}},
        {"{\"show_stickee\":", false, {json("AppConfigItem", nullResult())}},
        {"null", false, {json("AppConfigItem", nullResult())}},
        {"{} []", false, {json("AppConfigItem", nullResult())}},
        {"{}", true, allMissing},
        {"[true]", true, allMissing},
        {"5", true, allMissing},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        AppConfigItem c;
        EXPECT_EQ(c.deserialize(row.body), row.result);
        EXPECT_EQ(errors.take(), row.reports);
        // Holds for both outcomes: neither a refused body nor one without the keys may disturb the
        // defaults.
        expectDefaults(c);
        EXPECT_TRUE(c.getGameFunctionSettingBool().empty());
    }
}

TEST_F(ConfigTest, EachKeyMissingOrMistypedKeepsItsValueAlone)
{
    // Each of the 22 keys is spoilt in two ways, by a wrong type and by absence, while the rest of
    // kFull stays intact.
    for (size_t k = 0; k < kScalarKeys.size(); ++k) {
        const std::string& path = kScalarKeys[k].first;
        const std::string member = "\"" + path.substr(1) + "\":";
        SCOPED_TRACE(path);
        std::string body = kFull;
        size_t at = body.find(member);
        ASSERT_NE(at, std::string::npos);
        size_t valueAt = at + member.size();
        // A string value ends after its closing quote, so the comma inside "US,GB" is not taken
        // for the end. Other values end at the next comma or brace: for hbanner_duration the cut
        // covers just the 3.
        size_t end = body[valueAt] == '"' ? body.find('"', valueAt + 1) + 1 : body.find_first_of(",}", valueAt);
        // String keys get a number; boolean and double keys get a quoted "1", which must not be
        // converted.
        std::string wrong = kScalarKeys[k].second == "string" ? "1" : "\"1\"";
        // Another type, then missing.
        std::string mistyped = body.substr(0, at + member.size()) + wrong + body.substr(end);
        // Swapping the member for an unknown one keeps the commas valid, and the unknown key
        // itself must cause no report.
        std::string missing = body.substr(0, at) + "\"unused\":0" + body.substr(end);
        for (const auto& [text, reason] :
             {std::make_pair(mistyped, notA(path, kScalarKeys[k].second)), std::make_pair(missing, notFound(path))}) {
            AppConfigItem c;
            ASSERT_TRUE(c.deserialize(text));
            // Exactly one report is allowed, so a bad value must neither stop the reading nor
            // affect its neighbours.
            EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppConfigItem", reason)}));
            AppConfigItem full;
            ASSERT_TRUE(full.deserialize(kFull));
            // The one key keeps the default; every other key got the document's value.
            AppConfigItem defaults;
            // Only a few members are sampled here. For the other keys, the single report above is
            // what shows that nothing else went unread.
            EXPECT_EQ(c.getShowStickee(), path == "/show_stickee" ? defaults.getShowStickee() : full.getShowStickee());
            EXPECT_EQ(c.getHBannerDuration(), path == "/hbanner_duration" ? 2.0f : 3.0f);
            // The default is false and kFull says true, so the getter is true except when sta_show
            // itself was spoilt.
            EXPECT_EQ(c.getStaIsAdPresentOn(), path != "/sta_show");
            EXPECT_EQ(c.getLocalCbVersion(), path == "/local_cb_version" ? "1.0.0" : "2.1.0");
            EXPECT_EQ(c.getGameFunctionSettingBool().size(), 1u);
        }
    }
}

TEST_F(ConfigTest, NumbersAcceptIntegersAndAreNarrowedWithinFloatRange)
{
    AppConfigItem c;
    // 1e300 lies far outside float range and is held at the nearest limit, FLT_MAX or its
    // negative, instead of becoming infinite. The integer 7 is taken as 7.0.
    ASSERT_TRUE(c.deserialize(
        R"({"hbanner_duration":1e300,"cb_video_rate":-1e300,"cb_interstitial_rate":7,"game_function_setting":{}})"));
    EXPECT_EQ(c.getHBannerDuration(), FLT_MAX);
    EXPECT_EQ(c.getCBVideoRate(), -FLT_MAX);
    EXPECT_EQ(c.getCbInterstitialRate(), 7.0f);
    // Drops the reports about the keys this short document lacks, so that they do not mix with
    // those of the next read.
    errors.take();
    // Zero written with a large exponent is still zero.
    AppConfigItem zeros;
    ASSERT_TRUE(zeros.deserialize(
        R"({"hbanner_duration":0e266,"cb_video_rate":-0.0e300,"game_function_setting":{"z":0E300}})"));
    EXPECT_EQ(zeros.getHBannerDuration(), 0.0f);
    // Negative zero compares equal to zero, so this does not check the sign.
    EXPECT_EQ(zeros.getCBVideoRate(), 0.0f);
    EXPECT_EQ(zeros.getGameFunctionSettingFloat(), (AppConfigItem::FloatMap{{"z", 0.0f}}));
    errors.take();
    AppConfigItem big;
    // One above the largest 32-bit signed integer. Written without a fraction or exponent it is
    // refused as a double and the default 2 stays, although the much larger 1e300 above is
    // accepted.
    ASSERT_TRUE(big.deserialize(R"({"hbanner_duration":2147483648})"));
    EXPECT_EQ(big.getHBannerDuration(), 2.0f);
    auto reports = errors.take();
    ASSERT_FALSE(reports.empty());
    // hbanner_duration is the tenth key read. The nine before it are absent and leave one report
    // each, which puts this one at index 9.
    EXPECT_EQ(reports[9], json("AppConfigItem", notA("/hbanner_duration", "double")));
}

TEST_F(ConfigTest, GameFunctionSettingsAreSortedByValueType)
{
    AppConfigItem c;
    // Covers each JSON type and the number limits. The name "a" appears twice, and the later
    // value, false, is the one that must remain.
    ASSERT_TRUE(c.deserialize(R"({"game_function_setting":{"a":true,"b":1,"c":0.25,"d":"x","e":null,"f":[1],
      "g":{"h":1},"i":3000000000,"j":3000000000.0,"k":1e39,"l":-2147483648,"m":"y\u0000z","n":2.0,"a":false}})"));
    auto reports = errors.take();
    // The settings are read after the single values, so their five reports come last, behind those
    // for the 22 absent keys.
    std::vector<Report> unknown(reports.end() - 5, reports.end());
    auto unknownOf = [](const char* name) {
        return json("AppConfigItem",
                    std::string("Deserialize Error: \"/game_function_setting/") + name + "\" value is type is unknow");
    };
    // Null, arrays and objects have no map. Neither has i, an integer beyond 32 bits, nor k, since
    // 1e39 exceeds float range; unlike a single value, an oversized setting is dropped and not
    // clamped.
    EXPECT_EQ(unknown,
              (std::vector<Report>{unknownOf("e"), unknownOf("f"), unknownOf("g"), unknownOf("i"), unknownOf("k")}));
    EXPECT_EQ(c.getGameFunctionSettingBool(), (AppConfigItem::BoolMap{{"a", false}}));
    // j has the size of the refused i but is written with a fraction, so it counts as a double. l
    // is the lowest 32-bit integer and still fits.
    EXPECT_EQ(c.getGameFunctionSettingFloat(),
              (AppConfigItem::FloatMap{{"b", 1.0f}, {"c", 0.25f}, {"j", 3e9f}, {"l", -2147483648.0f}, {"n", 2.0f}}));
    // The text of m holds an escaped zero byte and is cut there, leaving "y".
    EXPECT_EQ(c.getGameFunctionSettingString(), (AppConfigItem::StringMap{{"d", "x"}, {"m", "y"}}));
}

TEST_F(ConfigTest, SettingsOfAnotherShapeAndRereadsEmptyTheMaps)
{
    AppConfigItem c;
    ASSERT_TRUE(c.deserialize(kFull));
    ASSERT_TRUE(c.deserialize(R"({"game_function_setting":5})"));
    auto reports = errors.take();
    // The settings are read last, so their report is the last one, after those for the missing
    // single values.
    EXPECT_EQ(reports.back(),
              json("AppConfigItem", "Deserialize Error: \"/game_function_setting\" value is not object"));
    EXPECT_TRUE(c.getGameFunctionSettingBool().empty());
    EXPECT_TRUE(c.getGameFunctionSettingFloat().empty());
    EXPECT_TRUE(c.getGameFunctionSettingString().empty());
    // A reread keeps the earlier single values it could not read again.
    EXPECT_EQ(c.getLocalCbVersion(), "2.1.0");
    // Fills the maps again, so that the next read shows a missing setting emptying them just as a
    // mistyped one does.
    ASSERT_TRUE(c.deserialize(kFull));
    ASSERT_TRUE(c.deserialize("{}"));
    EXPECT_TRUE(c.getGameFunctionSettingBool().empty());
}

TEST_F(ConfigTest, ItemIsAPlainCopyableValue)
{
    static_assert(std::is_copy_constructible<AppConfigItem>::value, "");
    static_assert(std::is_copy_assignable<AppConfigItem>::value, "");
    AppConfigItem a;
    ASSERT_TRUE(a.deserialize(kFull));
    AppConfigItem b;
    b = a;
    AppConfigItem c(a);
    // Changing the source after both copies were made shows that neither shares its strings or
    // maps with it.
    a.setLocalCbVersion("9");
    a.setGameFunctionSettingBool({});
    for (const AppConfigItem* x : {&b, &c}) {
        EXPECT_EQ(x->getLocalCbVersion(), "2.1.0");
        EXPECT_EQ(x->getGameFunctionSettingBool().size(), 1u);
        EXPECT_EQ(x->getCbInterstitialLocation(), "Pause");
        EXPECT_TRUE(x->getShowRewardVideo());
    }
    // Serializing yields empty text: this item is only ever read.
    EXPECT_EQ(AppConfigItem().serialize(), "");
}

// --- configuration downloads ---

TEST_F(ConfigTest, ConfigurationReplyHoldsWhatItsItemRead)
{
    RespondItemAppConfig reply;
    EXPECT_FALSE(reply.getUseCache());
    ASSERT_TRUE(reply.deserialize(kFull));
    EXPECT_EQ(reply.getAppConfigItem().getLocalCbVersion(), "2.1.0");
    EXPECT_FALSE(reply.getUseCache());
    EXPECT_TRUE(errors.take().empty());

    RespondItemAppConfig empty;
    EXPECT_TRUE(empty.deserialize("{}"));
    // 22 single values and the settings object, each reported once as missing.
    EXPECT_EQ(errors.take().size(), 23u);
    expectDefaults(empty.getAppConfigItem());

    RespondItemAppConfig broken;
    EXPECT_FALSE(broken.deserialize("<html>"));
    // The report carries the item's name and not the reply's, because the item does the parsing;
    // the reply must not add a second report.
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppConfigItem", nullResult())}));
    expectDefaults(broken.getAppConfigItem());
}

// Builds one complete list item in which only the id and package vary. The package is inserted as
// it stands, so it must not need JSON escaping.
std::string entry(int id, const char* package)
{
    return "{\"id\":" + std::to_string(id) + R"(,"name":"n","description":"d","weight":1,"bundleId":")" + package +
           R"(","imageURL":"https://h/i.png","storeURL":"s"})";
}

TEST_F(ConfigTest, LocalListReplies)
{
    // The number of reports is compared for each row. The exact reports are compared only if
    // listed, so an empty list there skips the wording.
    struct Row {
        std::string body;
        bool result;
        std::vector<int> ids;
        size_t reports;
        std::vector<Report> exact;
    };
    const std::vector<Report> none;
    // An item that fails to read is skipped and the rest are kept, so one bad item of three still
    // succeeds with ids 1 and 3. If every item fails, so does the reply, yet an empty array
    // succeeds. Repeated ids are both kept.
    std::vector<Row> rows = {
        {"", false, {}, 1, {json("RespondItemLocalCB", nullResult())}},
        {"null", false, {}, 1, {json("RespondItemLocalCB", nullResult())}},
        {"[", false, {}, 1, {json("RespondItemLocalCB", nullResult())}},
        {"{\"list\":[]}", false, {}, 1, {json("RespondItemLocalCB", "Deserialize Error: root value is not array")}},
        {"{\"err\":\"x\"}", false, {}, 1, {json("RespondItemLocalCB", "Deserialize Error: root value is not array")}},
        {"7", false, {}, 1, {json("RespondItemLocalCB", "Deserialize Error: root value is not array")}},
        {"[]", true, {}, 0, none},
        {"[" + entry(1, "a") + ",{\"id\":2}," + entry(3, "c") + "]",
         true,
         {1, 3},
         1,
         {json("LocalCBItem", notFound("/name"))}},
        {"[1,null,\"x\"]", false, {}, 3, {}},
        {"[" + entry(5, "a") + "," + entry(5, "a") + "]", true, {5, 5}, 0, none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        RespondItemLocalCB reply;
        EXPECT_EQ(reply.deserialize(row.body), row.result);
        auto reports = errors.take();
        EXPECT_EQ(reports.size(), row.reports);
        if (!row.exact.empty()) {
            EXPECT_EQ(reports, row.exact);
        }
        ASSERT_EQ(reply.getLocalCBItems().size(), row.ids.size());
        for (size_t i = 0; i < row.ids.size(); ++i) {
            EXPECT_EQ(reply.getLocalCBItems()[i].getTheId(), row.ids[i]);
            // Safe indexes follow the position among accepted items: with id 2 skipped, ids 1 and
            // 3 get indexes 1 and 2.
            EXPECT_EQ(reply.getLocalCBItems()[i].getSafeIndex(), static_cast<int>(i) + 1);
        }
        EXPECT_FALSE(reply.getUseCache());
    }
}

TEST_F(ConfigTest, ALocalListOverTheItemCapIsRefusedWhole)
{
    // Numbers the ids from 1 and puts a comma before every item but the first, so the text is
    // valid JSON at any length.
    auto listOf = [](std::size_t n) {
        std::string body = "[";
        for (std::size_t i = 1; i <= n; ++i) body += (i > 1 ? "," : "") + entry(static_cast<int>(i), "p");
        return body + "]";
    };
    RespondItemLocalCB atCap;
    EXPECT_TRUE(atCap.deserialize(listOf(kMaxListItems)));
    EXPECT_EQ(atCap.getLocalCBItems().size(), kMaxListItems);
    EXPECT_TRUE(errors.take().empty());

    RespondItemLocalCB over;
    EXPECT_FALSE(over.deserialize(listOf(kMaxListItems + 1)));
    EXPECT_TRUE(over.getLocalCBItems().empty()) << "no part of the list is taken";
    // The expected text spells out 1000 instead of using kMaxListItems, so a change of the cap has
    // to be matched here.
    EXPECT_EQ(
        errors.take(),
        (std::vector<Report>{json("RespondItemLocalCB", "Deserialize Error: root value holds more than 1000 items")}));
}

// --- acknowledgements ---

template <class Reply>
struct Ack {
    // Gives each reply type the same plain function signature, so one table can hold them all.
    // Each call reads into a new reply, which keeps rows independent.
    static bool read(const std::string& body)
    {
        Reply r;
        return r.deserialize(body);
    }
};

TEST_F(ConfigTest, Acknowledgements)
{
    struct Kind {
        const char* event;
        bool (*read)(const std::string&);
    };
    const std::vector<Kind> kinds = {
        {"RespondItemShow", &Ack<RespondItemShow>::read},
        {"RespondItemClick", &Ack<RespondItemClick>::read},
        {"RespondItemAction", &Ack<RespondItemAction>::read},
        {"RespondItemUserTrack", &Ack<RespondItemUserTrack>::read},
        {"RespondItemMark", &Ack<RespondItemMark>::read},
    };
    // An empty domain means that the body is accepted and no report is expected.
    struct Row {
        std::string body;
        bool ok;
        std::string domain, reason;
    };
    // Any parsed document except null is accepted unless its root object has an err member; an err
    // inside an array does not count. Its mere presence means refusal, even with null, 0 or false
    // as value, and a value that is not a string is reported as "Undefine". An empty body is
    // accepted too.
    const std::vector<Row> rows = {
        {"", true, "", ""},
        {"{}", true, "", ""},
        {"[]", true, "", ""},
        {"0", true, "", ""},
        {"{\"ok\":1,\"errors\":[]}", true, "", ""},
        {"[{\"err\":\"x\"}]", true, "", ""},
        {"null", false, kJson, nullResult()},
        {"OK", false, kJson, nullResult()},
        {"{\"err\":\"bad device\"}", false, kServer, "bad device"},
        {"{\"a\":1,\"err\":null}", false, kServer, "Undefine"},
        {"{\"err\":{\"code\":3}}", false, kServer, "Undefine"},
        {"{\"err\":[]}", false, kServer, "Undefine"},
        {"{\"err\":0}", false, kServer, "Undefine"},
        {"{\"err\":false}", false, kServer, "Undefine"},
    };
    for (const auto& kind : kinds) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(kind.event) + " " + row.body);
            EXPECT_EQ(kind.read(row.body), row.ok);
            std::vector<Report> expected;
            if (!row.domain.empty()) expected.push_back({row.domain, kind.event, row.reason});
            EXPECT_EQ(errors.take(), expected);
        }
    }
}

// The init reply takes any body as done except the server's refusal, which must not mark the
// first launch as initialised for good.
TEST_F(ConfigTest, InitReplyFailsOnlyOnTheServersRefusal)
{
    // Includes "null" and "not json", which the other acknowledgements refuse; here they must pass
    // without a report.
    for (const char* body : {"", "null", "not json", "{}", "[]", "{\"ok\":true}"}) {
        RespondItemInit r;
        EXPECT_TRUE(r.deserialize(body)) << body;
    }
    EXPECT_TRUE(errors.take().empty());
    RespondItemInit refused;
    EXPECT_FALSE(refused.deserialize("{\"err\":\"unknown app\"}"));
    // A null err is still a refusal, because the member's presence decides and not its value.
    RespondItemInit refusedNull;
    EXPECT_FALSE(refusedNull.deserialize("{\"err\":null}"));
    EXPECT_EQ(errors.take(),
              (std::vector<Report>{server("RespondItemInit", "unknown app"), server("RespondItemInit", "Undefine")}));
}

}  // namespace
