#pragma once
// Sharing through the Java side's share sheet, album and mail.

class KRSharers {
public:
    // The two numbers (the anchor point of the share sheet) are not passed on.
    static void shareImage(const char* path, int x, int y);
    static void saveToAlbumWithFile(const char* path);
    static void shareByEmailWithFile(const char* path);
};
