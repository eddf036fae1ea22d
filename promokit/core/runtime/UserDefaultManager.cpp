#include "promokit/core/runtime/UserDefaultManager.h"

namespace tolvane {

UserDefaultManager* UserDefaultManager::getInstance()
{
    static UserDefaultManager* instance = createPlatformUserDefaultManager();
    return instance;
}

}  // namespace tolvane
