// The application object and the window view stand-in.
#pragma once
#include <string>
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

// The window. The host sets the frame size (in pixels); the game sets the design resolution.
class GLView : public Ref {
public:
    // Desktop-style creation: a named window of the given size (the frame zoom is ignored:
    // nothing is drawn).
    static GLView* createWithRect(const std::string& name, const Rect& rect, float frameZoom = 1.0f);
    static GLView* create(const std::string& name);  // 900 x 640
    bool init() { return true; }

    const std::string& getViewName() const { return name_; }
    void setFrameSize(float w, float h)
    {
        frame_ = Size(w, h);
        updateDesign();
    }
    Size getFrameSize() const { return frame_; }

    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The part of the design space that shows on screen, and its lower-left corner.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

private:
    void updateDesign();
    std::string name_;
    Size frame_{900, 640};
    Size design_{0, 0};
    float scaleX_ = 1, scaleY_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
};

enum class Platform { OS_WINDOWS = 0, OS_LINUX = 1, OS_MAC = 2, OS_ANDROID = 3, OS_IPHONE = 4, OS_IPAD = 5 };

enum class LanguageType {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    HUNGARIAN = 10,
    PORTUGUESE = 11,
    ARABIC = 12,
};

// The game derives from this. The newest constructed object is the instance.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls the start handler and gives its answer (the host then ticks the Director).
    bool run();

    // Set by the host or tests; Android and English by default.
    Platform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(Platform p) { platform_ = p; }
    LanguageType getCurrentLanguage() const { return language_; }
    void setCurrentLanguage(LanguageType l) { language_ = l; }

private:
    Platform platform_ = Platform::OS_ANDROID;
    LanguageType language_ = LanguageType::ENGLISH;
};

}  // namespace eng
