// Off-screen target stand-in: nothing is drawn; saving writes an image file of the target's
// size (PNG, or a JPEG header-only file for ".jpg"/".jpeg") into the writable folder.
#pragma once
#include <functional>
#include <string>
#include "engine/Node.h"

namespace eng {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);
    void begin() {}
    void beginWithClear(float, float, float, float) { begin(); }
    void end() {}
    // Saves at the next frame step (like a render pass) and then calls done with the full
    // path. Relative names go under the writable folder. False when the name is empty.
    bool saveToFile(const std::string& name, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> done = nullptr);
    // Writes at once; the full path, or "" on failure.
    std::string saveNow(const std::string& name, bool isRGBA = true);

private:
    int width_ = 0, height_ = 0;
};

// A valid PNG of w x h transparent pixels (zlib-compressed).
std::string encodeBlankPng(int w, int h);

}  // namespace eng
