#include "promokit/core/runtime/FileManagerHost.h"

#include <sys/stat.h>

#include "promokit/core/runtime/JniHelper.h"

namespace tolvane {

#ifndef __ANDROID__
// The Java-backed service, when the program has it (the product library does; programs built
// from the kit's sources alone may not).
FileManager* createJniFileManager() __attribute__((weak));

FileManager* createPlatformFileManager()
{
    // Inside a Java VM the writable folder and the packaged files come from the Java side.
    if (createJniFileManager != nullptr && JniHelper::getJavaVM() != nullptr) {
        return createJniFileManager();
    }
    return new FileManagerHost();
}
#endif

namespace {

std::string withSlash(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/') {
        return folder;
    }
    return folder + "/";
}

}  // namespace

FileManagerHost* FileManagerHost::host()
{
    return dynamic_cast<FileManagerHost*>(FileManager::getInstance());
}

std::string FileManagerHost::getWritablePath() const
{
    Lock lock(mutex_);
    return writable_;
}

std::string FileManagerHost::getPackagePathForFile(const std::string& name) const
{
    return name.empty() ? std::string() : "assets/" + name;
}

void FileManagerHost::setWritablePath(const std::string& folder)
{
    Lock lock(mutex_);
    writable_ = withSlash(folder);
}

void FileManagerHost::setAssetPath(const std::string& folder)
{
    Lock lock(mutex_);
    assets_ = withSlash(folder);
}

std::string FileManagerHost::getAssetPath() const
{
    Lock lock(mutex_);
    return assets_;
}

bool FileManagerHost::packagedFileExists(const std::string& name) const
{
    const std::string folder = getAssetPath();
    if (folder.empty()) {
        return false;
    }
    struct stat st {};
    return ::stat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileManager::Data FileManagerHost::readPackagedFile(const std::string& name) const
{
    const std::string folder = getAssetPath();
    if (folder.empty()) {
        return nullptr;
    }
    return readRegularFile(folder + name);
}

}  // namespace tolvane
