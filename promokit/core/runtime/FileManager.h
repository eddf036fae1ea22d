#pragma once
// The kit's files: its writable folder, packaged files, and whole-file reads and writes.
// One process-wide service, usable from any thread. Absolute paths ("/...") name files in the
// writable folder; any other path names a packaged file ("assets/" in front is dropped).
// Paths stay inside their folder: an absolute path outside the writable folder, or any path
// with a ".." segment, names no file. The platform half supplies the writable folder and the
// packaged files (the Android asset manager on the device, a folder on host builds).

#include <memory>
#include <string>
#include <vector>

namespace tolvane {

class FileManager {
public:
    using Data = std::shared_ptr<std::vector<char>>;

    // The platform's service, created on first use and never destroyed.
    static FileManager* getInstance();

    virtual ~FileManager() = default;

    // The writable folder ending in "/", or the empty text when the platform has none.
    virtual std::string getWritablePath() const = 0;
    // "assets/" followed by the name; the empty text for an empty name.
    virtual std::string getPackagePathForFile(const std::string& name) const = 0;
    // Whether the path names a regular file (a folder is not one); false for an empty path.
    virtual bool isFileExist(const std::string& path) const;
    virtual bool isAbsolutePath(const std::string& path) const;
    // The text after the last "/", or the whole path when it has none.
    virtual std::string getFileNameOfPath(const std::string& path) const;
    // Replace the file at an absolute path with all the bytes, or leave it untouched: the bytes
    // go to a temporary file in the same folder that is renamed over the target only after
    // every byte was written and the file closed. False for an empty path or empty content,
    // a path outside the writable folder, or any failed step.
    virtual bool writeStringToFile(std::string content, const std::string& path);
    virtual bool writeDataToFile(std::vector<char>* data, const std::string& path);
    // The size in bytes of a regular file at an absolute path inside the writable folder; -1
    // for anything else. Lets a caller refuse a file before it reads it.
    virtual long long getFileSize(const std::string& path) const;
    // The file's text, exactly the bytes read; the empty text when there is none.
    virtual std::string getStringFromFile(const std::string& path) const;
    // getData(path, false).
    virtual Data getDataFromFile(const std::string& path) const;
    // The name unchanged.
    virtual std::string getNewFilename(const std::string& name) const;
    virtual bool isFileExistInternal(const std::string& path) const;
    // The file's bytes, sized to what was read; in text mode one zero byte follows them.
    // An absolute path that cannot be read gives an empty vector, a missing packaged file
    // (or an empty path) gives null. A new vector on every call.
    virtual Data getData(const std::string& path, bool asText) const;

protected:
    FileManager() = default;

    // The platform's packaged files, by a name already checked to stay inside the package.
    virtual bool packagedFileExists(const std::string& name) const = 0;
    // Null when the packaged file is missing.
    virtual Data readPackagedFile(const std::string& name) const = 0;

    // Whether an absolute path lies inside the writable folder.
    bool insideWritableFolder(const std::string& path) const;
    // The packaged name of a path ("assets/" dropped), or the empty text when it would leave
    // the package.
    static std::string packagedName(const std::string& path);
    // The file's bytes, or null when it is not a readable regular file.
    static Data readRegularFile(const std::string& path);

private:
    bool writeBytes(const char* bytes, std::size_t size, const std::string& path);
};

// The platform's implementation behind getInstance(); defined by the platform's source file.
FileManager* createPlatformFileManager();

}  // namespace tolvane
