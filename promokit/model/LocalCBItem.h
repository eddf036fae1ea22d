#pragma once
#include <string>

#include "promokit/model/Serializable.h"

namespace tolvane {

// One entry of the local cross-promotion list; never written as JSON (the list is kept as
// the downloaded text).
class LocalCBItem : public Serializable {
public:
    bool deserialize(const std::string& text) override;

    virtual int getTag() const { return tag_; }
    virtual void setTag(int v) { tag_ = v; }
    virtual int getTheId() const { return id_; }
    virtual void setTheId(int v) { id_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& v) { description_ = v; }
    virtual int getWeight() const { return weight_; }
    virtual void setWeight(int v) { weight_ = v; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& v) { package_ = v; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& v) { imageURL_ = v; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& v) { storeURL_ = v; }
    virtual std::string getLocalImagePath() const;
    virtual int getSafeIndex() const { return safeIndex_; }
    virtual void setSafeIndex(int v) { safeIndex_ = v; }

    // Ready and worth showing now: a real entry, picture on disk, app not installed, not shown.
    bool isAvailable() const;
    // Larger weight first, then smaller id, then smaller position in the list.
    bool operator<(const LocalCBItem& other) const;

private:
    int tag_ = 0;
    int id_ = -1;
    std::string name_;
    std::string description_;
    int weight_ = 0;
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    int safeIndex_ = 0;
};

}  // namespace tolvane
