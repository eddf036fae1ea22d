#pragma once
// Sharing through the Java side: share sheet, album, mail, Twitter, Facebook, photo picking.

class KRSharers {
public:
    static void saveToAlbumWithFile(const char* path);
    static void shareByEmailWithFile(const char* path);
    static void shareToTwitterWithFile(const char* path);
    static void shareToFaceBookWithFile(const char* path);
    // The two numbers (the anchor point of the share sheet) are not passed on.
    static void shareImage(const char* path, int x, int y);
    // Show and hide the loading indicator; the text is not used.
    static void showActivity(const char* text);
    static void hideActivity();
    static void showPickPhotoWindow();
    static void photoIsPickedWithPath(const char*) {}
    static void photoIsPickedWithData(const void*, unsigned) {}
};
