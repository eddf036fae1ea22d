/*
 * Turns resource names into full paths, reads whole files into strings and replaces files through
 * a temporary copy. A relative name goes through findUnderSearchPaths, which joins it to the
 * search paths in list order and remembers hits in resolved_; the existence check, the path
 * look-up and the reads share that route. The setters that change root_ or searchPaths_ clear
 * resolved_, because its stored paths were built from the old values. The stored folders end in a
 * slash or are empty, so joining is plain concatenation.
 */
#include "engine/FileUtils.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
std::string withSlash(std::string s)
{
    // An empty path stays empty, since it stands for the root itself; a slash added to it would
    // name the top of the file system.
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
bool isRegularFile(const std::string& p)
{
    struct stat st;
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils* instance = new FileUtils();  // lives for the process, as the settings store
    return instance;
}

void FileUtils::setResourceRoot(const std::string& dir)
{
    root_ = withSlash(dir);
    resolved_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    resolved_.clear();
    std::string p = path;
    if (!p.empty()) p = withSlash(p);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    resolved_.clear();
    searchPaths_.clear();
    bool hasRoot = false;
    for (auto& p : paths) {
        std::string q = p.empty() ? p : withSlash(p);
        // Both spellings of the root count: with root_ "/res/", the path "/res" gains its slash
        // and matches. The root therefore has to be set before this call for the match to work.
        if (q.empty() || q == root_) hasRoot = true;
        searchPaths_.push_back(q);
    }
    if (!hasRoot) searchPaths_.push_back("");
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::vector<std::string> out;
    for (auto& p : searchPaths_) out.push_back(isAbsolutePath(p) ? p : root_ + p);
    return out;
}

std::string FileUtils::resolveUnder(const std::string& sp, const std::string& name) const
{
    std::string base = isAbsolutePath(sp) ? sp : root_ + sp;
    return base + name;
}

std::string FileUtils::findUnderSearchPaths(const std::string& name) const
{
    auto known = resolved_.find(name);
    if (known != resolved_.end()) return known->second;
    for (auto& sp : searchPaths_) {
        std::string candidate = resolveUnder(sp, name);
        if (isRegularFile(candidate)) {
            resolved_.emplace(name, candidate);
            return candidate;
        }
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return "";
    if (isAbsolutePath(name)) {
        if (isRegularFile(name)) return name;
    } else {
        std::string found = findUnderSearchPaths(name);
        if (!found.empty()) return found;
    }
    if (popupNotify_) log("file not found: %s", name.c_str());
    return "";
}

// Quiet probe: unlike fullPathForFilename it logs nothing for a missing name.
bool FileUtils::isFileExist(const std::string& name) const
{
    if (name.empty()) return false;
    if (isAbsolutePath(name)) return isRegularFile(name);
    return !findUnderSearchPaths(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::error_code ec;
    if (isAbsolutePath(path)) return fs::is_directory(path, ec);
    for (auto& sp : searchPaths_)
        if (fs::is_directory(resolveUnder(sp, path), ec)) return true;
    return false;
}

bool FileUtils::getContents(const std::string& name, std::string* out) const
{
    out->clear();
    std::string full = isAbsolutePath(name) && isRegularFile(name) ? name : fullPathForFilename(name);
    if (full.empty()) return false;
    // Opening at the end lets tellg give the size.
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // One read into a buffer of the file's size: no stream copy of large tables.
    const std::streamoff size = in.tellg();
    if (size > 0) {
        out->resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(&(*out)[0], size);
        out->resize(static_cast<std::size_t>(in.gcount()));
        // peek checks that nothing follows the bytes just read; a file that grew falls through,
        // and the rest is appended below.
        if (in.gcount() == size && in.peek() == std::char_traits<char>::eof()) return true;
        in.clear();
    } else {
        in.seekg(0);
    }
    std::ostringstream ss;  // a file whose size is not known up front (or that grew)
    ss << in.rdbuf();
    out->append(ss.str());
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string s;
    getContents(name, &s);
    return s;
}

void FileUtils::setWritablePath(const std::string& dir)
{
    writable_ = withSlash(dir);
}

std::string FileUtils::getWritablePath() const
{
    std::string w = writable_;
    if (w.empty()) {
        std::error_code ec;
        // writable_ itself is left empty, so a fallback name set later still takes effect on the
        // next call.
        w = withSlash((fs::temp_directory_path(ec) / fallbackName_).string());
    }
    std::error_code ec;
    fs::create_directories(w, ec);
    return w;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        log("cannot write %s", tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before && so that it runs even after an earlier failure; fclose above all
    // must still free the handle.
    ok = (std::fflush(f) == 0) && ok;
    // The bytes reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    ok = (::fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        log("cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void FileUtils::reset()
{
    resolved_.clear();
    root_.clear();
    searchPaths_ = {""};
    writable_.clear();
    popupNotify_ = true;
}

}  // namespace eng
