/*
 * Translates enumerations to their wire texts and back. Each enumeration except MarkMode has one
 * table that serves both directions, so a new row takes effect for writing and reading together.
 * The public methods only choose a table and a fall-back, and the two templates search it from the
 * top.
 */
#include "promokit/core/runtime/TypeConvert.h"

#include <cstring>

namespace tolvane {
namespace {

template <class E>
struct Named {
    E value;
    const char* text;
};

// N is deduced from the table, so adding a row needs no length changed elsewhere.
template <class E, std::size_t N>
const char* textOf(const Named<E> (&table)[N], E v, const char* fallback)
{
    for (const auto& n : table)
        if (n.value == v) return n.text;
    return fallback;
}

template <class E, std::size_t N>
E valueOf(const Named<E> (&table)[N], const char* text, E fallback)
{
    // strcmp must not get a null pointer. As no table has a row with an empty text, null ends in
    // the fall-back.
    if (!text) text = "";
    for (const auto& n : table)
        if (std::strcmp(n.text, text) == 0) return n.value;
    return fallback;
}

const Named<DeviceType> kDeviceTypes[] = {
    {DeviceType::IPhone, "iPhone"}, {DeviceType::IPad, "iPad"}, {DeviceType::Android, "android"}};
const Named<Platform> kPlatforms[] = {
    {Platform::AppStore, "appstore"}, {Platform::GooglePlay, "googleplay"}, {Platform::H5, "h5"}};
const Named<DeviceDirection> kDirections[] = {{DeviceDirection::Vertical, "v"}, {DeviceDirection::Horizontal, "h"}};
const Named<Mode> kModes[] = {{Mode::Screen, "screen"}, {Mode::ScreenFull, "screen_full"}, {Mode::Stickee, "stickee"},
                              {Mode::Popup, "popup"},   {Mode::Banner, "banner"},          {Mode::Native, "native"},
                              {Mode::More, "more"}};
const Named<StartFullShowMode> kShowModes[] = {{StartFullShowMode::Once, "once"},
                                               {StartFullShowMode::Always, "always"}};
const Named<Language> kLanguages[] = {{Language::Zh, "zh"}, {Language::Ja, "ja"}, {Language::En, "en"}};

}  // namespace

const char* TypeConvert::toString(DeviceType v)
{
    // Undefine has no row: it is written through this fall-back, and reading "undefine" returns to
    // it through the other one.
    return textOf(kDeviceTypes, v, "undefine");
}
const char* TypeConvert::toString(Platform v)
{
    // Platform::Undefine is written as the empty text, which reads back as Undefine.
    return textOf(kPlatforms, v, "");
}
const char* TypeConvert::toString(DeviceDirection v)
{
    return textOf(kDirections, v, "v");
}
const char* TypeConvert::toString(Mode v)
{
    return textOf(kModes, v, "stickee");
}
const char* TypeConvert::toString(StartFullShowMode v)
{
    return textOf(kShowModes, v, "once");
}
const char* TypeConvert::toString(Language v)
{
    // Language::Other has no row and is written as "en", so it reads back as Language::En.
    return textOf(kLanguages, v, "en");
}
const char* TypeConvert::toString(MarkMode)
{
    // The argument is ignored, so every MarkMode value gives this text.
    return "package_update";
}

DeviceType TypeConvert::toDeviceType(const char* t)
{
    return valueOf(kDeviceTypes, t, DeviceType::Undefine);
}
Platform TypeConvert::toPlatform(const char* t)
{
    return valueOf(kPlatforms, t, Platform::Undefine);
}
DeviceDirection TypeConvert::toDeviceDirection(const char* t)
{
    // An unknown text such as "V" gives the same result as "v", so callers cannot tell the two
    // apart.
    return valueOf(kDirections, t, DeviceDirection::Vertical);
}
Mode TypeConvert::toMode(const char* t)
{
    return valueOf(kModes, t, Mode::Stickee);
}
StartFullShowMode TypeConvert::toStartFullShowMode(const char* t)
{
    return valueOf(kShowModes, t, StartFullShowMode::Once);
}
Language TypeConvert::toLanguage(const char* t)
{
    // "fr" and "EN" both give Other, since just the exact texts of the table match.
    return valueOf(kLanguages, t, Language::Other);
}
MarkMode TypeConvert::toMarkMode(const char*)
{
    // The text is not looked at, so null is accepted too.
    return MarkMode::PackageUpdate;
}

}  // namespace tolvane
