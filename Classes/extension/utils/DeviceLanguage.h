#pragma once
// The device language as the engine reports it; English before an application exists.
#include "engine/Application.h"

namespace qv {

inline eng::LanguageType deviceLanguage()
{
    eng::Application* app = eng::Application::getInstance();
    return app != nullptr ? app->getCurrentLanguage() : eng::LanguageType::ENGLISH;
}

// Its number (1 Chinese, 9 Japanese, ...), 0 before an application exists.
inline int deviceLanguageCode()
{
    return static_cast<int>(deviceLanguage());
}

}  // namespace qv
