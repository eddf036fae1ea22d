/*
 * Rebuilds or clears the renderer's shared state.
 */
#include "engine/render/Renderer.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/render/Configuration.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Screen.h"

namespace eng {

const char* const EVENT_RENDERER_RECREATED = "event_renderer_recreated";

namespace render {

void recreateRenderer()
{
    // Relinking comes first, so listeners of the event already find the cached programs linked
    // again.
    GLProgramCache::getInstance()->reloadDefaultGLPrograms();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

void reset()
{
    // States hold references to their programs, so they go before the program cache is emptied.
    GLProgramState::purgeCache();
    GLProgramCache::getInstance()->reset();
    Screen::reset();
    Configuration::getInstance()->reset();
}

}  // namespace render
}  // namespace eng
