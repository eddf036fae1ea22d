#pragma once
// One local cross-promotion item as the Java side sees it.
#include <functional>
#include <string>

class CustomCBData {
public:
    CustomCBData() = default;
    CustomCBData(const CustomCBData&) = default;
    CustomCBData(CustomCBData&&) = default;
    CustomCBData& operator=(const CustomCBData&) = default;
    CustomCBData& operator=(CustomCBData&&) = default;
    virtual ~CustomCBData() = default;

    int theId = -1;
    std::string name;
    std::string description;
    int weight = 0;
    std::string bundleId;
    std::string imageURL;
    std::string storeURL;

    virtual const std::string& getLocalImagePath() const { return localImagePath; }
    virtual void setLocalImagePath(const std::string& path) { localImagePath = path; }

    // A record with an id and a downloaded image.
    bool isAvailable() const { return theId != -1 && !getLocalImagePath().empty(); }

    // Accepts the game's installed-app test; nothing calls it on this platform.
    static void setInstalledChecker(std::function<bool(const CustomCBData&)> checker);

private:
    std::string localImagePath;
};
