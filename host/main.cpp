// camp_host: runs the game library the way a device does, headless, and prints a timeline
// of what a player would see (scenes, events, stored values, message boxes), then a summary.
// `camp_host --help` names the options; every value is checked before start-up.
//
// --setting answers a game-function setting as a downloaded configuration would (a switch
// true or false, a number, or a text, by the key's kind). The keys "IsRatingPage",
// "IsMoreGame" and "IsFriendGame" set the configuration's own switches.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/DataTable/TableBase.h"
#include "Game/GameApplication.h"
#include "Game/GameDefine.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "HostSettings.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "engine/eng.h"
#include "platform/AndroidLog.h"
#include "promokit/core/runtime/HttpClient.h"
#include "template/RandomSeed.h"
#include "template/jni/KRJni.h"
#include "template/services/CoinService.h"
#include "template/services/GameDiamondService.h"

namespace {

std::string absolute(const std::string& path)
{
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf) == nullptr) return std::string();
    return buf;
}

// A run without --writable plays a fresh player in a folder of its own, named after its
// process: "camp_host.<pid>.XXXXXX" in the temp folder, removed at the end. A run that
// crashed or was killed cannot remove its folder, so each run first removes the folders
// of processes that no longer run.
std::string tempRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

void removeLeftScratch()
{
    const std::string root = tempRoot();
    DIR* dir = opendir(root.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> left;
    while (dirent* e = readdir(dir)) {
        const char* name = e->d_name;
        if (std::strncmp(name, "camp_host.", 10) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name + 10, &end, 10);
        if (end == name + 10 || *end != '.' || pid <= 0 || std::strlen(end + 1) != 6) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
        left.push_back(root + "/" + name);
    }
    closedir(dir);
    for (const std::string& path : left) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) continue;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
}

std::string makeScratch()
{
    removeLeftScratch();
    std::string tmpl = tempRoot() + "/camp_host." + std::to_string(getpid()) + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    return made != nullptr ? made : std::string();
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

// A line repeated frame after frame (a tap on something not there yet, a sound per hit) is
// printed once, then once more as a count when something else happens.
struct Repeats {
    std::string what, text;
    int more = 0;
    double last = 0;
} repeats;

void flushRepeats()
{
    if (repeats.more == 0) return;
    std::printf("[%7.3fs] %-10s (the line above %d more time%s, up to here)\n", repeats.last, repeats.what.c_str(),
                repeats.more, repeats.more == 1 ? "" : "s");
    repeats.more = 0;
}

void print(const char* what, const std::string& text)
{
    const double t = now();
    if (what == repeats.what && text == repeats.text) {
        ++repeats.more;
        repeats.last = t;
        return;
    }
    flushRepeats();
    repeats.what = what;
    repeats.text = text;
    std::printf("[%7.3fs] %-10s %s\n", t, what, text.c_str());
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

std::set<std::string>& unstoredKeys()
{
    static std::set<std::string> keys;
    return keys;
}

void onTrace(const eng::TraceEvent& e)
{
    using K = eng::TraceEvent::Kind;
    if (e.kind == K::SettingNotStored) unstoredKeys().insert(e.name);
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

std::string joined(const std::vector<std::string>& items, const char* separator = ", ")
{
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

struct Balances {
    int diamonds = 0;
    int coins = 0;
};

Balances balances()
{
    return {GameDiamondService::getInstance()->getDiamondCount(),
            qv::Singleton<CoinService>::getInstance()->getRemainCoins()};
}

std::string change(int before, int after)
{
    return format("%d -> %d (%+d)", before, after, after - before);
}

}  // namespace

void host::timeline(const char* what, const std::string& text)
{
    line(what, text);
}

int main(int argc, char** argv)
{
    host::Options o;
    std::string why;
    if (!host::parseOptions(argc, argv, o, &why)) {
        std::fprintf(stderr, "camp_host: %s\n", why.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    if (o.listSessions) {
        const std::vector<std::string> byDefault = host::defaultSessionNames();
        for (const std::string& name : host::sessionNames()) {
            const bool optIn = std::find(byDefault.begin(), byDefault.end(), name) == byDefault.end();
            std::printf("%s%s\n", name.c_str(), optIn ? " (opt-in)" : "");
        }
        return 0;
    }

    const std::string assets = absolute(o.assets);
    std::string writable = o.writable;
    std::string scratch;  // this run's own folder, removed at the end
    if (writable.empty()) {
        writable = scratch = makeScratch();
        if (writable.empty()) {
            std::fprintf(stderr, "camp_host: cannot make a scratch folder in %s: %s\n", tempRoot().c_str(),
                         std::strerror(errno));
            return 2;
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(writable, ec);
        if (ec) {
            std::fprintf(stderr, "camp_host: --writable %s cannot be made: %s\n", writable.c_str(),
                         ec.message().c_str());
            return 2;
        }
    }
    if (o.seed) qv::RandomSeed::setRunSeed(*o.seed);

    eng::setLogEcho(!o.quietLog);
    platform::setAndroidLogEcho(!o.quietLog);
    auto* files = eng::FileUtils::getInstance();
    files->setWritableFallbackName("campadventure-writable");
    files->setResourceRoot(assets);
    files->setWritablePath(writable);
    eng::UserDefault::getInstance()->reload();
    // Without --setting the kit's configuration (the packaged or a downloaded one) answers.
    host::setUserSettings(o.settings);
    eng::trace::addObserver(&onTrace);

    std::printf("camp_host: assets %s, writable %s, frame %.0f x %.0f, platform %d, language %d\n", assets.c_str(),
                files->getWritablePath().c_str(), o.width, o.height, o.platform, o.language);
    // What the game's draws will follow, read back from the seed source itself.
    if (const std::optional<std::uint64_t> seed = qv::RandomSeed::runSeed())
        std::printf("camp_host: seed %llu: a run with the same seed plays the same\n",
                    static_cast<unsigned long long>(*seed));
    else
        std::printf("camp_host: no --seed: the draws follow the clock\n");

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
    std::vector<std::string> damaged = qv::table::takeLoadFailures();
    for (const std::string& table : damaged) line("data", "table damaged: " + table);
    eng::Scene* first = director->getRunningScene();
    const std::string firstName = first ? first->getDescription() : "none";
    const bool started = data->isLoaded() && rowsOf(data->getCheckpointDataTable()) > 0 && firstName == "StartScene" &&
                         eng::UserDefault::getInstance()->getIntegerForKey("OpenOtherAppType", -1) == 0;
    line("app", started ? "started: " + firstName : "start-up incomplete: running " + firstName);
    const Balances before = balances();

    std::vector<std::string> done, failed;
    if (!o.noSessions) {
        const std::vector<std::string> chosen = o.sessions.empty() ? host::defaultSessionNames() : o.sessions;
        for (const std::string& name : chosen) {
            line("session", name);
            const bool ok = host::runSession(name, &tick);
            line("session", name + (ok ? " done" : " FAILED"));
            (ok ? done : failed).push_back(name);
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

    // Tables read on first use (a mini-game's, a screen's) report while the sessions play.
    for (const std::string& table : qv::table::takeLoadFailures()) {
        line("data", "table damaged: " + table);
        damaged.push_back(table);
    }
    const host::PlayReport& played = host::playReport();
    const Balances after = balances();
    const int unstored = eng::UserDefault::getInstance()->failedWrites();
    line("summary", o.noSessions
                        ? std::string("sessions: none (--no-sessions)")
                        : format("sessions: %zu done", done.size()) +
                              (failed.empty() ? "" : format(", %zu FAILED: ", failed.size()) + joined(failed)));
    line("summary", format("levels: %zu won, %zu lost", played.won.size(), played.lost.size()) +
                        (played.lost.empty() ? "" : " (" + joined(played.lost) + ")"));
    const char* currency = MiniGameData::getInstance()->isCalculationType(1) ? "diamonds" : "coins";
    line("summary",
         format("mini-game rounds: %zu played, %d %s paid out in all", played.rounds.size(), played.paid, currency));
    line("summary",
         "diamonds " + change(before.diamonds, after.diamonds) + ", coins " + change(before.coins, after.coins));
    line("summary", unstored == 0 ? std::string("settings: every write stored")
                                  : format("settings: %d write(s) NOT stored: ", unstored) +
                                        joined(std::vector<std::string>(unstoredKeys().begin(), unstoredKeys().end())));
    line("summary", played.kitUploads.empty() ? std::string("kit: nothing uploaded")
                                              : "kit uploaded " + joined(played.kitUploads, "; "));
    line("summary", damaged.empty() ? std::string("tables: none damaged")
                                    : format("tables: %zu damaged (named above)", damaged.size()));

    const bool ok = started && failed.empty() && unstored == 0 && damaged.empty();
    if (!started)
        line("app", "exit 1: start-up incomplete");
    else if (!failed.empty())
        line("app", "exit 1: a session failed");
    else if (unstored > 0)
        line("app", format("exit 1: %d settings writes were not stored", unstored));
    else if (!damaged.empty())
        line("app", format("exit 1: %zu damaged table(s)", damaged.size()));
    else
        line("app", "exit 0");
    flushRepeats();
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
