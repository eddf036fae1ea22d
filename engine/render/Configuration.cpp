/*
 * Supplies the one shared set of renderer answers, built on first use.
 */
#include "engine/render/Configuration.h"

namespace eng {

Configuration* Configuration::getInstance()
{
    static Configuration instance;
    return &instance;
}

}  // namespace eng
