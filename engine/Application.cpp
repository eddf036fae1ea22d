/*
 * Fits the game's design space to the window frame and starts the game through the newest
 * application object. A new frame size or design resolution leads to updateDesign(), which derives
 * the scales that the visible-area getters rely on.
 */
#include "engine/Application.h"
#include <algorithm>
#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {

GLView* GLView::createWithRect(const std::string& name, const Rect& rect, float)
{
    GLView* v = createObject<GLView>();
    if (!v) return nullptr;
    v->name_ = name;
    v->frame_ = rect.size;
    return v;
}
GLView* GLView::create(const std::string& name)
{
    return createWithRect(name, Rect(0, 0, 900, 640));
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy policy)
{
    // Keeps the earlier design, and keeps zero out of the divisions in updateDesign().
    if (w <= 0 || h <= 0) return;
    design_ = Size(w, h);
    policy_ = policy;
    updateDesign();
}

void GLView::updateDesign()
{
    if (design_.width <= 0 || design_.height <= 0) return;
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    switch (policy_) {
        // The larger scale fills the frame and crops the rest. Frame 900 x 640 with design 480 x
        // 320 gives max(1.875, 2) = 2, so 450 x 320 shows, from x = 15.
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            // Overwrites the requested width: that same frame gives 640 / 320 = 2 and a width of
            // 450.
            design_.width = frame_.width / scaleX_;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            design_.height = frame_.height / scaleY_;
            break;
        default: break;
    }
}

Size GLView::getVisibleSize() const
{
    if (policy_ == ResolutionPolicy::NO_BORDER) return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    if (design_.width > 0) return design_;
    return frame_;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        return Vec2((design_.width - v.width) / 2, (design_.height - v.height) / 2);
    }
    return Vec2::ZERO;
}

static Application* g_app = nullptr;

Application::Application()
{
    g_app = this;
}
Application::~Application()
{
    // An older object destroyed late must not clear a newer one.
    if (g_app == this) g_app = nullptr;
}
Application* Application::getInstance()
{
    return g_app;
}
bool Application::run()
{
    return applicationDidFinishLaunching();
}

}  // namespace eng
