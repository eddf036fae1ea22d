/*
 * Declares the two kinds of ad record and the upload record that carries them. An ad record is
 * filled by setters or by deserialize, gives its merge key through getDescription, and writes
 * itself as one JSON object. The upload record stores copies of both kinds in separate lists and
 * serializes them behind the device facts. The classes take no lock, so sharing one between
 * threads needs outside care.
 */
#pragma once
#include <string>
#include <vector>

#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/Serializable.h"

namespace tolvane {

// A declaration is enough because write takes only a reference; code that calls write needs the
// full class.
class JsonOut;

// One ad-count record of the user ad tracker.
class UserTracedItemAd : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getAdCountType() const { return countType_; }
    virtual void setAdCountType(const std::string& v) { countType_ = v; }
    virtual const std::string& getAdAdType() const { return adType_; }
    virtual void setAdAdType(const std::string& v) { adType_ = v; }
    virtual const std::string& getAdPlatform() const { return platform_; }
    virtual void setAdPlatform(const std::string& v) { platform_ = v; }
    virtual int getTime() const { return time_; }
    virtual void setTime(int v) { time_ = v; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int v) { count_ = v; }
    // Merge key: time, count type, ad type, platform.
    virtual std::string getDescription() const;

    // Writes the record as one object into a writer the caller owns; true when every step did.
    bool write(JsonOut& out) const;

private:
    std::string countType_;
    std::string adType_;
    std::string platform_;
    int time_ = 0;
    // A new record counts as one occurrence, so a caller sets the count only for more, for example
    // after merging.
    int count_ = 1;
};

// One eCPM record of the user ad tracker.
class UserTracedItemAdEcpm : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getAdType() const { return adType_; }
    virtual void setAdType(const std::string& v) { adType_ = v; }
    virtual const std::string& getPosType() const { return posType_; }
    virtual void setPosType(const std::string& v) { posType_ = v; }
    virtual const std::string& getPosId() const { return posId_; }
    virtual void setPosId(const std::string& v) { posId_ = v; }
    virtual const std::string& getPlatform() const { return platform_; }
    virtual void setPlatform(const std::string& v) { platform_ = v; }
    virtual const std::string& getPlatformId() const { return platformId_; }
    virtual void setPlatformId(const std::string& v) { platformId_ = v; }
    virtual int getTime() const { return time_; }
    virtual void setTime(int v) { time_ = v; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int v) { count_ = v; }
    // Merge key: time, ad type, position id, platform id.
    virtual std::string getDescription() const;

    // Not virtual, so a subclass cannot change the JSON layout by redefining it, though the values
    // still come through the virtual getters. The caller opens whatever array surrounds the object
    // and closes it.
    bool write(JsonOut& out) const;

private:
    std::string adType_;
    std::string posType_;
    // Part of the merge key, while posType_ is not.
    std::string posId_;
    // May stay empty, as may platformId_; write then leaves its key out.
    std::string platform_;
    std::string platformId_;
    int time_ = 0;
    int count_ = 1;
};

// The body of "track/event": device facts and the merged records.
class UserTracedItem : public Serializable {
public:
    std::string serialize() const override;

    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& v) { country_ = v; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& v) { deviceId_ = v; }
    virtual const DeviceType& getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(const DeviceType& v) { deviceType_ = v; }
    virtual const std::string& getVersion() const { return version_; }
    virtual void setVersion(const std::string& v) { version_ = v; }
    virtual const std::vector<UserTracedItemAd>& getAds() const { return ads_; }
    // Replaces the list instead of adding to it. References and iterators taken from getAds() may
    // dangle afterwards, and the same holds after pushAd.
    virtual void setAds(const std::vector<UserTracedItemAd>& v) { ads_ = v; }
    virtual const std::vector<UserTracedItemAdEcpm>& getAdEcpms() const { return adEcpms_; }
    virtual void setAdEcpms(const std::vector<UserTracedItemAdEcpm>& v) { adEcpms_ = v; }

    // The argument's type picks the list. The record is appended without comparing its
    // getDescription() with those already stored, so merging has to happen before the push; two
    // records with equal keys stay two entries.
    void pushAd(const UserTracedItemAd& ad) { ads_.push_back(ad); }
    void pushAd(const UserTracedItemAdEcpm& ad) { adEcpms_.push_back(ad); }

private:
    std::string country_;
    std::string package_;
    std::string deviceId_;
    DeviceType deviceType_ = DeviceType::Undefine;
    std::string version_;
    // Held by value, so later changes to a pushed record do not reach the upload, and an object of
    // a subclass is cut down to this class.
    std::vector<UserTracedItemAd> ads_;
    std::vector<UserTracedItemAdEcpm> adEcpms_;
};

}  // namespace tolvane
