#pragma once
#include <string>

#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/Serializable.h"

namespace tolvane {

// One promoted app of the interstitial placement.
class AppScreenItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType v) { frame_ = v; }
    virtual std::string getLocalImagePath() const;
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float v) { startFullDelayTime_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }
    virtual StoreMode getStoreMode() const { return storeMode_; }
    virtual void setStoreMode(StoreMode v) { storeMode_ = v; }

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    FrameType frame_ = FrameType::Default;
    unsigned int tag_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
    StoreMode storeMode_ = StoreMode::Default;
};

// One promoted app of the floating stickee placement.
class AppStickeeItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool v) { showClose_ = v; }
    virtual unsigned int getStickeeFrames() const { return stickeeFrames_; }
    virtual void setStickeeFrames(unsigned int v) { stickeeFrames_ = v; }
    // Seconds per frame.
    virtual float getStickeeSpeed() const { return stickeeSpeed_; }
    virtual void setStickeeSpeed(float v) { stickeeSpeed_ = v; }
    virtual std::string getLocalImagePath() const;
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    bool showClose_ = false;
    unsigned int stickeeFrames_ = 0;
    float stickeeSpeed_ = 0.0f;
    unsigned int tag_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

// One promoted app of the promotion dialog.
class AppAlertItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& v) { description_ = v; }
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string name_;
    std::string description_;
    unsigned int tag_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

// One promoted app of the banner; never written as JSON.
class AppBannerItem : public Serializable {
public:
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual const std::string& getButton() const { return button_; }
    virtual void setButton(const std::string& v) { button_ = v; }
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }
    virtual std::string getLocalImagePath() const;

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string name_;
    std::string button_;
    unsigned int tag_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

// One promoted app of a native ad; its JSON is the form in which it reaches Java.
class AppNativeItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& v) { description_ = v; }
    virtual const std::string& getButton() const { return button_; }
    virtual void setButton(const std::string& v) { button_ = v; }
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }
    virtual std::string getLocalImagePath() const;

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string name_;
    std::string description_;
    std::string button_;
    unsigned int tag_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

// One entry of the more-games list.
class AppMoreItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual unsigned int getTag() const { return tag_; }
    virtual void setTag(unsigned int v) { tag_ = v; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction v) { storeJumpAction_ = v; }

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string name_;
    unsigned int tag_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

}  // namespace tolvane
