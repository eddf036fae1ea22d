// The child process of the tracking store's crash test. It runs the kit main loop over a
// tracking store in the given folder, against the given kit server:
//   store_crash_child <folder> <server base> write <seed>   writes tagged shows and clicks and
//                                                            prints "A <tag>" once each is stored,
//                                                            and tagged statistics events ("S <tag>")
//   store_crash_child <folder> <server base> drain          only uploads
// It never ends on its own; the test kills it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/model/TracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/Sta.h"
#include "promokit/stores/TrackManager.h"

namespace {

void acknowledge(const char* kind, const std::string& tag)
{
    const std::string line = std::string(kind) + " " + tag + "\n";
    // One write per line: the parent reads whole lines even when this process dies right after.
    ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
    (void)written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s folder server-base write|drain [seed]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool writing = std::string(argv[3]) == "write";
    const std::string seed = argc > 4 ? argv[4] : "0";

    tolvane::FileManagerHost::host()->setWritablePath(folder);
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.kitServer = argv[2];
    tolvane::setKitEndpoints(endpoints);

    tolvane::TrackManager* store = tolvane::Singleton<tolvane::TrackManager>::getInstance();
    store->start();
    store->setInterval(0.05f);

    // The statistics store posts to the kit server's host; its events carry their tag in "tag".
    tolvane::Sta::setStoredListener([](const std::string&, const std::string& json, bool stored) {
        tljson::Document doc;
        if (stored && tljson::parse(doc, json) && doc.IsObject() && doc.HasMember("tag") && doc["tag"].IsString()) {
            acknowledge("S", doc["tag"].GetString());
        }
    });
    tolvane::Sta::getInstance()->start("crash-app");

    tolvane::Schedule* schedule = tolvane::Schedule::getInstance();
    auto last = std::chrono::steady_clock::now();
    long next = 0;
    for (;;) {
        if (writing) {
            for (int i = 0; i < 8; ++i, ++next) {
                const std::string tag = "c" + seed + "x" + std::to_string(next);
                auto stored = [tag](bool ok) {
                    if (ok) {
                        acknowledge("A", tag);
                    }
                };
                if (next % 3 == 2) {
                    tolvane::TracedItemClickSingle click;
                    click.setTargetPackage(tag);
                    store->trackClick(click, stored);
                } else {
                    tolvane::TracedItemShowSingle show;
                    show.setTargetPackage(tag);
                    store->trackShow(show, stored);
                }
            }
            // One statistics event for every other round of eight.
            if (next % 16 == 0) {
                tljson::Document data;
                data.SetObject();
                const std::string tag = "s" + seed + "x" + std::to_string(next);
                data.AddMember("tag", tljson::Value(tag.c_str(), data.GetAllocator()), data.GetAllocator());
                tolvane::Sta::getInstance()->onEventData(data);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        schedule->update(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
