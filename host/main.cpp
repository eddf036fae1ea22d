// camp_host: runs the game library the way a device does, headless, and prints a timeline
// of what a player would see (scenes, events, stored values, message boxes).
//
//   camp_host --assets <dir> [--writable <dir>] [--width 1080] [--height 1920]
//             [--platform 3] [--language 0] [--seconds 2] [--session name]... [--no-sessions]
//             [--list-sessions] [--setting key=value]... [--quiet-log]
//
// --setting answers a game-function setting as a downloaded configuration would: "true" or
// "false" as a switch, a number as a number, any other text as text. The keys
// "IsRatingPage", "IsMoreGame" and "IsFriendGame" set the configuration's own switches.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/DataTable/TableBase.h"
#include "Game/GameApplication.h"
#include "Game/GameDefine.h"
#include "HostSession.h"
#include "engine/eng.h"
#include "platform/AndroidLog.h"
#include "promokit/core/runtime/HttpClient.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"

namespace {

struct Options {
    std::string assets = "assets";
    std::string writable;
    float width = 1080;
    float height = 1920;
    int platform = 3;
    int language = 0;
    float seconds = 2.0f;
    bool quietLog = false;
    bool noSessions = false;
    bool listSessions = false;
    std::vector<std::string> sessions;  // empty: every registered one
    AppConfigAnswers config;
    bool configGiven = false;  // any --setting: the answers stand in for the kit's configuration
};

bool addSetting(const std::string& pair, AppConfigAnswers& config)
{
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "camp_host: --setting wants key=value, not %s\n", pair.c_str());
        return false;
    }
    const std::string key = pair.substr(0, eq);
    const std::string value = pair.substr(eq + 1);
    if (value == "true" || value == "false") {
        const bool on = value == "true";
        if (key == "IsRatingPage")
            config.isRatingPage = on;
        else if (key == "IsMoreGame")
            config.isMoreGame = on;
        else if (key == "IsFriendGame")
            config.isFriendGame = on;
        else
            config.bools[key] = on;
        return true;
    }
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    if (!value.empty() && end != nullptr && *end == '\0') {
        config.floats[key] = number;
    } else {
        config.strings[key] = value;
    }
    return true;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: camp_host --assets <dir> [--writable <dir>] [--width px] [--height px]\n"
                 "                 [--platform n] [--language n] [--seconds s] [--session name]...\n"
                 "                 [--no-sessions] [--list-sessions] [--setting key=value]... [--quiet-log]\n");
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "camp_host: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (a == "--quiet-log") {
            o.quietLog = true;
            continue;
        }
        if (a == "--no-sessions") {
            o.noSessions = true;
            continue;
        }
        if (a == "--list-sessions") {
            o.listSessions = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        }
        if (a == "--assets" || a == "--writable" || a == "--width" || a == "--height" || a == "--platform" ||
            a == "--language" || a == "--seconds" || a == "--session" || a == "--setting") {
            if ((v = value(a.c_str())) == nullptr) return false;
        } else {
            std::fprintf(stderr, "camp_host: unknown argument %s\n", a.c_str());
            usage();
            return false;
        }
        if (a == "--assets")
            o.assets = v;
        else if (a == "--writable")
            o.writable = v;
        else if (a == "--width")
            o.width = std::strtof(v, nullptr);
        else if (a == "--height")
            o.height = std::strtof(v, nullptr);
        else if (a == "--platform")
            o.platform = std::atoi(v);
        else if (a == "--language")
            o.language = std::atoi(v);
        else if (a == "--seconds")
            o.seconds = std::strtof(v, nullptr);
        else if (a == "--session")
            o.sessions.push_back(v);
        else if (a == "--setting") {
            if (!addSetting(v, o.config)) return false;
            o.configGiven = true;
        }
    }
    if (o.width <= 0 || o.height <= 0 || o.seconds < 0) {
        std::fprintf(stderr, "camp_host: the frame size must be positive and the run time not negative\n");
        return false;
    }
    return true;
}

std::string absolute(const std::string& path)
{
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf) == nullptr) return std::string();
    return buf;
}

// printf-style text of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0u, '\0');
    if (size > 0) std::vsnprintf(&text[0], text.size() + 1, fmt, again);
    va_end(again);
    return text;
}

double now()
{
    return static_cast<double>(eng::Director::getInstance()->getTotalFrames()) / 60.0;
}

void print(const char* what, const std::string& text)
{
    std::printf("[%7.3fs] %-10s %s\n", now(), what, text.c_str());
    std::fflush(stdout);
}

// What the player hears: the audio calls made since the last look.
void reportSound()
{
    static size_t seen = 0;
    const auto& calls = eng::AudioEngine::getInstance()->calls();
    for (; seen < calls.size(); ++seen) {
        const eng::AudioCall& c = calls[seen];
        std::string text = c.op;
        if (!c.path.empty()) text += " " + c.path;
        if (c.loop) text += " (loop)";
        print("sound", text);
    }
}

// What the library asked of the Java side (ads, shares, store pages), which has no answer here.
void reportJava()
{
    static unsigned long long seen = 0;
    for (const KRJavaCall& call : KRJavaCallLog::callsAfter(seen)) {
        std::string text = call.method + "(";
        for (size_t i = 0; i < call.args.size(); ++i) {
            text += (i ? ", " : "") + call.args[i];
        }
        print("java", text + ")");
        seen = call.serial;
    }
}

void report()
{
    reportJava();
    reportSound();
}

// A timeline line, after whatever happened before it.
void line(const char* what, const std::string& text)
{
    report();
    print(what, text);
}

void onTrace(const eng::TraceEvent& e)
{
    using K = eng::TraceEvent::Kind;
    switch (e.kind) {
        case K::SceneRun: line("scene", "run " + e.name); break;
        case K::SceneReplace: line("scene", "replace -> " + e.name); break;
        case K::ScenePush: line("scene", "push " + e.name); break;
        case K::ScenePop: line("scene", "pop " + e.name); break;
        case K::CustomEvent: line("event", e.name); break;
        case K::SettingWritten: line("stored", e.name + " = " + e.value); break;
        case K::SettingNotStored: line("NOT stored", e.name + " = " + e.value); break;
        case K::MessageBox: line("message", "\"" + e.value + "\" (" + e.name + ")"); break;
    }
}

void tick(float seconds)
{
    auto* director = eng::Director::getInstance();
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        director->step(1.0f / 60.0f);
        report();
    }
}

template <class T>
size_t rowsOf(T* table)
{
    return table ? table->getRows().size() : 0;
}

}  // namespace

void host::timeline(const char* what, const std::string& text)
{
    line(what, text);
}

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) return 2;
    if (o.listSessions) {
        const std::vector<std::string> byDefault = host::defaultSessionNames();
        for (const std::string& name : host::sessionNames()) {
            const bool optIn = std::find(byDefault.begin(), byDefault.end(), name) == byDefault.end();
            std::printf("%s%s\n", name.c_str(), optIn ? " (opt-in)" : "");
        }
        return 0;
    }

    const std::string assets = absolute(o.assets);
    if (assets.empty()) {
        std::fprintf(stderr, "camp_host: assets folder %s not found\n", o.assets.c_str());
        return 2;
    }
    std::string writable = o.writable;
    std::string scratch;  // a folder of our own, removed at the end
    if (writable.empty()) {
        char tmpl[] = "/tmp/camp_host_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) {
            std::fprintf(stderr, "camp_host: cannot make a writable folder\n");
            return 2;
        }
        writable = made;
        scratch = made;
    } else {
        mkdir(writable.c_str(), 0755);
    }

    eng::setLogEcho(!o.quietLog);
    platform::setAndroidLogEcho(!o.quietLog);
    auto* files = eng::FileUtils::getInstance();
    files->setWritableFallbackName("campadventure-writable");
    files->setResourceRoot(assets);
    files->setWritablePath(writable);
    eng::UserDefault::getInstance()->reload();
    // Without --setting the kit's configuration (the packaged or a downloaded one) answers.
    if (o.configGiven) AppConfig::setHostAnswers(o.config);
    eng::trace::addObserver(&onTrace);

    std::printf("camp_host: assets %s, writable %s, frame %.0f x %.0f, platform %d\n", assets.c_str(),
                files->getWritablePath().c_str(), o.width, o.height, o.platform);

    // Java loads the library: the start-up hook runs without a Java VM here.
    eng_app_native_init(nullptr);
    auto* app = dynamic_cast<GameApplication*>(eng::Application::getInstance());
    if (app == nullptr) {
        std::fprintf(stderr, "camp_host: the start-up hook made no game application\n");
        return 1;
    }
    app->setTargetPlatform(static_cast<eng::Platform>(o.platform));
    app->setCurrentLanguage(static_cast<eng::LanguageType>(o.language));

    // The activity makes its view, then the engine calls the start handler.
    auto* director = eng::Director::getInstance();
    director->setOpenGLView(eng::GLView::createWithRect("camp", eng::Rect(0, 0, o.width, o.height)));
    line("app", "start");
    if (!app->run()) {
        std::fprintf(stderr, "camp_host: the start handler failed\n");
        return 1;
    }
    report();
    const eng::Size design = director->getOpenGLView()->getDesignResolutionSize();
    line("app", format("design %.2f x %.2f, device class %.0f x %.0f, scale %.2f", design.width, design.height,
                       kSizeDevice.width, kSizeDevice.height, qv::scale));
    std::string paths;
    for (const std::string& p : files->getSearchPaths()) paths += (paths.empty() ? "" : ", ") + p;
    line("app", "search paths " + paths);

    tick(o.seconds);

    // Start-up is done: the start scene runs on loaded tables, the other-app offer is reset.
    auto* data = qv::DataManager::getInstance();
    line("data", format("tables loaded %s: %zu checkpoints, %zu drama steps, %zu missions, %zu task intros, "
                        "%zu tools, %zu texts",
                        data->isLoaded() ? "yes" : "no", rowsOf(data->getCheckpointDataTable()),
                        rowsOf(data->getDramaDataTable()), rowsOf(data->getMissionDataTable()),
                        rowsOf(data->getTaskIntroDataTable()), rowsOf(data->getFunciontDataTable()),
                        qv::LanguageDataTable::getInstance()->size()));
    for (const std::string& failed : qv::table::takeLoadFailures()) line("data", "table not loaded: " + failed);
    eng::Scene* first = director->getRunningScene();
    const std::string firstName = first ? first->getDescription() : "none";
    const bool started = data->isLoaded() && rowsOf(data->getCheckpointDataTable()) > 0 && firstName == "StartScene" &&
                         eng::UserDefault::getInstance()->getIntegerForKey("OpenOtherAppType", -1) == 0;
    line("app", started ? "started: " + firstName : "start-up incomplete: running " + firstName);

    bool sessionsOk = true;
    if (!o.noSessions) {
        const std::vector<std::string> chosen = o.sessions.empty() ? host::defaultSessionNames() : o.sessions;
        for (const std::string& name : chosen) {
            line("session", name);
            const bool ok = host::runSession(name, &tick);
            line("session", name + (ok ? " done" : " FAILED"));
            sessionsOk = sessionsOk && ok;
        }
    }

    line("app", "background");
    app->applicationDidEnterBackground();
    report();
    tick(1.0f);  // nothing moves while the app sleeps
    line("app", "foreground");
    app->applicationWillEnterForeground();
    report();
    tick(1.0f);

    eng::Scene* scene = director->getRunningScene();
    const std::string running = scene ? scene->getDescription() : "none";
    line("app", "running scene " + running);
    const int unstored = eng::UserDefault::getInstance()->failedWrites();
    const bool ok = started && sessionsOk && unstored == 0;
    if (!started)
        line("app", "exit 1: start-up incomplete");
    else if (!sessionsOk)
        line("app", "exit 1: a session failed");
    else if (unstored > 0)
        line("app", format("exit 1: %d settings writes were not stored", unstored));
    else
        line("app", "exit 0");
    // No kit transfer may still be inside libcurl or OpenSSL while the exit handlers run.
    if (!tolvane::network::HttpClient::waitForTransfers(std::chrono::seconds(30)))
        std::fprintf(stderr, "camp_host: %d kit transfer(s) still running at exit\n",
                     tolvane::network::HttpClient::transfersInFlight());
    std::fflush(stdout);
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return ok ? 0 : 1;
}
