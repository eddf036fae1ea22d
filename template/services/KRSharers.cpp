/*
 * Passes each sharing request, with its file path where there is one, straight to the matching JNI
 * function; no result comes back to the caller.
 */
#include "template/services/KRSharers.h"

#include "template/jni/KRJni.h"

void KRSharers::saveToAlbumWithFile(const char* path)
{
    saveToAlbumWithFileJNI(path);
}
void KRSharers::shareByEmailWithFile(const char* path)
{
    shareByEmailWithFileJNI(path);
}
void KRSharers::shareToTwitterWithFile(const char* path)
{
    shareToTwitterWithFileJNI(path);
}
void KRSharers::shareToFaceBookWithFile(const char* path)
{
    shareToFaceBookWithFileJNI(path);
}
void KRSharers::shareImage(const char* path, int, int)
{
    shareImageJNI(path);
}
void KRSharers::showActivity(const char*)
{
    // Uses the same JNI call as KRLoadingIndicator, so both classes drive one indicator.
    showLoadingIndicatorJNI();
}
void KRSharers::hideActivity()
{
    hideLoadingIndicatorJNI();
}
void KRSharers::showPickPhotoWindow()
{
    showPickPhotoWindowJNI();
}
