// The "kit-java" session of camp_host (opt-in: --session kit-java): the promotion kit's side
// of start-up as the Java side does it, inside a Java VM with the kit's Java stand-ins (the
// build's java-classes folder), against a kit server this session starts on 127.0.0.1. Java
// hands over its context, starts the tracking store and the kit, caches an interstitial,
// shows it, reports its display and click, and the tracking records are uploaded; each step
// is a line of the host's timeline. The VM is loaded at run time, so the host needs none
// otherwise; the library's natives are bound to the stand-ins' classes here, as the library
// is already loaded (its load hook has run without Java).
#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HostJava.h"
#include "HostSession.h"
#include "engine/FileUtils.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/TrackManager.h"

namespace {

const char* const kKit = "com/marpo/qelvogameshow/";

bool fail(const std::string& why)
{
    host::timeline("kit-java", "FAILED: " + why);
    return false;
}

// The session's kit server on 127.0.0.1: init, one interstitial with its picture, and the
// uploads.
void scriptKitServer(testsupport::MockServer& server)
{
    testsupport::MockReply ok;
    ok.body = "{}";
    server.on("POST", "/app/init", ok);
    server.on("POST", "/app/action", ok);
    testsupport::MockReply picture;
    picture.contentType = "image/png";
    picture.body = "png-bytes";
    server.on("GET", "/img/camp.png", picture);
    const std::string image = server.url("/img/camp.png");
    server.onRequest("POST", "/app/start", [image](const testsupport::RecordedRequest& request) {
        testsupport::MockReply reply;
        if (request.body.find("\"mode\":\"screen\"") == std::string::npos) {
            reply.status = 503;
            return reply;
        }
        reply.body = "{\"time\":" + std::to_string(std::time(nullptr)) +
                     ",\"method\":0,\"frame\":0,\"cache\":10,\"stickee_time\":10,\"stickee_close\":0,"
                     "\"time_interval\":2,\"merge_interval\":600,\"banner_time\":30,"
                     "\"full_delay_time\":0,\"ios_jump_mode\":1,"
                     "\"full_store_mode\":0,\"full_show_mode\":\"once\",\"apps\":[{\"package\":"
                     "\"com.example.tent\",\"store_url\":\"market://details?id=com.example.tent\","
                     "\"screen_url\":\"" +
                     image + "\",\"stickee_url\":\"" + image + "\",\"icon_url\":\"" + image +
                     "\",\"native_img_url\":\"" + image +
                     "\",\"name\":\"Tent\",\"popup_desc\":\"d\","
                     "\"native_desc\":\"d\",\"button\":\"b\",\"stickee_frame\":1,\"stickee_speed\":100}]}";
        return reply;
    });
}

bool playKitJava(const host::Tick& tick)
{
    const std::string build = host::buildFolder();
    std::string why;
    JNIEnv* env = nullptr;
    JavaVM* vm = host::startJava(&env, &why);
    if (vm == nullptr) return fail(why);
    host::timeline("kit-java", "Java VM up, stand-ins from " + build + "/java-classes");
    TLJniHelper::setJavaVM(vm);  // what the library's load hook does on a device
    host::Java java(env);
    int bound = 0;
    for (const char* c : {"QelvoGameShow", "TLScreenShower", "TLStickeeShower", "TLBannerShower", "TLMoreShower",
                          "TLHelper", "QelvoUserTrack", "QelvoSta"}) {
        const int n = java.bindNatives(std::string(kKit) + c);
        if (n < 0) return fail(std::string("natives of ") + c + " not bound");
        bound += n;
    }
    host::timeline("kit-java", std::to_string(bound) + " natives bound to the library's exports");

    testsupport::MockServer server;
    scriptKitServer(server);
    tolvane::KitEndpoints endpoints;
    endpoints.kitServer = server.baseUrl() + "/";
    endpoints.appConfig = server.baseUrl() + "/cfg/";
    endpoints.localCB = server.baseUrl() + "/ccb/";
    tolvane::setKitEndpoints(endpoints);
    host::timeline("kit-java", "kit server on " + server.baseUrl());

    // The kit keeps its stores where the game keeps its settings: the run's writable folder,
    // so a run on a kept --writable relaunches the kit on the stores of the run before.
    std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    for (const char* store : {"trackers.db", "sta.db"}) {
        if (std::filesystem::exists(folder + "/" + store)) {
            host::timeline("kit-java", std::string(store) + " from an earlier run in the writable folder");
        }
    }
    {
        jstring key = java.str("TLHelper.getWritablePath");
        jstring value = java.str(folder);
        java.voidCall("standin/Calls", "answerString", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(value);
    }
    if (tolvane::FileManagerHost* files = tolvane::FileManagerHost::host()) {
        files->setWritablePath(folder);  // made before the VM: the host's file service
    }

    // Java's start-up of the kit.
    {
        jclass contexts = java.cls("standin/Contexts");
        jobject context = env->CallStaticObjectMethod(
            contexts, env->GetStaticMethodID(contexts, "app", "()Landroid/content/Context;"));
        jclass assetsClass = java.cls("android/content/res/AssetManager");
        jstring root = java.str(build);
        jobject assets =
            env->NewObject(assetsClass, env->GetMethodID(assetsClass, "<init>", "(Ljava/lang/String;)V"), root);
        java.voidCall(std::string(kKit) + "QelvoGameShow", "nativeSetContext",
                      "(Landroid/content/Context;Landroid/content/res/AssetManager;)V", context, assets);
        for (jobject o : {static_cast<jobject>(contexts), context, static_cast<jobject>(assetsClass),
                          static_cast<jobject>(root), assets}) {
            env->DeleteLocalRef(o);
        }
    }
    const std::string show = std::string(kKit) + "QelvoGameShow";
    java.voidCall(std::string(kKit) + "QelvoUserTrack", "start", "()V");
    if (!java.boolCall(show, "start", "()Z")) return fail("QelvoGameShow.start answered false");
    host::timeline("kit-java", "context handed over, tracking store and kit started");
    java.voidCall(show, "cacheInterstitial", "()V");

    auto loop = [&](const std::function<bool()>& until, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            java.voidCall(show, "nativeMainLoop", "()V");
            if (until()) return true;
            tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    if (!loop([&] { return java.boolCall(show, "hasInterstitial", "()Z"); }, 15.0)) {
        return fail("no interstitial became ready");
    }
    host::timeline("kit-java", "interstitial com.example.tent ready (start reply and picture in)");

    jstring where = java.str("host");
    java.voidCall(show, "showInterstitial", "(Ljava/lang/String;)V", where);
    env->DeleteLocalRef(where);
    if (java.count("TLScreenShower.doShow") != 1) return fail("the Java interstitial view was not shown");
    host::timeline("kit-java", "Java interstitial view shown");

    const std::string view = std::string(kKit) + "TLScreenShower";
    const char* reportSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V";
    for (const char* report : {"onDisplay", "onClick"}) {
        jstring pkg = java.str("com.example.tent");
        jstring store = java.str("market://details?id=com.example.tent");
        java.voidCall(view, report, reportSig, pkg, nullptr, store, 0, nullptr, 1, 0.0);
        env->DeleteLocalRef(pkg);
        env->DeleteLocalRef(store);
    }
    if (!loop([&] { return java.count("QelvoGameShowResponder.didClickInterstitial") == 1; }, 5.0)) {
        return fail("the click did not reach the Java responder");
    }
    if (java.arg("QelvoGameShowResponder.didDisplayInterstitial", 0, 0) != "host" ||
        java.arg("QelvoGameShowResponder.didClickInterstitial", 0, 0) != "host") {
        return fail("the responder's events lost their location");
    }
    host::timeline("kit-java",
                   "view reported display and click; responder heard didDisplayInterstitial and "
                   "didClickInterstitial with location \"host\"; store page " +
                       java.arg("TLHelper.openStoreURL", 0, 1));

    auto* tracking = tolvane::Singleton<tolvane::TrackManager>::getInstance();
    const bool uploaded = loop(
        [&] {
            if (!tracking->isUploading()) tracking->doAutoUpload();
            return !server.requestsTo("POST", "/app/action").empty();
        },
        15.0);
    if (!uploaded) return fail("the tracking records were not uploaded");
    const std::string upload = "tracking records to app/action (" +
                               std::to_string(server.requestsTo("POST", "/app/action").front().body.size()) +
                               " bytes, gzip)";
    host::timeline("kit-java", "uploaded " + upload);
    host::reportKitUpload(upload);
    loop([] { return false; }, 0.2);
    return true;
}

const bool registered = host::registerSession("kit-java", playKitJava, /*runByDefault=*/false);

}  // namespace
