#pragma once
// A skeleton animation that can swap the picture behind one attachment (by image file, atlas
// region or sprite frame) and tell the on-screen rectangle of a slot; and the slot fades.
#include <string>

#include "engine/Action.h"
#include "engine/spine/SkeletonAnimation.h"

namespace eng {
class SpriteFrame;
}

class QVSkeletonAnimation : public eng::spine::SkeletonAnimation {
public:
    // nullptr when a file is missing or broken.
    static QVSkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1);

    // Makes the attachment current and shows the image on its region's page (every region
    // of that page shows it). False without a region or an image.
    bool setAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& imagePath);
    // Points the attachment at the region; the previous region, or null for a missing
    // argument or an attachment kind without a region.
    static eng::spine::AtlasRegion* changeAttachment(eng::spine::Attachment* attachment,
                                                     eng::spine::AtlasRegion* region);
    eng::spine::AtlasRegion* replaceAttachmentByRegion(const char* slot, const char* attachment, void* region);
    // Shows the frame in place of the attachment's image: a page per texture, a new region
    // per call. True when the attachment had a region.
    bool replaceAttachmentImage(const char* slot, const char* attachment, eng::SpriteFrame* frame);
    // The slot's box in the node's parent space; the zero rectangle for an unknown slot.
    eng::Rect getSlotRect(const std::string& slot);

    // The region behind an attachment (region and mesh kinds), or null.
    static eng::spine::AtlasRegion* regionOf(eng::spine::Attachment* attachment);
    // The atlas page name used for a texture.
    static std::string pageKey(const void* texture);
};

// Fades one slot's alpha from its value at the start to the target.
class SpineSlotFadeTo : public eng::ActionInterval {
public:
    static SpineSlotFadeTo* create(float duration, float alpha, const std::string& slot);
    bool init(float duration, float alpha, const std::string& slot);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    SpineSlotFadeTo* clone() const override;
    SpineSlotFadeTo* reverse() const override { return nullptr; }
    float getStartAlpha() const { return startAlpha; }
    float getTargetAlpha() const { return targetAlpha; }
    const std::string& getSlotName() const { return slotName; }

protected:
    eng::spine::Slot* targetSlot() const;

    float targetAlpha = 0;
    float startAlpha = 0;
    std::string slotName;
};

// Fade-in and fade-out keep the fade they reverse (retained while they live): a reversed
// fade goes back to the alpha that fade started from.
class SpineSlotReversibleFade : public SpineSlotFadeTo {
public:
    bool init(float duration, float alpha, const std::string& slot);
    ~SpineSlotReversibleFade() override;
    void startWithTarget(eng::Node* target) override;
    void setReverseAction(SpineSlotFadeTo* action);
    SpineSlotFadeTo* getReverseAction() const { return reverseAction; }

private:
    float ownAlpha = 0;  // the alpha faded to when nothing is reversed
    SpineSlotFadeTo* reverseAction = nullptr;
};

class SpineSlotFadeIn : public SpineSlotReversibleFade {
public:
    static SpineSlotFadeIn* create(float duration, const std::string& slot);
    SpineSlotFadeIn* clone() const override;
    SpineSlotFadeTo* reverse() const override;
};

class SpineSlotFadeOut : public SpineSlotReversibleFade {
public:
    static SpineSlotFadeOut* create(float duration, const std::string& slot);
    SpineSlotFadeOut* clone() const override;
    SpineSlotFadeTo* reverse() const override;
};
