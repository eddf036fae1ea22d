#pragma once
// The device language as the engine reports it; English before an application exists.
#include "engine/Application.h"

namespace qv {

inline eng::LanguageType deviceLanguage()
{
    eng::Application* app = eng::Application::getInstance();
    return app != nullptr ? app->getCurrentLanguage() : eng::LanguageType::ENGLISH;
}

}  // namespace qv
