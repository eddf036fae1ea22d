#include "template/KRSharers.h"

// No Java share sheet on this platform.
void KRSharers::shareImage(const char*, int, int) {}
void KRSharers::saveToAlbumWithFile(const char*) {}
void KRSharers::shareByEmailWithFile(const char*) {}
