#pragma once
// Localized texts of the kit, kept on the Java side (TLHelper.getLocalizedString).

#include <string>

namespace tolvane {

class Localization {
public:
    // Java's answer for the key; the empty string when the method is missing or answers null.
    static std::string getLocalizedString(const std::string& key);
};

}  // namespace tolvane
