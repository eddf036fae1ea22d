/*
 * Supplies the writable folder and packaged files to the shared file logic from the Java side.
 * Packaged files take one of two routes chosen at build time: the native asset manager on Android,
 * or a Java object's open method elsewhere. In both, the manager is process-wide state that must
 * be set first; until then packaged files count as missing. The base class has already checked the
 * names that reach this code through its public methods.
 */
#include "promokit/core/runtime/FileManagerAndroid.h"

#include <atomic>

#include "promokit/core/runtime/KitJavaMethods.h"
#include "promokit/core/runtime/Mutex.h"

#ifdef __ANDROID__
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#endif

namespace tolvane {

namespace {

#ifdef __ANDROID__
std::atomic<AAssetManager*> assetManager{nullptr};
#else
// The Java asset manager object; readers take a local reference under the lock.
Mutex assetsMutex;
jobject javaAssets GUARDED_BY(assetsMutex) = nullptr;

jobject takeJavaAssets(JNIEnv* env)
{
    Lock lock(assetsMutex);
    // The local reference keeps the object alive for this thread after the lock is released, even
    // if setAssetManagerFromJava then deletes the global one.
    return javaAssets != nullptr ? env->NewLocalRef(javaAssets) : nullptr;
}

// The bytes of the packaged file, or null.
FileManager::Data readThroughJava(const std::string& name)
{
    JNIEnv* env = TLJniHelper::getEnv();
    if (env == nullptr) {
        return nullptr;
    }
    jobject assets = takeJavaAssets(env);
    if (assets == nullptr) {
        return nullptr;
    }
    FileManager::Data data;
    jclass cls = env->GetObjectClass(assets);
    jmethodID open = env->GetMethodID(cls, javaapi::AssetManager_open.methodName, javaapi::AssetManager_open.signature);
    // A failed method lookup leaves a Java exception pending, and most JNI calls are not allowed
    // in that state. The exception is therefore cleared before the method id is tested.
    if (!TLJniHelper::clearException(env) && open != nullptr) {
        jstring jname = TLJniHelper::newString(env, name);
        auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(assets, open, jname));
        if (!TLJniHelper::clearException(env) && bytes != nullptr) {
            const jsize size = env->GetArrayLength(bytes);
            // An empty array still yields a vector, so an empty packaged file is told apart from a
            // missing one, which yields null.
            data = std::make_shared<std::vector<char>>(static_cast<std::size_t>(size));
            if (size > 0) {
                env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(data->data()));
            }
        }
        // Released by hand because a native thread that stays attached does not return to Java,
        // which would otherwise free its local references.
        if (bytes != nullptr) env->DeleteLocalRef(bytes);
        if (jname != nullptr) env->DeleteLocalRef(jname);
    }
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(assets);
    return data;
}
#endif

}  // namespace

std::string FileManagerAndroid::getWritablePath() const
{
    const std::string path = JavaCall(javaapi::TLHelper_getWritablePath).callString("", "");
    // An empty answer must stay empty: "/" alone would pass as a writable folder holding every
    // absolute path.
    return path.empty() ? path : path + "/";
}

std::string FileManagerAndroid::getPackagePathForFile(const std::string& name) const
{
    return name.empty() ? std::string() : "assets/" + name;
}

void FileManagerAndroid::setAssetManagerFromJava(JNIEnv* env, jobject assets)
{
    if (env == nullptr) {
        return;
    }
#ifdef __ANDROID__
    setAssetManager(assets != nullptr ? AAssetManager_fromJava(env, assets) : nullptr);
#else
    // The reference passed in is normally valid only during the Java call, so a global one is
    // needed to keep the object for later reads.
    jobject global = assets != nullptr ? env->NewGlobalRef(assets) : nullptr;
    Lock lock(assetsMutex);
    if (javaAssets != nullptr) {
        env->DeleteGlobalRef(javaAssets);
    }
    javaAssets = global;
#endif
}

#ifdef __ANDROID__
void FileManagerAndroid::setAssetManager(AAssetManager* manager)
{
    assetManager.store(manager);
}

bool FileManagerAndroid::packagedFileExists(const std::string& name) const
{
    AAssetManager* manager = assetManager.load();
    if (manager == nullptr) return false;
    AAsset* asset = AAssetManager_open(manager, name.c_str(), AASSET_MODE_UNKNOWN);
    if (asset == nullptr) return false;
    AAsset_close(asset);
    return true;
}

FileManager::Data FileManagerAndroid::readPackagedFile(const std::string& name) const
{
    AAssetManager* manager = assetManager.load();
    if (manager == nullptr) return nullptr;
    AAsset* asset = AAssetManager_open(manager, name.c_str(), AASSET_MODE_UNKNOWN);
    if (asset == nullptr) return nullptr;
    const off_t size = AAsset_getLength(asset);
    auto data = std::make_shared<std::vector<char>>(static_cast<std::size_t>(size));
    const int read = size > 0 ? AAsset_read(asset, data->data(), static_cast<size_t>(size)) : 0;
    AAsset_close(asset);
    // Trims the buffer to the count that was read. A zero or negative count gives an empty vector,
    // not the null of a missing file.
    data->resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return data;
}
#else
bool FileManagerAndroid::packagedFileExists(const std::string& name) const
{
    // Each existence check here reads the whole file through Java, so it costs as much as
    // readPackagedFile.
    return readThroughJava(name) != nullptr;
}

FileManager::Data FileManagerAndroid::readPackagedFile(const std::string& name) const
{
    return readThroughJava(name);
}
#endif

FileManager* createJniFileManager()
{
    static FileManager* instance = new FileManagerAndroid();
    return instance;
}

#ifdef __ANDROID__
// Defined here for Android builds only; host builds take this function from FileManagerHost.cpp,
// which may still choose the Java-backed service.
FileManager* createPlatformFileManager()
{
    return createJniFileManager();
}
#endif

}  // namespace tolvane
