#include <gtest/gtest.h>

#include <string>

#include "promokit/core/runtime/TypeConvert.h"

using namespace tolvane;

namespace {

template <class E>
E as(int v)
{
    return static_cast<E>(v);
}

TEST(TypeConvertTest, EveryNamedValueRoundTripsThroughItsText)
{
    for (int v = 1; v <= 3; ++v)
        EXPECT_EQ(TypeConvert::toDeviceType(TypeConvert::toString(as<DeviceType>(v))), as<DeviceType>(v));
    for (int v = 1; v <= 3; ++v)
        EXPECT_EQ(TypeConvert::toPlatform(TypeConvert::toString(as<Platform>(v))), as<Platform>(v));
    for (int v = 0; v <= 1; ++v)
        EXPECT_EQ(TypeConvert::toDeviceDirection(TypeConvert::toString(as<DeviceDirection>(v))),
                  as<DeviceDirection>(v));
    for (int v = 0; v <= 6; ++v) EXPECT_EQ(TypeConvert::toMode(TypeConvert::toString(as<Mode>(v))), as<Mode>(v));
    for (int v = 0; v <= 1; ++v)
        EXPECT_EQ(TypeConvert::toStartFullShowMode(TypeConvert::toString(as<StartFullShowMode>(v))),
                  as<StartFullShowMode>(v));
    for (int v = 0; v <= 2; ++v)
        EXPECT_EQ(TypeConvert::toLanguage(TypeConvert::toString(as<Language>(v))), as<Language>(v));
}

TEST(TypeConvertTest, WireTextsOfNamedValues)
{
    EXPECT_STREQ(TypeConvert::toString(DeviceType::IPhone), "iPhone");
    EXPECT_STREQ(TypeConvert::toString(DeviceType::IPad), "iPad");
    EXPECT_STREQ(TypeConvert::toString(DeviceType::Android), "android");
    EXPECT_STREQ(TypeConvert::toString(Platform::AppStore), "appstore");
    EXPECT_STREQ(TypeConvert::toString(Platform::GooglePlay), "googleplay");
    EXPECT_STREQ(TypeConvert::toString(Platform::H5), "h5");
    EXPECT_STREQ(TypeConvert::toString(DeviceDirection::Horizontal), "h");
    const char* modes[] = {"screen", "screen_full", "stickee", "popup", "banner", "native", "more"};
    for (int v = 0; v <= 6; ++v) EXPECT_STREQ(TypeConvert::toString(as<Mode>(v)), modes[v]);
    EXPECT_STREQ(TypeConvert::toString(StartFullShowMode::Always), "always");
    EXPECT_STREQ(TypeConvert::toString(Language::Zh), "zh");
    EXPECT_STREQ(TypeConvert::toString(Language::Ja), "ja");
    EXPECT_STREQ(TypeConvert::toString(MarkMode::PackageUpdate), "package_update");
}

TEST(TypeConvertTest, UnnamedValuesWriteTheFallbackText)
{
    EXPECT_STREQ(TypeConvert::toString(DeviceType::Undefine), "undefine");
    EXPECT_STREQ(TypeConvert::toString(as<DeviceType>(-1)), "undefine");
    EXPECT_STREQ(TypeConvert::toString(Platform::Undefine), "");
    EXPECT_STREQ(TypeConvert::toString(as<Platform>(4)), "");
    EXPECT_STREQ(TypeConvert::toString(as<DeviceDirection>(7)), "v");
    EXPECT_STREQ(TypeConvert::toString(as<Mode>(9)), "stickee");
    EXPECT_STREQ(TypeConvert::toString(as<Mode>(-1)), "stickee");
    EXPECT_STREQ(TypeConvert::toString(as<StartFullShowMode>(5)), "once");
    EXPECT_STREQ(TypeConvert::toString(Language::Other), "en");
    EXPECT_STREQ(TypeConvert::toString(as<MarkMode>(3)), "package_update");
}

// Texts outside the tables, including near misses, read as the default.
TEST(TypeConvertTest, UnknownTextsReadAsTheDefault)
{
    for (const char* t : {"", "Banner", "SCREEN", "screen ", " screen", "screen_ful", "undefine"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(TypeConvert::toMode(t), Mode::Stickee);
        EXPECT_EQ(TypeConvert::toDeviceType(t), DeviceType::Undefine);
        EXPECT_EQ(TypeConvert::toPlatform(t), Platform::Undefine);
        EXPECT_EQ(TypeConvert::toDeviceDirection(t), DeviceDirection::Vertical);
        EXPECT_EQ(TypeConvert::toStartFullShowMode(t), StartFullShowMode::Once);
        EXPECT_EQ(TypeConvert::toLanguage(t), Language::Other);
    }
    EXPECT_EQ(TypeConvert::toMode("screen_full"), Mode::ScreenFull);
    EXPECT_EQ(TypeConvert::toLanguage("EN"), Language::Other);
    EXPECT_EQ(TypeConvert::toLanguage("fr"), Language::Other);
    EXPECT_STREQ(TypeConvert::toString(TypeConvert::toLanguage("fr")), "en");
    EXPECT_EQ(TypeConvert::toStartFullShowMode("Always"), StartFullShowMode::Once);
    EXPECT_EQ(TypeConvert::toDeviceDirection("x"), DeviceDirection::Vertical);
    EXPECT_EQ(TypeConvert::toMarkMode("package_update"), MarkMode::PackageUpdate);
    EXPECT_EQ(TypeConvert::toMarkMode(""), MarkMode::PackageUpdate);
    EXPECT_EQ(TypeConvert::toMode(nullptr), Mode::Stickee);
}

TEST(TypeConvertTest, IntegerEnumerationsKeepAnyValue)
{
    for (int v : {-7, 0, 1, 4, 2147483647}) {
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toFrameType(v)), v);
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toStoreJumpAction(v)), v);
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toStoreMode(v)), v);
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toDownloadMode(v)), v);
    }
}

}  // namespace
