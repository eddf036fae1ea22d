#pragma once
#include <memory>
#include <string>

namespace tolvane {

// Whose image download manager a picture belongs to.
enum class ImageOwner { Screen, Stickee, Banner, Native, LocalCB };

// What the items ask of the rest of the kit: the device and file services, the image
// download managers and the local cross-promotion manager. The kit installs its own
// implementation when it starts; tests install fakes. Every call may come from any thread.
class ItemServices {
public:
    virtual ~ItemServices() = default;
    // Whether an app with this package is installed on the device.
    virtual bool isAppInstalled(const std::string& package) const;
    // The localized text of a key ("more_install", "alert_description").
    virtual std::string localizedString(const std::string& key) const;
    // Path of a packaged file ("assets/" + name), empty for an empty name.
    virtual std::string packagePathForFile(const std::string& name) const;
    // Whether a packaged or absolute path names an existing file.
    virtual bool isFileExist(const std::string& path) const;
    // The writable folder, ending with "/" (empty when unknown).
    virtual std::string writablePath() const;
    // Whether the owner's download manager still waits for this URL's download.
    virtual bool isImagePending(ImageOwner owner, const std::string& url) const;
    // Whether the local cross-promotion manager has shown this package.
    virtual bool isLocalCBShown(const std::string& package) const;
};

// The services in use; never null (the defaults above answer "nothing there").
std::shared_ptr<const ItemServices> itemServices();
// Replaces the services; a null pointer restores the defaults.
void setItemServices(std::shared_ptr<const ItemServices> services);

}  // namespace tolvane
