// Packaged-asset reader in the manner of the Android asset manager: files under a folder.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

struct Asset;

class AssetManager {
public:
    explicit AssetManager(const std::string& root) : root_(root) {}
    const std::string& root() const { return root_; }
    // nullptr when missing or when the name leaves the folder (absolute or "..").
    Asset* open(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string root_;
};

// Reads up to count bytes; returns the number read, 0 at the end, -1 for a null asset.
long assetRead(Asset* asset, void* buffer, size_t count);
long assetGetLength(const Asset* asset);
long assetGetRemainingLength(const Asset* asset);
// Whole content (from the start).
const std::string* assetGetBuffer(const Asset* asset);
void assetClose(Asset* asset);

}  // namespace platform
