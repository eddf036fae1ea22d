#include "platform/AssetManager.h"
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

struct Asset {
    std::string data;
    size_t pos = 0;
};

namespace {
// Packaged names are relative and stay inside the folder.
bool safeName(const std::string& name)
{
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
std::string join(const std::string& root, const std::string& name)
{
    if (root.empty()) return name;
    return root.back() == '/' ? root + name : root + "/" + name;
}
}  // namespace

Asset* AssetManager::open(const std::string& name) const
{
    if (!safeName(name)) return nullptr;
    std::ifstream in(join(root_, name), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in.good() && !in.eof()) return nullptr;
    auto* a = new Asset;
    a->data = ss.str();
    return a;
}

bool AssetManager::exists(const std::string& name) const
{
    if (!safeName(name)) return false;
    std::ifstream in(join(root_, name), std::ios::binary);
    return static_cast<bool>(in);
}

long assetRead(Asset* a, void* buffer, size_t count)
{
    if (!a || !buffer) return -1;
    size_t n = std::min(count, a->data.size() - a->pos);
    std::memcpy(buffer, a->data.data() + a->pos, n);
    a->pos += n;
    return static_cast<long>(n);
}

long assetGetLength(const Asset* a)
{
    return a ? static_cast<long>(a->data.size()) : -1;
}
long assetGetRemainingLength(const Asset* a)
{
    return a ? static_cast<long>(a->data.size() - a->pos) : -1;
}
const std::string* assetGetBuffer(const Asset* a)
{
    return a ? &a->data : nullptr;
}
void assetClose(Asset* a)
{
    delete a;
}

}  // namespace platform
