/*
 * Reads and writes whole files, after sorting each path into the writable folder or the package.
 * Absolute paths must pass insideWritableFolder before the file system is touched; other paths go
 * through packagedName and then to the platform's virtual methods. Both write methods meet in
 * writeBytes, and both read methods in getData. Apart from the counter for temporary names the
 * code here keeps no changing state, and it asks for the writable folder anew at each check.
 */
#include "promokit/core/runtime/FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace tolvane {

namespace {

// Compares whole segments between slashes, so "a/../b" matches while "a..b" and "..." do not.
bool hasParentSegment(const std::string& path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) {
            return true;
        }
        // When the last segment ends at the path's size, this moves start one past it and ends the
        // loop.
        start = end + 1;
    }
    return false;
}

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes everything or reports failure; a write that stops short (disk full, file size
// limit) is a failure.
bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        // An interrupted write stored nothing, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps temporary names apart between threads writing the same target; the process id in the name
// does so between processes.
std::atomic<unsigned> temporaryCounter{0};

}  // namespace

FileManager* FileManager::getInstance()
{
    static FileManager* instance = createPlatformFileManager();
    return instance;
}

bool FileManager::isFileExist(const std::string& path) const
{
    return isFileExistInternal(path);
}

long long FileManager::getFileSize(const std::string& path) const
{
    if (path.empty() || !isAbsolutePath(path) || !insideWritableFolder(path)) {
        return -1;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

bool FileManager::isFileExistInternal(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    if (isAbsolutePath(path)) {
        return insideWritableFolder(path) && isRegularFile(path);
    }
    const std::string name = packagedName(path);
    return !name.empty() && packagedFileExists(name);
}

bool FileManager::isAbsolutePath(const std::string& path) const
{
    return !path.empty() && path[0] == '/';
}

std::string FileManager::getFileNameOfPath(const std::string& path) const
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileManager::writeStringToFile(std::string content, const std::string& path)
{
    return writeBytes(content.data(), content.size(), path);
}

bool FileManager::writeDataToFile(std::vector<char>* data, const std::string& path)
{
    if (data == nullptr) {
        return false;
    }
    return writeBytes(data->data(), data->size(), path);
}

bool FileManager::writeBytes(const char* bytes, std::size_t size, const std::string& path)
{
    if (path.empty() || size == 0 || !isAbsolutePath(path) || !insideWritableFolder(path)) {
        return false;
    }
    // A path ending in "/" names a folder. Without this check the temporary file would be created
    // inside it before the rename failed.
    if (getFileNameOfPath(path).empty()) {
        return false;
    }
    const std::string temporary =
        path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(temporaryCounter.fetch_add(1));
    // O_EXCL makes the open fail if the temporary name already exists, so a leftover file or link
    // is never written through.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, bytes, size);
    // The close comes first in the expression so that the descriptor is released even after a
    // failed write. Its result counts because some file systems report a write error only at
    // close.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

std::string FileManager::getStringFromFile(const std::string& path) const
{
    const Data data = getData(path, true);
    if (!data || data->empty()) {
        return std::string();
    }
    // Drops the one zero byte that text mode added: "abc" arrives as 4 bytes and leaves as 3. Zero
    // bytes within the file stay. An empty file arrives as 1 byte, an unreadable absolute path as
    // 0, which the check above catches before the subtraction could wrap.
    return std::string(data->data(), data->size() - 1);
}

FileManager::Data FileManager::getDataFromFile(const std::string& path) const
{
    return getData(path, false);
}

std::string FileManager::getNewFilename(const std::string& name) const
{
    return name;
}

FileManager::Data FileManager::getData(const std::string& path, bool asText) const
{
    if (path.empty()) {
        return nullptr;
    }
    Data data;
    if (isAbsolutePath(path)) {
        data = insideWritableFolder(path) ? readRegularFile(path) : nullptr;
        if (!data) {
            return std::make_shared<std::vector<char>>();
        }
    } else {
        const std::string name = packagedName(path);
        if (name.empty()) {
            return nullptr;
        }
        data = readPackagedFile(name);
        if (!data) {
            return nullptr;
        }
    }
    if (asText) {
        data->push_back('\0');
    }
    return data;
}

bool FileManager::insideWritableFolder(const std::string& path) const
{
    const std::string folder = getWritablePath();
    // The closing "/" is required so that the folder "/data/kit/" does not match "/data/kitten/a".
    // The size test rules out the folder itself.
    if (folder.empty() || folder.back() != '/' || path.size() <= folder.size()) {
        return false;
    }
    return path.compare(0, folder.size(), folder) == 0 && !hasParentSegment(path);
}

std::string FileManager::packagedName(const std::string& path)
{
    static const std::string kPrefix = "assets/";
    std::string name = path.compare(0, kPrefix.size(), kPrefix) == 0 ? path.substr(kPrefix.size()) : path;
    // Checked after the prefix is dropped, since "assets//a" only then shows its leading slash.
    // The prefix goes once: "assets/assets/a" becomes "assets/a".
    if (name.empty() || name[0] == '/' || hasParentSegment(name)) {
        return std::string();
    }
    return name;
}

FileManager::Data FileManager::readRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    // Examines the opened descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto data = std::make_shared<std::vector<char>>();
    // Only a hint that saves reallocations; the loop reads until end of file, so a file that grows
    // or shrinks meanwhile is still sized to the bytes read.
    data->reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return nullptr;
        }
        if (n == 0) {
            break;
        }
        data->insert(data->end(), chunk, chunk + n);
    }
    ::close(fd);
    return data;
}

}  // namespace tolvane
