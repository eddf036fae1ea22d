/*
 * Holds two macro tables of Java methods, one row per method, and expands each of them twice. The
 * first expansion turns every row into a named constant that native code passes around instead of
 * loose strings; the second collects the same constants into a vector that can be walked. Because
 * both come from the same rows, a method added to a table gets its constant and its place in the
 * list together. The tables are split by how the method is looked up, so a row has to stand in the
 * table that matches its look-up.
 */
#pragma once
// Every Java method the kit calls, in one list, so a check against the Java classes can walk
// them all. Static methods are found through the context's class loader; the few instance
// methods (reaching the class loader itself, reading a packaged file on host builds) through
// the VM's own look-up.

#include <vector>

#include "promokit/core/runtime/JniHelper.h"

// The JNI descriptor of a string, with the leading L and closing semicolon that signatures require
// for an object type. The compiler joins adjacent literals after macros are expanded, so "("
// TL_STR "I)I" becomes "(Ljava/lang/String;I)I": a string and an int in, an int out. A "[" placed
// before it makes a string array. The semicolon is part of the descriptor and must not be dropped
// as if it ended a statement.
#define TL_STR "Ljava/lang/String;"
// The package prefix of the kit's Java classes, in the slash form JNI uses, with the closing slash
// included so that a bare class name can follow it directly. Each row of the static table starts
// its class with it, so moving the Java package means changing this one line. The instance table
// names platform classes in full instead.
#define TL_KIT "com/marpo/qelvogameshow/"

// X(constant, class, method, signature)
#define TL_KIT_STATIC_METHODS(X)                                                                                    \
    X(TLUserDefault_getBoolForKey, TL_KIT "TLUserDefault", "getBoolForKey", "(" TL_STR "Z)Z")                       \
    X(TLUserDefault_getIntegerForKey, TL_KIT "TLUserDefault", "getIntegerForKey", "(" TL_STR "I)I")                 \
    X(TLUserDefault_getFloatForKey, TL_KIT "TLUserDefault", "getFloatForKey", "(" TL_STR "F)F")                     \
    X(TLUserDefault_getDoubleForKey, TL_KIT "TLUserDefault", "getDoubleForKey", "(" TL_STR "D)D")                   \
    X(TLUserDefault_getStringForKey, TL_KIT "TLUserDefault", "getStringForKey", "(" TL_STR TL_STR ")" TL_STR)       \
    X(TLUserDefault_setBoolForKey, TL_KIT "TLUserDefault", "setBoolForKey", "(" TL_STR "Z)V")                       \
    X(TLUserDefault_setIntegerForKey, TL_KIT "TLUserDefault", "setIntegerForKey", "(" TL_STR "I)V")                 \
    X(TLUserDefault_setFloatForKey, TL_KIT "TLUserDefault", "setFloatForKey", "(" TL_STR "F)V")                     \
    X(TLUserDefault_setDoubleForKey, TL_KIT "TLUserDefault", "setDoubleForKey", "(" TL_STR "D)V")                   \
    X(TLUserDefault_setStringForKey, TL_KIT "TLUserDefault", "setStringForKey", "(" TL_STR TL_STR ")V")             \
    X(TLHelper_getLocalizedString, TL_KIT "TLHelper", "getLocalizedString", "(" TL_STR ")" TL_STR)                  \
    X(TLHelper_getDeviceId, TL_KIT "TLHelper", "getDeviceId", "()" TL_STR)                                          \
    X(TLHelper_getPackageName, TL_KIT "TLHelper", "getPackageName", "()" TL_STR)                                    \
    X(TLHelper_getAppVersion, TL_KIT "TLHelper", "getAppVersion", "()" TL_STR)                                      \
    X(TLHelper_getCountry, TL_KIT "TLHelper", "getCountry", "()" TL_STR)                                            \
    X(TLHelper_getLanguage, TL_KIT "TLHelper", "getLanguage", "()" TL_STR)                                          \
    X(TLHelper_getNetworkIsAvailable, TL_KIT "TLHelper", "getNetworkIsAvailable", "()Z")                            \
    X(TLHelper_getAppIsInstalled, TL_KIT "TLHelper", "getAppIsInstalled", "(" TL_STR ")Z")                          \
    X(TLHelper_getDeviceWidth, TL_KIT "TLHelper", "getDeviceWidth", "()I")                                          \
    X(TLHelper_getDeviceHeight, TL_KIT "TLHelper", "getDeviceHeight", "()I")                                        \
    X(TLHelper_openStoreURL, TL_KIT "TLHelper", "openStoreURL", "(" TL_STR TL_STR ")V")                             \
    X(TLHelper_getWritablePath, TL_KIT "TLHelper", "getWritablePath", "()" TL_STR)                                  \
    X(QelvoGameShow_showStartInterstitialFinishedCallback, TL_KIT "QelvoGameShow",                                  \
      "showStartInterstitialFinishedCallback", "()V")                                                               \
    X(Responder_shouldDisplayInterstitial, TL_KIT "QelvoGameShowResponder", "shouldDisplayInterstitial", "()Z")     \
    X(Responder_shouldDisplayStartInterstitial, TL_KIT "QelvoGameShowResponder", "shouldDisplayStartInterstitial",  \
      "()Z")                                                                                                        \
    X(Responder_didCloseInterstitial, TL_KIT "QelvoGameShowResponder", "didCloseInterstitial", "()V")               \
    X(Responder_didCloseStartInterstitial, TL_KIT "QelvoGameShowResponder", "didCloseStartInterstitial", "()V")     \
    X(Responder_didCloseStickee, TL_KIT "QelvoGameShowResponder", "didCloseStickee", "()V")                         \
    X(Responder_didCacheAlertData, TL_KIT "QelvoGameShowResponder", "didCacheAlertData", "()V")                     \
    X(Responder_didCloseAlert, TL_KIT "QelvoGameShowResponder", "didCloseAlert", "()V")                             \
    X(Responder_didCloseMore, TL_KIT "QelvoGameShowResponder", "didCloseMore", "()V")                               \
    X(Responder_didDisplayInterstitial, TL_KIT "QelvoGameShowResponder", "didDisplayInterstitial", "(" TL_STR ")V") \
    X(Responder_didClickInterstitial, TL_KIT "QelvoGameShowResponder", "didClickInterstitial", "(" TL_STR ")V")     \
    X(Responder_didFailedToShowInterstitial, TL_KIT "QelvoGameShowResponder", "didFailedToShowInterstitial",        \
      "(" TL_STR ")V")                                                                                              \
    X(Responder_didDisplayStartInterstitial, TL_KIT "QelvoGameShowResponder", "didDisplayStartInterstitial",        \
      "(" TL_STR ")V")                                                                                              \
    X(Responder_didClickStartInterstitial, TL_KIT "QelvoGameShowResponder", "didClickStartInterstitial",            \
      "(" TL_STR ")V")                                                                                              \
    X(Responder_didDisplayStickee, TL_KIT "QelvoGameShowResponder", "didDisplayStickee", "(" TL_STR ")V")           \
    X(Responder_didClickStickee, TL_KIT "QelvoGameShowResponder", "didClickStickee", "(" TL_STR ")V")               \
    X(Responder_didDisplayAlert, TL_KIT "QelvoGameShowResponder", "didDisplayAlert", "(" TL_STR ")V")               \
    X(Responder_didClickAlert, TL_KIT "QelvoGameShowResponder", "didClickAlert", "(" TL_STR ")V")                   \
    X(Responder_didDisplayBanner, TL_KIT "QelvoGameShowResponder", "didDisplayBanner", "(" TL_STR ")V")             \
    X(Responder_didHideBanner, TL_KIT "QelvoGameShowResponder", "didHideBanner", "(" TL_STR ")V")                   \
    X(Responder_didClickBanner, TL_KIT "QelvoGameShowResponder", "didClickBanner", "(" TL_STR ")V")                 \
    X(Responder_didDisplayNative, TL_KIT "QelvoGameShowResponder", "didDisplayNative", "(" TL_STR ")V")             \
    X(Responder_didHideNative, TL_KIT "QelvoGameShowResponder", "didHideNative", "(" TL_STR ")V")                   \
    X(Responder_didClickNative, TL_KIT "QelvoGameShowResponder", "didClickNative", "(" TL_STR ")V")                 \
    X(Responder_didDisplayMore, TL_KIT "QelvoGameShowResponder", "didDisplayMore", "(" TL_STR ")V")                 \
    X(Responder_didClickMore, TL_KIT "QelvoGameShowResponder", "didClickMore", "(" TL_STR ")V")                     \
    X(Responder_didReciveError, TL_KIT "QelvoGameShowResponder", "didReciveError", "(" TL_STR TL_STR TL_STR ")V")   \
    X(Responder_didReciveWebRespondTimeTrack, TL_KIT "QelvoGameShowResponder", "didReciveWebRespondTimeTrack",      \
      "(" TL_STR TL_STR TL_STR ")V")                                                                                \
    X(TLScreenShower_setAppScreenItemByList, TL_KIT "TLScreenShower", "setAppScreenItemByList",                     \
      "(" TL_STR TL_STR TL_STR "I" TL_STR "IF)V")                                                                   \
    X(TLScreenShower_doShow, TL_KIT "TLScreenShower", "doShow", "()V")                                              \
    X(TLStickeeShower_setPosition, TL_KIT "TLStickeeShower", "setPosition", "(I)V")                                 \
    X(TLStickeeShower_show, TL_KIT "TLStickeeShower", "show", "()V")                                                \
    X(TLStickeeShower_hide, TL_KIT "TLStickeeShower", "hide", "()V")                                                \
    X(TLStickeeShower_setAppStickeeItemByList, TL_KIT "TLStickeeShower", "setAppStickeeItemByList",                 \
      "(" TL_STR TL_STR TL_STR "ZIF" TL_STR "I)V")                                                                  \
    X(TLBannerShower_isVisible, TL_KIT "TLBannerShower", "isVisible", "()Z")                                        \
    X(TLBannerShower_hasInstance, TL_KIT "TLBannerShower", "hasInstance", "()Z")                                    \
    X(TLBannerShower_show, TL_KIT "TLBannerShower", "show", "()V")                                                  \
    X(TLBannerShower_hide, TL_KIT "TLBannerShower", "hide", "(Z)V")                                                 \
    X(TLBannerShower_setPos, TL_KIT "TLBannerShower", "setPos", "(ZI)V")                                            \
    X(TLBannerShower_setItem, TL_KIT "TLBannerShower", "setItem",                                                   \
      "(" TL_STR TL_STR TL_STR "I" TL_STR TL_STR TL_STR ")V")                                                       \
    X(TLMoreShower_setAppMoreItemsByList, TL_KIT "TLMoreShower", "setAppMoreItemsByList",                           \
      "([" TL_STR "[" TL_STR "[" TL_STR "[" TL_STR "[I)V")                                                          \
    X(TLMoreShower_show, TL_KIT "TLMoreShower", "show", "()V")                                                      \
    X(TLLoadingUI_show, TL_KIT "TLLoadingUI", "show", "()V")                                                        \
    X(TLLoadingUI_hide, TL_KIT "TLLoadingUI", "hide", "()V")

// Instance methods and classes found with the VM's own look-up.
#define TL_VM_INSTANCE_METHODS(X)                                                                       \
    X(Context_getClassLoader, "android/content/Context", "getClassLoader", "()Ljava/lang/ClassLoader;") \
    X(ClassLoader_loadClass, "java/lang/ClassLoader", "loadClass", "(" TL_STR ")Ljava/lang/Class;")     \
    X(AssetManager_open, "android/content/res/AssetManager", "open", "(" TL_STR ")[B")

namespace tolvane {
namespace javaapi {

// Turns one row into one constant, with the row's first column as its name and the other three as
// its values, in the order class, method, signature. The semicolon belongs to the macro because
// the rows follow each other with nothing between them. For example, the getDeviceWidth row
// becomes a constant TLHelper_getDeviceWidth holding the class path, "getDeviceWidth" and "()I".
// Being inline, a constant is one object however many source files include this header. The
// compiler cannot compare these strings with the Java side, so a renamed method or a changed
// parameter has to be edited in its row too.
#define TL_DECLARE_JAVA_METHOD(constant, cls, method, sig) inline constexpr JavaMethod constant{cls, method, sig};
// Both tables expand into this one namespace, so a name in the first column must be unique across
// the two; a repeat is a compile error. The Java method name alone would not do, since several
// classes have a show or a hide. The prefix need not be the class name, as the Responder_ rows
// show, so read the class from the second column rather than from the constant.
TL_KIT_STATIC_METHODS(TL_DECLARE_JAVA_METHOD)
TL_VM_INSTANCE_METHODS(TL_DECLARE_JAVA_METHOD)
#undef TL_DECLARE_JAVA_METHOD

// The class of the more-games arrays.
inline constexpr const char* kStringClass = "java/lang/String";

// Every static kit method, and every instance method found by the VM's look-up.
inline std::vector<JavaMethod> staticMethods()
{
// This second use of the rows keeps just the constant's name and ignores the other three columns.
// The comma after it separates the list elements, and the one left after the last row is allowed
// in a braced list. The macro stays defined past the end of this function because the next one
// uses it too.
#define TL_LIST_JAVA_METHOD(constant, cls, method, sig) constant,
    // The elements come out in table order, and each call builds a new vector, so a caller may
    // sort or filter its result without affecting others.
    return {TL_KIT_STATIC_METHODS(TL_LIST_JAVA_METHOD)};
}
// Kept apart from the static list because these need a different look-up: JNI finds static and
// instance methods through separate calls, and asking for one kind with the other's call fails. A
// check that walks both lists therefore has to treat them differently.
inline std::vector<JavaMethod> vmInstanceMethods()
{
    // Expands to Context_getClassLoader, ClassLoader_loadClass, AssetManager_open and a closing
    // comma. It relies on the macro defined inside the function above, so the two functions must
    // keep their order, and the definition has to move along if that one is removed. The #undef
    // after this line ends the macro's life, so it does not reach the files that include this
    // header; the two tables and the two string macros do remain visible to them.
    return {TL_VM_INSTANCE_METHODS(TL_LIST_JAVA_METHOD)};
#undef TL_LIST_JAVA_METHOD
}

}  // namespace javaapi
}  // namespace tolvane
