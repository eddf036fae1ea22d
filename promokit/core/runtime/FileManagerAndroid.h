#pragma once
// The file service on the device: the writable folder is TLHelper.getWritablePath() (asked on
// every call, "/" appended), packaged files come from the Android asset manager that the
// context export hands over. On host builds inside a JVM the packaged files are read through
// the Java asset manager object instead (its open(String) answers the bytes or null).

#include <jni.h>

#include "promokit/core/runtime/FileManager.h"

#ifdef __ANDROID__
struct AAssetManager;
#endif

namespace tolvane {

class FileManagerAndroid : public FileManager {
public:
    std::string getWritablePath() const override;
    std::string getPackagePathForFile(const std::string& name) const override;

    // Takes the asset manager of the Java object (the context export). Replaces an earlier one.
    static void setAssetManagerFromJava(JNIEnv* env, jobject assets);
#ifdef __ANDROID__
    static void setAssetManager(AAssetManager* manager);
#endif

protected:
    bool packagedFileExists(const std::string& name) const override;
    Data readPackagedFile(const std::string& name) const override;
};

// The Java-backed file service (one instance, never destroyed).
FileManager* createJniFileManager();

}  // namespace tolvane
