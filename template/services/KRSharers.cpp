#include "template/services/KRSharers.h"

#include <string>

#include "template/jni/KRJni.h"

// No Java share sheet on this platform; each request is noted for callers' checks.

namespace {
std::string text(const char* s)
{
    return s ? s : "";
}
}  // namespace

void KRSharers::shareImage(const char* path, int, int)
{
    KRJavaCallLog::record("shareImage", {text(path)});
}

void KRSharers::saveToAlbumWithFile(const char* path)
{
    KRJavaCallLog::record("saveToAlbumWithFile", {text(path)});
}

void KRSharers::shareByEmailWithFile(const char* path)
{
    KRJavaCallLog::record("shareByEmailWithFile", {text(path)});
}
