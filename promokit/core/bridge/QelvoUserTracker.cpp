/*
 * Turns each advertising event into a record and passes it to the shared tracking store, whether
 * the event comes from C++ through the class or from Java through the exported functions. The Java
 * functions only convert their arguments and call the class, so both routes build records the same
 * way. Everything here runs on the caller's thread, and start() and the trace methods reach the
 * store through the same accessor.
 */
#include "promokit/core/bridge/QelvoUserTracker.h"

#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/stores/TrackManager.h"

namespace {

// Narrows the manager's time to int, the form in which both trace methods pass it to setTime().
int deviceSeconds()
{
    return static_cast<int>(tolvane::Singleton<tolvane::TimeManager>::getInstance()->getClientUncorrectedTime());
}

tolvane::TrackManager* store()
{
    return tolvane::Singleton<tolvane::TrackManager>::getInstance();
}

}  // namespace

void QelvoUserTracker::start()
{
    store()->start();
}

void QelvoUserTracker::traceAd(std::string countType, std::string adType, std::string platform)
{
    tolvane::UserTracedItemAd record;
    record.setAdCountType(countType);
    record.setAdAdType(adType);
    record.setAdPlatform(platform);
    // Stamped while the record is being built, so time spent waiting in the store does not shift
    // it.
    record.setTime(deviceSeconds());
    store()->trackUserAd(record);
}

void QelvoUserTracker::traceAdEcpm(const std::string& adType, const std::string& posType, const std::string& posId,
                                   const std::string& platform, const std::string& platformId, int count)
{
    tolvane::UserTracedItemAdEcpm record;
    record.setAdType(adType);
    record.setPosType(posType);
    record.setPosId(posId);
    record.setPlatform(platform);
    record.setPlatformId(platformId);
    // Handed on as given: a zero or negative count is not rejected here.
    record.setCount(count);
    record.setTime(deviceSeconds());
    store()->trackUserAd(record);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoUserTrack_start(JNIEnv*, jclass)
{
    try {
        QelvoUserTracker::start();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoUserTrack_traceAd(JNIEnv* env, jclass, jstring countType,
                                                                           jstring adType, jstring platform)
{
    try {
        // All three strings are converted before traceAd() runs; if one conversion throws, no
        // partial record reaches the store.
        QelvoUserTracker::traceAd(TLJniHelper::jstring2string(env, countType), TLJniHelper::jstring2string(env, adType),
                                  TLJniHelper::jstring2string(env, platform));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoUserTrack_traceAdEcpm(JNIEnv* env, jclass, jstring adType,
                                                                               jstring posType, jstring posId,
                                                                               jstring platform, jstring platformId,
                                                                               jint count)
{
    try {
        QelvoUserTracker::traceAdEcpm(
            TLJniHelper::jstring2string(env, adType), TLJniHelper::jstring2string(env, posType),
            TLJniHelper::jstring2string(env, posId), TLJniHelper::jstring2string(env, platform),
            TLJniHelper::jstring2string(env, platformId), static_cast<int>(count));
    } catch (...) {}
}

}  // extern "C"
