/*
 * Asks the Java side for the text of a key, giving the empty string while no Java VM is known.
 */
#include "promokit/core/runtime/Localization.h"

#include "promokit/core/runtime/KitJavaMethods.h"

namespace tolvane {

std::string Localization::getLocalizedString(const std::string& key)
{
    if (TLJniHelper::getJavaVM() == nullptr) {
        return std::string();
    }
    return JavaCall(javaapi::TLHelper_getLocalizedString).callString("", "", key);
}

}  // namespace tolvane
