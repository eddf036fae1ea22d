// Promotion items: their JSON forms, the common reading rule and the per-class rewrites.
#include <algorithm>
#include <climits>
#include <functional>

#include "model_support.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/LocalCBItem.h"

using namespace tolvane;
using namespace modeltest;

namespace {

struct Field {
    std::string key;    // without the leading '/'
    std::string value;  // valid JSON value
    std::string type;   // the reader's type word ("string", "int")
    bool skippable;     // reported and skipped rather than fatal
};

std::string objectOf(const std::vector<Field>& fields, int drop = -1, int wrongAt = -1)
{
    std::string s = "{";
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        if (i == drop) continue;
        if (s.size() > 1) s += ",";
        std::string v = fields[i].value;
        if (i == wrongAt) v = fields[i].type == "string" ? "7" : "\"7\"";
        s += "\"" + fields[i].key + "\":" + v;
    }
    return s + "}";
}

struct ItemReader {
    const char* event;
    std::function<bool(const std::string&)> read;  // into a fresh item
    std::vector<Field> fields;
};

template <class Item>
std::function<bool(const std::string&)> freshRead()
{
    return [](const std::string& text) {
        Item item;
        return item.deserialize(text);
    };
}

std::vector<ItemReader> itemReaders()
{
    auto s = [](const char* k, const char* v) { return Field{k, v, "string", false}; };
    auto skip = [](const char* k, const char* v) { return Field{k, v, "string", true}; };
    auto i = [](const char* k, const char* v) { return Field{k, v, "int", false}; };
    return {
        {"AppScreenItem",
         freshRead<AppScreenItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("screen_url", "\"https://i/a.png\"")}},
        {"AppStickeeItem",
         freshRead<AppStickeeItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("stickee_url", "\"https://i/a.png\""),
          i("stickee_frame", "4"), i("stickee_speed", "250")}},
        {"AppAlertItem",
         freshRead<AppAlertItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("name", "\"A\""),
          skip("icon_url", "\"https://i/a.png\""), s("popup_desc", "\"d\"")}},
        {"AppBannerItem",
         freshRead<AppBannerItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("name", "\"A\""),
          skip("icon_url", "\"https://i/a.png\""), s("button", "\"Get\"")}},
        {"AppNativeItem",
         freshRead<AppNativeItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("name", "\"A\""), s("native_desc", "\"d\""),
          skip("native_img_url", "\"https://i/a.png\""), s("button", "\"Get\"")}},
        {"AppMoreItem",
         freshRead<AppMoreItem>(),
         {s("package", "\"a.b\""), s("store_url", "\"https://s/a\""), s("name", "\"A\""),
          skip("icon_url", "\"https://i/a.png\"")}},
        {"LocalCBItem",
         freshRead<LocalCBItem>(),
         {i("id", "3"), s("name", "\"A\""), s("description", "\"d\""), i("weight", "5"), s("bundleId", "\"a.b\""),
          s("imageURL", "\"https://i/a.png\""), s("storeURL", "\"https://s/a\"")}},
    };
}

class ItemReadingTest : public ModelTest {};

TEST_F(ItemReadingTest, TextsThatAreNoJsonDocumentReportANullResult)
{
    for (const auto& reader : itemReaders()) {
        for (const char* text : {"", "   \n", "{\"package\":", "{} {}", "null", "nul", "{\"a\":1,}"}) {
            SCOPED_TRACE(std::string(reader.event) + " <" + text + ">");
            EXPECT_FALSE(reader.read(text));
            EXPECT_EQ(errors.take(), (std::vector<Report>{json(reader.event, nullResult())}));
        }
    }
}

TEST_F(ItemReadingTest, AnotherRootTypeReportsTheFirstKeyAsNotFound)
{
    for (const auto& reader : itemReaders()) {
        for (const char* text : {"[]", "5", "\"x\"", "true", "[{\"package\":\"a\"}]"}) {
            SCOPED_TRACE(std::string(reader.event) + " <" + text + ">");
            EXPECT_FALSE(reader.read(text));
            EXPECT_EQ(errors.take(), (std::vector<Report>{json(reader.event, notFound("/" + reader.fields[0].key))}));
        }
    }
}

TEST_F(ItemReadingTest, EachKeyMissingOrMistypedInTurn)
{
    for (const auto& reader : itemReaders()) {
        SCOPED_TRACE(reader.event);
        EXPECT_TRUE(reader.read(objectOf(reader.fields)));
        EXPECT_TRUE(errors.take().empty());
        for (int k = 0; k < static_cast<int>(reader.fields.size()); ++k) {
            const Field& f = reader.fields[k];
            SCOPED_TRACE(f.key);
            EXPECT_EQ(reader.read(objectOf(reader.fields, k)), f.skippable);
            EXPECT_EQ(errors.take(), (std::vector<Report>{json(reader.event, notFound("/" + f.key))}));
            EXPECT_EQ(reader.read(objectOf(reader.fields, -1, k)), f.skippable);
            EXPECT_EQ(errors.take(), (std::vector<Report>{json(reader.event, notA("/" + f.key, f.type))}));
        }
    }
}

TEST_F(ItemReadingTest, IntegerKeysRefuseFractionsAndOutOfRangeNumbers)
{
    for (const char* v : {"250.0", "2.5e2", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(v);
        AppStickeeItem item;
        std::string text = std::string(
                               "{\"package\":\"p\",\"store_url\":\"s\",\"stickee_url\":\"u\","
                               "\"stickee_frame\":2,\"stickee_speed\":") +
                           v + "}";
        EXPECT_FALSE(item.deserialize(text));
        EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppStickeeItem", notA("/stickee_speed", "int"))}));
        // Keys read before the failing one keep their new values.
        EXPECT_EQ(item.getPackage(), "p");
        EXPECT_EQ(item.getImageURL(), "u");
        EXPECT_EQ(item.getStickeeFrames(), 2u);
        EXPECT_EQ(item.getStickeeSpeed(), 0.0f);
    }
}

TEST_F(ItemReadingTest, AFailedReadKeepsEarlierKeysAndLaterMembers)
{
    AppScreenItem item;
    item.setImageURL("old");
    EXPECT_FALSE(item.deserialize(R"({"package":"p","screen_url":"new"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppScreenItem", notFound("/store_url"))}));
    EXPECT_EQ(item.getPackage(), "p");
    EXPECT_EQ(item.getImageURL(), "old");

    AppAlertItem alert;
    EXPECT_FALSE(alert.deserialize(R"({"package":"p","store_url":"s","name":"n","icon_url":"//h/i.png"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppAlertItem", notFound("/popup_desc"))}));
    EXPECT_EQ(alert.getName(), "n");
    EXPECT_EQ(alert.getImageURL(), "http://h/i.png");
}

TEST_F(ItemReadingTest, ExtraMembersAreIgnoredAndTooDeepTextIsRefused)
{
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string keys = R"("package":"p","store_url":"s","screen_url":"u")";
    AppScreenItem item;
    EXPECT_TRUE(item.deserialize(R"({"x":)" + nested(200) + "," + keys + R"(,"y":{"z":null}})"));
    EXPECT_TRUE(errors.take().empty());
    EXPECT_EQ(item.getStoreURL(), "s");
    // Far deeper than any reply: refused as no document, without exhausting the stack.
    AppScreenItem deep;
    EXPECT_FALSE(deep.deserialize(R"({"x":)" + nested(100000) + "," + keys + "}"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppScreenItem", nullResult())}));
    EXPECT_EQ(deep.getPackage(), "");
}

TEST_F(ItemReadingTest, ItemJsonLeavesReplyValuesAtTheirDefaults)
{
    AppScreenItem item;
    EXPECT_TRUE(item.deserialize(R"({"package":"p","store_url":"s","screen_url":"u"})"));
    EXPECT_EQ(item.getFrame(), FrameType::Default);
    EXPECT_EQ(item.getTag(), 0u);
    EXPECT_EQ(item.getStartFullDelayTime(), 0.0f);
    EXPECT_EQ(item.getStoreMode(), StoreMode::Default);
    EXPECT_EQ(item.getStoreJumpAction(), StoreJumpAction::Default);
}

TEST_F(ItemReadingTest, ProtocolRelativeImageURLsGetAScheme)
{
    struct Case {
        std::string url, stored;
    };
    std::vector<Case> cases = {{"//cdn.x/i.png", "http://cdn.x/i.png"},
                               {"//x", "http://x"},
                               {"//", "//"},
                               {"/local/i.png", "/local/i.png"},
                               {"https://cdn.x/i.png", "https://cdn.x/i.png"},
                               {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string common = R"("package":"p","store_url":"s","name":"n",)";
        AppAlertItem alert;
        ASSERT_TRUE(alert.deserialize("{" + common + R"("icon_url":")" + c.url + R"(","popup_desc":"d"})"));
        EXPECT_EQ(alert.getImageURL(), c.stored);
        AppBannerItem banner;
        ASSERT_TRUE(banner.deserialize("{" + common + R"("icon_url":")" + c.url + R"(","button":"b"})"));
        EXPECT_EQ(banner.getImageURL(), c.stored);
        AppNativeItem native;
        ASSERT_TRUE(
            native.deserialize("{" + common + R"("native_desc":"","native_img_url":")" + c.url + R"(","button":"b"})"));
        EXPECT_EQ(native.getImageURL(), c.stored);
        AppMoreItem more;
        ASSERT_TRUE(more.deserialize("{" + common + R"("icon_url":")" + c.url + R"("})"));
        EXPECT_EQ(more.getImageURL(), c.stored);
    }
    // The interstitial and stickee items keep their URLs as sent.
    AppScreenItem screen;
    ASSERT_TRUE(screen.deserialize(R"({"package":"p","store_url":"s","screen_url":"//cdn.x/i.png"})"));
    EXPECT_EQ(screen.getImageURL(), "//cdn.x/i.png");
    AppStickeeItem stickee;
    ASSERT_TRUE(stickee.deserialize(
        R"({"package":"p","store_url":"s","stickee_url":"//cdn.x/i.png","stickee_frame":1,"stickee_speed":1})"));
    EXPECT_EQ(stickee.getImageURL(), "//cdn.x/i.png");
}

TEST_F(ItemReadingTest, EmptyDescriptionAndButtonTakeTheLocalizedText)
{
    services().localized = {{"alert_description", "Try it!"}, {"more_install", "Install"}};
    AppAlertItem alert;
    ASSERT_TRUE(alert.deserialize(R"({"package":"p","store_url":"s","name":"","icon_url":"u","popup_desc":""})"));
    EXPECT_EQ(alert.getDescription(), "Try it!");
    EXPECT_EQ(alert.getName(), "");
    AppBannerItem banner;
    ASSERT_TRUE(banner.deserialize(R"({"package":"p","store_url":"s","name":"n","icon_url":"u","button":""})"));
    EXPECT_EQ(banner.getButton(), "Install");
    ASSERT_TRUE(banner.deserialize(R"({"package":"p","store_url":"s","name":"n","icon_url":"u","button":" "})"));
    EXPECT_EQ(banner.getButton(), " ");
    AppNativeItem native;
    ASSERT_TRUE(native.deserialize(
        R"({"package":"p","store_url":"s","name":"n","native_desc":"","native_img_url":"u","button":""})"));
    EXPECT_EQ(native.getButton(), "Install");
    EXPECT_EQ(native.getDescription(), "");
    // Without a localized text the empty text is what gets stored.
    services().localized.clear();
    ASSERT_TRUE(alert.deserialize(R"({"package":"p","store_url":"s","name":"n","icon_url":"u","popup_desc":""})"));
    EXPECT_EQ(alert.getDescription(), "");
}

TEST_F(ItemReadingTest, SkippedImageURLKeepsItsPreviousValue)
{
    AppNativeItem native;
    native.setImageURL("kept");
    EXPECT_TRUE(native.deserialize(
        R"({"package":"p","store_url":"s","name":"n","native_desc":"d","native_img_url":5,"button":"b"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("AppNativeItem", notA("/native_img_url", "string"))}));
    EXPECT_EQ(native.getImageURL(), "kept");
    EXPECT_EQ(native.getButton(), "b");
}

// --- writing ---

TEST_F(ItemReadingTest, WrittenFormsOfDefaultItems)
{
    EXPECT_EQ(AppScreenItem().serialize(), R"({"package":"","store_url":"","screen_url":""})");
    EXPECT_EQ(AppStickeeItem().serialize(),
              R"({"package":"","store_url":"","stickee_url":"","stickee_frame":0,"stickee_speed":0})");
    EXPECT_EQ(AppAlertItem().serialize(), R"({"package":"","store_url":"","icon_url":"","name":"","popup_desc":""})");
    EXPECT_EQ(
        AppNativeItem().serialize(),
        R"({"c_tag":0,"c_native_img_url":"","package":"","store_url":"","name":"","native_desc":"","native_img_url":"","button":""})");
    EXPECT_EQ(AppMoreItem().serialize(), R"({"package":"","store_url":"","icon_url":"","name":""})");
    EXPECT_EQ(AppBannerItem().serialize(), "");
    EXPECT_EQ(LocalCBItem().serialize(), "");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(ItemReadingTest, GoldenFormsAndRoundTrips)
{
    AppScreenItem screen;
    screen.setPackage("com.x.game");
    screen.setStoreURL("market://details?id=com.x.game");
    screen.setImageURL("https://cdn/x \"big\".png");
    const std::string screenText =
        R"({"package":"com.x.game","store_url":"market://details?id=com.x.game","screen_url":"https://cdn/x \"big\".png"})";
    EXPECT_EQ(screen.serialize(), screenText);
    AppScreenItem screenBack;
    ASSERT_TRUE(screenBack.deserialize(screenText));
    EXPECT_EQ(screenBack.getImageURL(), screen.getImageURL());

    AppStickeeItem stickee;
    stickee.setPackage("p");
    stickee.setStoreURL("s");
    stickee.setImageURL("u\\v");
    stickee.setStickeeFrames(UINT_MAX);
    stickee.setStickeeSpeed(0.25f);
    const std::string stickeeText =
        R"({"package":"p","store_url":"s","stickee_url":"u\\v","stickee_frame":-1,"stickee_speed":250})";
    EXPECT_EQ(stickee.serialize(), stickeeText);
    AppStickeeItem stickeeBack;
    ASSERT_TRUE(stickeeBack.deserialize(stickeeText));
    EXPECT_EQ(stickeeBack.getStickeeFrames(), 4294967295u);
    EXPECT_FLOAT_EQ(stickeeBack.getStickeeSpeed(), 0.25f);
    EXPECT_EQ(stickeeBack.getImageURL(), "u\\v");

    AppAlertItem alert;
    alert.setPackage("p");
    alert.setStoreURL("s");
    alert.setImageURL("http://h/i.png");
    alert.setName("N\n");
    alert.setDescription("\xE6\x97\xA5");
    const std::string alertText =
        "{\"package\":\"p\",\"store_url\":\"s\",\"icon_url\":\"http://h/i.png\",\"name\":\"N\\n\","
        "\"popup_desc\":\"\xE6\x97\xA5\"}";
    EXPECT_EQ(alert.serialize(), alertText);
    AppAlertItem alertBack;
    ASSERT_TRUE(alertBack.deserialize(alertText));
    EXPECT_EQ(alertBack.getName(), "N\n");
    EXPECT_EQ(alertBack.getDescription(), alert.getDescription());

    AppMoreItem more;
    more.setPackage("p");
    more.setStoreURL("s");
    more.setImageURL("i");
    more.setName("n");
    const std::string moreText = R"({"package":"p","store_url":"s","icon_url":"i","name":"n"})";
    EXPECT_EQ(more.serialize(), moreText);
    AppMoreItem moreBack;
    ASSERT_TRUE(moreBack.deserialize(moreText));
    EXPECT_EQ(moreBack.serialize(), moreText);
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(ItemReadingTest, StickeeSpeedIsWrittenTruncatedAndClamped)
{
    struct Case {
        float seconds;
        const char* ms;
    };
    for (const Case& c : {Case{0.0019f, "1"}, Case{-0.0019f, "-1"}, Case{1.5f, "1500"}, Case{1e30f, "2147483647"},
                          Case{-1e30f, "-2147483648"}}) {
        AppStickeeItem item;
        item.setStickeeSpeed(c.seconds);
        EXPECT_EQ(item.serialize(),
                  std::string(R"({"package":"","store_url":"","stickee_url":"","stickee_frame":0,"stickee_speed":)") +
                      c.ms + "}");
    }
}

TEST_F(ItemReadingTest, NativeItemWritesItsTagSignedAndItsLocalPictureOnceDownloaded)
{
    AppNativeItem native;
    ASSERT_TRUE(native.deserialize(
        R"({"package":"a.b","store_url":"s","name":"n","native_desc":"d","native_img_url":"https://h/p.png","button":"b"})"));
    native.setTag(0xFFFFFFFFu);
    EXPECT_EQ(
        native.serialize(),
        R"({"c_tag":-1,"c_native_img_url":"","package":"a.b","store_url":"s","name":"n","native_desc":"d","native_img_url":"https://h/p.png","button":"b"})");
    services().files.insert("/data/app/files/a_b_p.png");
    EXPECT_EQ(
        native.serialize(),
        R"({"c_tag":-1,"c_native_img_url":"/data/app/files/a_b_p.png","package":"a.b","store_url":"s","name":"n","native_desc":"d","native_img_url":"https://h/p.png","button":"b"})");
    // Reading the written form back restores what the item reads.
    AppNativeItem back;
    ASSERT_TRUE(back.deserialize(native.serialize()));
    EXPECT_EQ(back.getPackage(), "a.b");
    EXPECT_EQ(back.getImageURL(), "https://h/p.png");
    EXPECT_EQ(back.getButton(), "b");
}

TEST_F(ItemReadingTest, StringsEndAtTheirFirstZeroByte)
{
    AppScreenItem item;
    item.setPackage(std::string("ab\0cd", 5));
    EXPECT_EQ(item.serialize(), R"({"package":"ab","store_url":"","screen_url":""})");
    ASSERT_TRUE(item.deserialize(R"({"package":"x\u0000y","store_url":"s","screen_url":"u"})"));
    EXPECT_EQ(item.getPackage(), "x");
}

TEST_F(ItemReadingTest, ItemsCopyEveryMember)
{
    AppScreenItem a;
    a.setPackage("p");
    a.setFrame(FrameType::StartFull);
    a.setTag(9);
    a.setStartFullDelayTime(1.5f);
    a.setStoreJumpAction(StoreJumpAction::Preload);
    a.setStoreMode(StoreMode::WithoutImage);
    AppScreenItem b = a;
    AppScreenItem c;
    c = a;
    for (const AppScreenItem* x : {&b, &c}) {
        EXPECT_EQ(x->getPackage(), "p");
        EXPECT_EQ(x->getFrame(), FrameType::StartFull);
        EXPECT_EQ(x->getTag(), 9u);
        EXPECT_EQ(x->getStartFullDelayTime(), 1.5f);
        EXPECT_EQ(x->getStoreJumpAction(), StoreJumpAction::Preload);
        EXPECT_EQ(x->getStoreMode(), StoreMode::WithoutImage);
    }
}

// --- local cross-promotion entries ---

LocalCBItem entry(int id, int weight, int safeIndex)
{
    LocalCBItem e;
    e.setTheId(id);
    e.setWeight(weight);
    e.setSafeIndex(safeIndex);
    return e;
}

TEST_F(ItemReadingTest, LocalEntriesSortByWeightThenIdThenPosition)
{
    std::vector<LocalCBItem> v = {entry(2, 5, 1), entry(7, 9, 2), entry(1, 5, 3)};
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v[0].getTheId(), 7);
    EXPECT_EQ(v[1].getTheId(), 1);
    EXPECT_EQ(v[2].getTheId(), 2);
    EXPECT_TRUE(entry(1, 5, 1) < entry(1, 5, 2));
    EXPECT_FALSE(entry(1, 5, 2) < entry(1, 5, 1));
    LocalCBItem same = entry(1, 5, 1);
    EXPECT_FALSE(same < same);
}

TEST_F(ItemReadingTest, LocalEntryIsAvailableOnlyWhenReadyAndNew)
{
    LocalCBItem e;
    ASSERT_TRUE(e.deserialize(
        R"({"id":4,"name":"n","description":"d","weight":1,"bundleId":"com.f","imageURL":"https://h/f.png","storeURL":"s"})"));
    EXPECT_EQ(e.getTheId(), 4);
    EXPECT_EQ(e.getPackage(), "com.f");
    EXPECT_FALSE(e.isAvailable());  // no picture yet
    services().files.insert("/data/app/files/com_f_f.png");
    EXPECT_TRUE(e.isAvailable());
    services().installed.insert("com.f");
    EXPECT_FALSE(e.isAvailable());
    services().installed.clear();
    services().shown.insert("com.f");
    EXPECT_FALSE(e.isAvailable());
    services().shown.clear();
    services().pending.insert({static_cast<int>(ImageOwner::LocalCB), "https://h/f.png"});
    EXPECT_FALSE(e.isAvailable());
    services().pending.clear();
    e.setTheId(-1);
    EXPECT_FALSE(e.isAvailable());
    EXPECT_FALSE(LocalCBItem().isAvailable());
}

TEST_F(ItemReadingTest, LocalEntryWeightAsTextStopsTheRead)
{
    LocalCBItem e;
    EXPECT_FALSE(e.deserialize(
        R"({"id":4,"name":"n","description":"d","weight":"9","bundleId":"b","imageURL":"i","storeURL":"s"})"));
    EXPECT_EQ(errors.take(), (std::vector<Report>{json("LocalCBItem", notA("/weight", "int"))}));
    EXPECT_EQ(e.getTheId(), 4);
    EXPECT_EQ(e.getDescription(), "d");
    EXPECT_EQ(e.getWeight(), 0);
    EXPECT_EQ(e.getPackage(), "");
}

TEST(SerializableTest, BaseWritesNothingAndAcceptsAnything)
{
    Serializable base;
    EXPECT_EQ(base.serialize(), "");
    EXPECT_TRUE(base.deserialize(""));
    EXPECT_TRUE(base.deserialize("not json"));
}

}  // namespace
