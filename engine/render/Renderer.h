// The renderer's life: when the GL context is lost and made again (an Android app back
// from the background), every cached program is relinked and the custom event
// "event_renderer_recreated" is posted so owners of their own programs rebuild them.
#pragma once

namespace eng {

extern const char* const EVENT_RENDERER_RECREATED;  // "event_renderer_recreated"

namespace render {
// Relinks the cached programs, then posts EVENT_RENDERER_RECREATED through the Director's
// event dispatcher.
void recreateRenderer();
// Test helper: drops the program cache and the shared program states; DPI and the
// supported features back to their defaults.
void reset();
}  // namespace render

}  // namespace eng
