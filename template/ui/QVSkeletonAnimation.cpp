/*
 * Swaps what a spine slot shows and fades a slot's alpha over time. One swap changes the texture
 * of a whole atlas page; the others point a single attachment at another atlas region, and a
 * sprite frame is first turned into such a region. Region swaps end in changeAttachment. The fades
 * find their slot by name through the skeleton they run on, and a reversed fade holds the fade it
 * undoes, from which it reads the alpha to return to.
 */
#include "template/ui/QVSkeletonAnimation.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>

#include "engine/Director.h"
#include "engine/Sprite.h"

using eng::spine::AtlasPage;
using eng::spine::AtlasRegion;
using eng::spine::Attachment;
using eng::spine::AttachmentType;

QVSkeletonAnimation* QVSkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float scale)
{
    auto* node = eng::createObject<QVSkeletonAnimation>();
    if (node != nullptr && !node->initWithJsonFile(skeletonFile, atlasFile, scale)) {
        return nullptr;  // the pool frees it
    }
    return node;
}

AtlasRegion* QVSkeletonAnimation::regionOf(Attachment* attachment)
{
    if (attachment == nullptr) {
        return nullptr;
    }
    switch (attachment->type) {
        case AttachmentType::REGION:
        case AttachmentType::MESH:
        case AttachmentType::SKINNED_MESH: return attachment->region;
        default: return nullptr;
    }
}

std::string QVSkeletonAnimation::pageKey(const void* texture)
{
    // The whole pointer: two textures never share a page name, whatever the address width.
    char text[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(text, sizeof text, "%" PRIxPTR, reinterpret_cast<std::uintptr_t>(texture));
    return text;
}

bool QVSkeletonAnimation::setAttachmentTexture(const std::string& slot, const std::string& attachment,
                                               const std::string& imagePath)
{
    if (!setAttachment(slot, attachment)) {
        return false;
    }
    AtlasRegion* region = regionOf(getAttachment(slot, attachment));
    eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(imagePath);
    if (region == nullptr || region->page == nullptr || texture == nullptr) {
        return false;
    }
    // Only the page's texture changes; the region keeps its coordinates, so the image is sampled
    // where the old page had this picture.
    region->page->setTexture(texture);
    return true;
}

AtlasRegion* QVSkeletonAnimation::changeAttachment(Attachment* attachment, AtlasRegion* region)
{
    if (attachment == nullptr || region == nullptr) {
        return nullptr;
    }
    if (attachment->type != AttachmentType::REGION && attachment->type != AttachmentType::MESH &&
        attachment->type != AttachmentType::SKINNED_MESH) {
        return nullptr;
    }
    // Read before the overwrite, so the caller can pass it back in later to restore the old
    // picture.
    AtlasRegion* previous = attachment->region;
    attachment->region = region;
    attachment->path = region->name;
    attachment->takeRegion(*region);
    return previous;
}

// The region comes untyped and is cast without a check, so it has to point at an AtlasRegion. The
// attachment keeps this pointer, not a copy.
AtlasRegion* QVSkeletonAnimation::replaceAttachmentByRegion(const char* slot, const char* attachment, void* region)
{
    if (slot == nullptr || attachment == nullptr) {
        return nullptr;
    }
    return changeAttachment(getAttachment(slot, attachment), static_cast<AtlasRegion*>(region));
}

// Builds an atlas region from the frame's rectangle. The current region must exist because its
// page supplies the settings for a new page, and because a null previous region would read as
// failure in the last line.
bool QVSkeletonAnimation::replaceAttachmentImage(const char* slot, const char* attachment, eng::SpriteFrame* frame)
{
    if (slot == nullptr || attachment == nullptr || frame == nullptr || frame->getTexture() == nullptr ||
        getAtlas() == nullptr) {
        return false;
    }
    Attachment* found = getAttachment(slot, attachment);
    if (found == nullptr) {
        return false;
    }
    setAttachment(slot, attachment);
    AtlasRegion* current = regionOf(found);
    if (current == nullptr || current->page == nullptr) {
        return false;
    }
    eng::spine::Atlas* atlas = getAtlas();
    eng::Texture2D* texture = frame->getTexture();
    const std::string key = pageKey(texture);
    AtlasPage* page = atlas->findPage(key);
    if (page == nullptr) {
        const AtlasPage* like = current->page;
        page = atlas->addPage(key, texture, texture->getPixelsWide(), texture->getPixelsHigh());
        // The new page takes over format, filters and wrap from the page the attachment used so
        // far, so the swapped picture keeps the same settings.
        page->format = like->format;
        page->minFilter = like->minFilter;
        page->magFilter = like->magFilter;
        page->wrap = like->wrap;
    }
    auto region = std::make_unique<AtlasRegion>();
    const eng::Rect rect = frame->getRect();
    region->name = attachment;
    region->page = page;
    region->rotate = frame->isRotated();
    region->x = static_cast<int>(rect.origin.x);
    region->y = static_cast<int>(rect.origin.y);
    region->width = static_cast<int>(rect.size.width);
    region->height = static_cast<int>(rect.size.height);
    region->originalWidth = static_cast<int>(frame->getOriginalSizeInPixels().width);
    region->originalHeight = static_cast<int>(frame->getOriginalSizeInPixels().height);
    // A page without a size divides by 1 instead of 0, which keeps the coordinates finite.
    const float pw = page->width > 0 ? static_cast<float>(page->width) : 1.0f;
    const float ph = page->height > 0 ? static_cast<float>(page->height) : 1.0f;
    region->u = region->x / pw;
    region->v = region->y / ph;
    // A rotated frame lies on its side in the texture, so its height runs along x there. With x
    // 100, width 30, height 50 and a page 200 wide, u is 0.5 and u2 is 0.75 when rotated, 0.65
    // when not.
    region->u2 = (region->x + (region->rotate ? region->height : region->width)) / pw;
    region->v2 = (region->y + (region->rotate ? region->width : region->height)) / ph;
    region->offsetX = static_cast<int>(frame->getOffsetInPixels().x);
    region->offsetY = static_cast<int>(frame->getOffsetInPixels().y);
    region->index = -1;
    // Ownership moves to the atlas, so the returned plain pointer is used from here on.
    AtlasRegion* added = atlas->addRegion(std::move(region));
    return replaceAttachmentByRegion(slot, attachment, added) != nullptr;
}

eng::Rect QVSkeletonAnimation::getSlotRect(const std::string& slotName)
{
    eng::spine::Slot* slot = findSlot(slotName);
    if (slot == nullptr) {
        return eng::Rect::ZERO;
    }
    const eng::Vec2 origin = getPosition();
    if (slot->attachment == nullptr) {
        if (slot->bone == nullptr) {
            return eng::Rect::ZERO;
        }
        return eng::Rect(origin.x + slot->bone->worldX, origin.y + slot->bone->worldY, 0, 0);
    }
    const AttachmentType type = slot->attachment->type;
    if (type != AttachmentType::REGION && type != AttachmentType::MESH && type != AttachmentType::SKINNED_MESH) {
        return eng::Rect::ZERO;
    }
    updateWorldTransform();
    const std::vector<eng::Vec2> vertices = getSlotWorldVertices(slotName);
    if (vertices.empty()) {
        return eng::Rect::ZERO;
    }
    // Seeded from the first vertex, since zero would stretch the box to the node's origin. Scaling
    // comes before the comparison so that a negative scale still gives a positive size: x values
    // 10 and 30 at scale -1 become -10 and -30, so minX is -30 and the width 20.
    float minX = vertices[0].x * getScaleX(), maxX = minX;
    float minY = vertices[0].y * getScaleY(), maxY = minY;
    for (const eng::Vec2& v : vertices) {
        const float x = v.x * getScaleX();
        const float y = v.y * getScaleY();
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return eng::Rect(origin.x + minX, origin.y + minY, maxX - minX, maxY - minY);
}

// ---- fades

SpineSlotFadeTo* SpineSlotFadeTo::create(float duration, float alpha, const std::string& slot)
{
    return eng::createObject<SpineSlotFadeTo>(duration, alpha, slot);
}

bool SpineSlotFadeTo::init(float duration, float alpha, const std::string& slot)
{
    targetAlpha = alpha;
    slotName = slot;
    return initWithDuration(duration);
}

// Looks the slot up by name on each call and keeps no pointer. A target that is not a
// QVSkeletonAnimation gives null, and the fade then changes nothing.
eng::spine::Slot* SpineSlotFadeTo::targetSlot() const
{
    auto* skeleton = dynamic_cast<QVSkeletonAnimation*>(getTarget());
    return skeleton != nullptr ? skeleton->findSlot(slotName) : nullptr;
}

void SpineSlotFadeTo::startWithTarget(eng::Node* target)
{
    eng::ActionInterval::startWithTarget(target);
    if (eng::spine::Slot* slot = targetSlot()) {
        startAlpha = slot->color.a;
    }
}

void SpineSlotFadeTo::update(float t)
{
    if (eng::spine::Slot* slot = targetSlot()) {
        // Linear in t: from 1 to 0.2, t = 0.25 gives 1 + (0.2 - 1) x 0.25 = 0.8.
        slot->color.a = startAlpha + (targetAlpha - startAlpha) * t;
    }
}

SpineSlotFadeTo* SpineSlotFadeTo::clone() const
{
    return create(getDuration(), targetAlpha, slotName);
}

namespace {
template <class Fade>
Fade* makeFade(float duration, float alpha, const std::string& slot)
{
    return eng::createObject<Fade>(duration, alpha, slot);
}
}  // namespace

bool SpineSlotReversibleFade::init(float duration, float alpha, const std::string& slot)
{
    // Kept apart from targetAlpha, which startWithTarget overwrites on each start; without this
    // copy the created value would be lost.
    ownAlpha = alpha;
    return SpineSlotFadeTo::init(duration, alpha, slot);
}

SpineSlotReversibleFade::~SpineSlotReversibleFade()
{
    if (reverseAction != nullptr) {
        reverseAction->release();
    }
}

void SpineSlotReversibleFade::setReverseAction(SpineSlotFadeTo* action)
{
    // Retain comes before release, so setting the action already held cannot free it in between.
    if (action != nullptr) {
        action->retain();
    }
    if (reverseAction != nullptr) {
        reverseAction->release();
    }
    reverseAction = action;
}

void SpineSlotReversibleFade::startWithTarget(eng::Node* target)
{
    SpineSlotFadeTo::startWithTarget(target);
    // Decided at the start, because the reversed fade learns its start alpha only when it runs. A
    // fade-out that began at 0.8 gives its reverse the target 0.8 instead of 1.
    targetAlpha = reverseAction != nullptr ? reverseAction->getStartAlpha() : ownAlpha;
}

SpineSlotFadeIn* SpineSlotFadeIn::create(float duration, const std::string& slot)
{
    return makeFade<SpineSlotFadeIn>(duration, 1.0f, slot);
}

SpineSlotFadeIn* SpineSlotFadeIn::clone() const
{
    return create(getDuration(), slotName);
}

SpineSlotFadeTo* SpineSlotFadeIn::reverse() const
{
    SpineSlotFadeOut* out = SpineSlotFadeOut::create(getDuration(), slotName);
    if (out != nullptr) {
        // The const_cast is needed because the new fade retains this one. The link goes one way,
        // so the two do not keep each other alive.
        out->setReverseAction(const_cast<SpineSlotFadeIn*>(this));
    }
    return out;
}

SpineSlotFadeOut* SpineSlotFadeOut::create(float duration, const std::string& slot)
{
    return makeFade<SpineSlotFadeOut>(duration, 0.0f, slot);
}

SpineSlotFadeOut* SpineSlotFadeOut::clone() const
{
    return create(getDuration(), slotName);
}

SpineSlotFadeTo* SpineSlotFadeOut::reverse() const
{
    SpineSlotFadeIn* in = SpineSlotFadeIn::create(getDuration(), slotName);
    if (in != nullptr) {
        in->setReverseAction(const_cast<SpineSlotFadeOut*>(this));
    }
    return in;
}
