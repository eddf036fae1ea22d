#pragma once
// The file service of host builds: the writable folder and the packaged files are two folders
// that the host program or a test sets. Until they are set there is no writable folder and no
// packaged file.
//
//   auto* files = tolvane::FileManagerHost::host();
//   files->setWritablePath("/tmp/kit-test/writable");   // getWritablePath() adds the "/"
//   files->setAssetPath(CAMP_SOURCE_DIR "/assets");     // "Configs/JSON/appconfig.json" lives there

#include <string>

#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

class FileManagerHost : public FileManager {
public:
    // The process's file service as its host implementation.
    static FileManagerHost* host();

    std::string getWritablePath() const override;
    std::string getPackagePathForFile(const std::string& name) const override;

    // An empty folder unsets it. Any thread.
    void setWritablePath(const std::string& folder);
    void setAssetPath(const std::string& folder);
    std::string getAssetPath() const;

protected:
    bool packagedFileExists(const std::string& name) const override;
    Data readPackagedFile(const std::string& name) const override;

private:
    mutable Mutex mutex_;
    std::string writable_ GUARDED_BY(mutex_);
    std::string assets_ GUARDED_BY(mutex_);
};

}  // namespace tolvane
