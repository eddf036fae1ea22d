#include "promokit/model/LocalCBItem.h"

#include "promokit/model/ItemImage.h"
#include "promokit/model/ModelJson.h"

namespace tolvane {

bool LocalCBItem::deserialize(const std::string& text)
{
    return readJsonRecord("LocalCBItem", text, [this](const JsonDoc& doc) {
        setTheId(doc.intValue("/id"));
        setName(doc.stringValue("/name"));
        setDescription(doc.stringValue("/description"));
        setWeight(doc.intValue("/weight"));
        setPackage(doc.stringValue("/bundleId"));
        setImageURL(doc.stringValue("/imageURL"));
        setStoreURL(doc.stringValue("/storeURL"));
    });
}

std::string LocalCBItem::getLocalImagePath() const
{
    return localImagePath(ImageOwner::LocalCB, getImageURL(), getPackage());
}

bool LocalCBItem::isAvailable() const
{
    if (getTheId() == -1) return false;
    if (getLocalImagePath().empty()) return false;
    auto services = itemServices();
    if (services->isAppInstalled(getPackage())) return false;
    return !services->isLocalCBShown(getPackage());
}

bool LocalCBItem::operator<(const LocalCBItem& other) const
{
    if (getWeight() != other.getWeight()) return getWeight() > other.getWeight();
    if (getTheId() != other.getTheId()) return getTheId() < other.getTheId();
    return getSafeIndex() < other.getSafeIndex();
}

}  // namespace tolvane
