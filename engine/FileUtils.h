// Resource look-up (resource root + search paths) and the writable folder.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // The packaged assets folder (the host passes it). Relative search paths live under it.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }

    // The list starts as [""] (the root itself). addSearchPath appends by default, so the
    // root is tried first, then added paths in the order they were added.
    void addSearchPath(const std::string& path, bool front = false);
    // Replaces the list; the root ("") is appended when the new list lacks it.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // Absolute paths are returned when the file exists. Relative names are tried under each
    // search path in order; the first existing file wins. Not found gives "" (and a log
    // line when the missing-file notice is on). A name once found is answered from memory
    // until the resource root or the search paths change (engine thread only); names not
    // found are looked for again each time.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Reads through fullPathForFilename; a missing file gives an empty result and false.
    bool getContents(const std::string& name, std::string* out) const;
    std::string getStringFromFile(const std::string& name) const;

    // Writable folder, always ending in "/". Default: a folder under the system temp dir, named
    // by the program (setWritableFallbackName; "eng-writable" until it does).
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;
    void setWritableFallbackName(const std::string& name) { fallbackName_ = name; }

    // The engine's missing-file pop-up notice (on by default; it only logs here).
    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }

    // Back to the start state: no root, search paths [""], default writable folder (the
    // program's fallback name stays).
    void reset();

private:
    std::string resolveUnder(const std::string& searchPath, const std::string& name) const;
    std::string findUnderSearchPaths(const std::string& name) const;
    mutable std::unordered_map<std::string, std::string> resolved_;
    std::string root_;
    std::vector<std::string> searchPaths_{""};
    std::string writable_;
    std::string fallbackName_ = "eng-writable";
    bool popupNotify_ = true;
};

// Writes bytes to a file atomically (temp file in the same folder, then rename).
bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace eng
