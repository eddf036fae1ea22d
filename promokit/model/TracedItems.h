/*
 * Declares the records that are filled through setters and then turned into request text by
 * serialize. Three macros generate the virtual accessor pairs and are undefined at the end, so
 * they do not reach files that include this one. Many records stand alone and repeat the same
 * private fields, while the banner and native start records extend their catch record, and show
 * and click events share a base. The group records hold events by value. Nothing here notes
 * whether a setter was called, so a field left alone simply carries its default.
 */
#pragma once
#include <string>
#include <vector>

#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/Serializable.h"

namespace tolvane {

// Accessor pairs of the request records: texts (and the screen size) by const reference,
// everything else by value.
#define TOLVANE_RECORD_TEXT(Name, member)        \
public:                                          \
    virtual const std::string& get##Name() const \
    {                                            \
        return member;                           \
    }                                            \
    virtual void set##Name(const std::string& v) \
    {                                            \
        member = v;                              \
    }
// The getter hands out the member itself, so the reference is good only while the record lives,
// and it shows later setter calls. The expansion leaves the class in its public section, which is
// why the fields follow a private label. Type must be one macro argument: std::vector<std::string>
// is, but std::map<int, int> would be split at its comma.
#define TOLVANE_RECORD_REF(Type, Name, member) \
public:                                        \
    virtual const Type& get##Name() const      \
    {                                          \
        return member;                         \
    }                                          \
    virtual void set##Name(const Type& v)      \
    {                                          \
        member = v;                            \
    }
// Returns a copy, so a value already fetched does not change with the record. That suits enums,
// numbers and flags; a text or vector would be copied on every get. Type and Name may be the same
// word: DeviceType for both gives DeviceType getDeviceType().
#define TOLVANE_RECORD_VALUE(Type, Name, member) \
public:                                          \
    virtual Type get##Name() const               \
    {                                            \
        return member;                           \
    }                                            \
    virtual void set##Name(Type v)               \
    {                                            \
        member = v;                              \
    }

// Body of "app/init".
class TracedItemInit : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
private:
    std::string deviceId_;
};

// Bodies of "app/start".
class TracedItemScreenStart : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
    TOLVANE_RECORD_REF(int, DeviceWidth, deviceWidth_)
    TOLVANE_RECORD_REF(int, DeviceHeight, deviceHeight_)
    TOLVANE_RECORD_VALUE(DeviceDirection, Direction, direction_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(bool, FirstStart, firstStart_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)
    TOLVANE_RECORD_VALUE(bool, S3ConfigFirst, s3ConfigFirst_)
private:
    std::string deviceId_;
    // Undefine until the setter runs, so a forgotten call stays visible in the record.
    DeviceType deviceType_ = DeviceType::Undefine;
    // No range is checked: zero means not set, and a zero or negative size is kept as given.
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    // Starts as Vertical, not as an undefined value, so a record never given a direction looks the
    // same as one set to Vertical. A caller must set it for any other direction.
    DeviceDirection direction_ = DeviceDirection::Vertical;
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = Platform::Undefine;
    bool s3ConfigFirst_ = false;
};

// Has the screen start's fields without width, height, direction and s3ConfigFirst. The two
// classes are unrelated, so a field meant for both must be added to each, together with its
// accessor pair.
class TracedItemStickeeStart : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(bool, FirstStart, firstStart_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)
private:
    std::string deviceId_;
    DeviceType deviceType_ = DeviceType::Undefine;
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = Platform::Undefine;
};

// Holds the same facts as the banner and native start records but does not derive from the alert
// catch record, so a field added to that catch record does not show up here.
class TracedItemAlertStart : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(bool, FirstStart, firstStart_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)
    TOLVANE_RECORD_VALUE(Language, Language, language_)
private:
    std::string deviceId_;
    DeviceType deviceType_ = DeviceType::Undefine;
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = Platform::Undefine;
    // Unlike the platform, the language has no undefined start value: unless the setter runs, the
    // record reports En.
    Language language_ = Language::En;
};

// Bodies of "app/catch".
class TracedItemScreenCatch : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_REF(int, DeviceWidth, deviceWidth_)
    TOLVANE_RECORD_REF(int, DeviceHeight, deviceHeight_)
    TOLVANE_RECORD_VALUE(DeviceDirection, Direction, direction_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(bool, S3ConfigFirst, s3ConfigFirst_)
private:
    std::string deviceId_;
    // The screen facts are repeated because this record does not derive from the screen start;
    // device type, first start and platform are absent.
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    DeviceDirection direction_ = DeviceDirection::Vertical;
    std::string package_;
    std::string country_;
    bool s3ConfigFirst_ = false;
};

// The smallest of the catch records: three texts and no language.
class TracedItemStickeeCatch : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
};

// The alert, banner and native catch records share one shape; only the mode differs.
class TracedItemAlertCatch : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(Language, Language, language_)
private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
    Language language_ = Language::En;
};

// Also the base of the banner start record. Its fields are private, so the derived class reaches
// them only through the public members; a field added here needs an accessor pair before the start
// record can read it.
class TracedItemBannerCatch : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(Language, Language, language_)
private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
    Language language_ = Language::En;
};

// Same fields as the banner catch record but an unrelated type, so overloads and templates can
// tell them apart and neither converts to the other.
class TracedItemNativeCatch : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(Language, Language, language_)
private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
    Language language_ = Language::En;
};

// The banner and native start records: their catch record's keys first, then these three.
class TracedItemBannerStart : public TracedItemBannerCatch {
public:
    // Overrides the catch version, so a call through a TracedItemBannerCatch reference still runs
    // this one. Copying a start record into a catch record by value keeps only the base part and
    // drops first start, platform and device type.
    std::string serialize() const override;
    TOLVANE_RECORD_VALUE(bool, FirstStart, firstStart_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
private:
    bool firstStart_ = false;
    Platform platform_ = Platform::Undefine;
    DeviceType deviceType_ = DeviceType::Undefine;
};

// Can be passed wherever a TracedItemNativeCatch reference is taken, and it inherits that record's
// default language.
class TracedItemNativeStart : public TracedItemNativeCatch {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_VALUE(bool, FirstStart, firstStart_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
private:
    bool firstStart_ = false;
    Platform platform_ = Platform::Undefine;
    DeviceType deviceType_ = DeviceType::Undefine;
};

// One show or click of a promoted app, as the tracking store keeps it.
class TracedItemEvent : public Serializable {
public:
    TOLVANE_RECORD_VALUE(Mode, Mode, mode_)
    TOLVANE_RECORD_VALUE(int, TracedId, tracedId_)
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_VALUE(DeviceType, DeviceType, deviceType_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(TargetPackage, targetPackage_)
    TOLVANE_RECORD_TEXT(Country, country_)
    // Seconds on the kit's client clock.
    TOLVANE_RECORD_VALUE(double, Time, time_)
    // Minutes, the placement's display method value.
    TOLVANE_RECORD_VALUE(float, Method, method_)
    TOLVANE_RECORD_VALUE(FrameType, Frame, frame_)
    TOLVANE_RECORD_VALUE(Platform, Platform, platform_)

protected:
    // Protected, so the name comes from a derived event. Only the pointer is kept, so the
    // characters must outlive the record and its copies, as string literals do.
    explicit TracedItemEvent(const char* event) : event_(event) {}
    // Protected copying keeps outside code from copying an event as its bare base, while the show
    // and click classes still get public copies of their own, which their vectors need. Declaring
    // these also leaves the base without a move, so the texts are copied when a vector of events
    // grows.
    TracedItemEvent(const TracedItemEvent&) = default;
    TracedItemEvent& operator=(const TracedItemEvent&) = default;

public:
    std::string serialize() const override;
    // Events override reading as well as writing; the other records here override serialize alone.
    bool deserialize(const std::string& text) override;

private:
    // Borrowed and not freed here; a copied or assigned event points at the same characters.
    const char* event_;
    // Starts as Screen, so an event from another placement must set its mode.
    Mode mode_ = Mode::Screen;
    int tracedId_ = 0;
    std::string deviceId_;
    DeviceType deviceType_ = DeviceType::Undefine;
    std::string package_;
    std::string targetPackage_;
    std::string country_;
    // A float holds whole numbers exactly only up to 16777216, which is about 194 days in seconds,
    // so a large clock value needs the double.
    double time_ = 0.0;
    // Differs in unit from time_, so one must be converted before the two are compared: 1.5 here
    // spans 90 there.
    float method_ = 0.0f;
    FrameType frame_ = FrameType::Default;
    Platform platform_ = Platform::Undefine;
};

// Adds only its name. Being a type of its own, it makes the compiler refuse a click in a list of
// shows.
class TracedItemShowSingle : public TracedItemEvent {
public:
    TracedItemShowSingle() : TracedItemEvent("TracedItemShowSingle") {}
};

// Has the same fields as a show but no conversion from one; a show's values can be carried over
// only through the accessors.
class TracedItemClickSingle : public TracedItemEvent {
public:
    TracedItemClickSingle() : TracedItemEvent("TracedItemClickSingle") {}
};

// Bodies of "app/show" and "app/click": a bare array of events.
class TracedItemShowGroup : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_REF(std::vector<TracedItemShowSingle>, Items, items_)
private:
    // Owned copies. The setter replaces the whole list and there is no append, so build the vector
    // first; iterators taken from getItems() may dangle after setItems().
    std::vector<TracedItemShowSingle> items_;
};

class TracedItemClickGroup : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_REF(std::vector<TracedItemClickSingle>, Items, items_)
private:
    std::vector<TracedItemClickSingle> items_;
};

// One upload batch of "app/action": {"show":[...],"click":[...]}.
class TracedItemActionGroup : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_REF(std::vector<TracedItemShowSingle>, ShowItems, showItems_)
    TOLVANE_RECORD_REF(std::vector<TracedItemClickSingle>, ClickItems, clickItems_)
private:
    // The two lists are independent and either may be empty. Each setter copies its argument, so
    // the source can be cleared afterwards without changing the batch.
    std::vector<TracedItemShowSingle> showItems_;
    std::vector<TracedItemClickSingle> clickItems_;
};

// Body of "app/more".
class TracedItemMore : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_TEXT(Package, package_)
    TOLVANE_RECORD_TEXT(Country, country_)
    TOLVANE_RECORD_VALUE(Language, Language, language_)
private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
    Language language_ = Language::En;
};

// Body of "app/mark": which promoted packages are installed.
class TracedItemMark : public Serializable {
public:
    std::string serialize() const override;
    TOLVANE_RECORD_TEXT(DeviceId, deviceId_)
    TOLVANE_RECORD_VALUE(MarkMode, MarkMode, markMode_)
    TOLVANE_RECORD_REF(std::vector<std::string>, Packages, packages_)
private:
    std::string deviceId_;
    // Starts as PackageUpdate, so a caller marking for another reason must set the mode.
    MarkMode markMode_ = MarkMode::PackageUpdate;
    // Kept in the order given, duplicates included.
    std::vector<std::string> packages_;
};

#undef TOLVANE_RECORD_TEXT
#undef TOLVANE_RECORD_REF
#undef TOLVANE_RECORD_VALUE

}  // namespace tolvane
