// Textures (sizes read from PNG / JPEG headers, nothing decoded), sprite frames, sprites.
#pragma once
#include <map>
#include <string>
#include "engine/Node.h"

namespace eng {

class GLProgramState;  // engine/render/GLProgramState.h

class Texture2D : public Ref {
public:
    // How texture coordinates beyond the picture sample: clamped to its edge (the default),
    // repeated, or repeated mirrored.
    enum class Wrap { CLAMP_TO_EDGE, REPEAT, MIRRORED_REPEAT };
    // Sampling parameters: smooth (linear) or aliased (nearest) filtering, and the wrap across
    // (s) and upwards (t).
    struct TexParams {
        bool antiAlias = true;
        Wrap wrapS = Wrap::CLAMP_TO_EDGE;
        Wrap wrapT = Wrap::CLAMP_TO_EDGE;
    };

    Texture2D(const std::string& path, int w, int h) : path_(path), w_(w), h_(h) {}
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return w_; }
    int getPixelsHigh() const { return h_; }
    Size getContentSize() const { return Size(static_cast<float>(w_), static_cast<float>(h_)); }
    // Sampling filter and wrap modes, recorded only. The two filter calls leave the wraps.
    void setTexParameters(const TexParams& params) { params_ = params; }
    void setAntiAliasTexParameters() { params_.antiAlias = true; }
    void setAliasTexParameters() { params_.antiAlias = false; }
    bool isAntiAliased() const { return params_.antiAlias; }
    Wrap getWrapS() const { return params_.wrapS; }
    Wrap getWrapT() const { return params_.wrapT; }

private:
    std::string path_;
    int w_, h_;
    TexParams params_;
};

// Reads the pixel size of a PNG or JPEG file's header. False for other or broken data.
bool readImageSize(const std::string& bytes, int* width, int* height);

class TextureCache {
public:
    // Resolves through FileUtils; nullptr (and a log line) when the file is missing or not
    // a readable PNG / JPEG. Cached by full path; the cache holds one reference.
    Texture2D* addImage(const std::string& path);
    // Drops textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }
    ~TextureCache() { removeAllTextures(); }

private:
    std::map<std::string, Texture2D*> textures_;
};

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A packed frame: `rect` is its place on the texture at its upright size; a rotated frame
    // lies turned by a quarter on the texture; `offset` is the trimmed picture's shift from
    // the centre of its untrimmed `originalSize` (all in pixels).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    bool init() { return true; }
    ~SpriteFrame() override;
    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureFileName() const { return file_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    Size getOriginalSize() const { return original_; }
    Size getOriginalSizeInPixels() const { return original_; }

private:
    Texture2D* texture_ = nullptr;
    std::string file_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size original_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Frame sheets in our JSON form ({"texture": "x.png", "frames": {"name": [x, y, w, h]}}) or
    // as property lists ("frames" of "frame"/"textureRect" rects or x/y/width/height, with
    // "rotated"/"textureRotated", "offset"/"spriteOffset" and "sourceSize"/"spriteSourceSize";
    // texture from "metadata" or the sheet's name with ".png"). The texture is looked up
    // beside the sheet when given relative. False when unreadable.
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile = "");
    void removeSpriteFrames();
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const;

private:
    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, bool> sheets_;
};

class Sprite : public Node {
public:
    ENG_CREATE_FUNC(Sprite)
    // nullptr when the image is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    Sprite();
    ~Sprite() override;
    bool init() override;
    bool init(const std::string& file) { return initWithFile(file); }
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Changes the image; the content size follows the image. A missing file keeps the old one.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The name the image was asked by (as passed, not resolved); empty without an image.
    const std::string& getTextureFileName() const { return file_; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    // Where the shown rectangle lies on the texture, 0..1 across it (top: the rectangle's
    // first row); flips swap the sides.
    struct TexCoords {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    const TexCoords& getTextureCoords() const { return texCoords_; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // Name of the frame last set by name ("" otherwise).
    const std::string& getSpriteFrameName() const { return frameName_; }
    void setFlippedX(bool f)
    {
        flipX_ = f;
        setTextureCoords(rect_);
    }
    void setFlippedY(bool f)
    {
        flipY_ = f;
        setTextureCoords(rect_);
    }
    bool isFlippedX() const { return flipX_; }
    // Shader state (retained; nullptr by default).
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_; }

protected:
    // Computes the texture coordinates of `rect` (points, scaled by the content scale factor
    // into texture pixels); derived sprites may sample differently.
    virtual void setTextureCoords(const Rect& rect);

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    TexCoords texCoords_;
    std::string file_;
    std::string frameName_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false, additive_ = false;
    GLProgramState* programState_ = nullptr;
};

// A node whose sprites share one texture (drawn in one batch on a device; here only the
// texture is kept).
class SpriteBatchNode : public Node {
public:
    // nullptr when the image is missing; the capacity is only a hint.
    static SpriteBatchNode* create(const std::string& file, int capacity = 29);
    bool init() override { return Node::init(); }
    ~SpriteBatchNode() override;
    Texture2D* getTexture() const { return texture_; }

private:
    Texture2D* texture_ = nullptr;
};

}  // namespace eng
