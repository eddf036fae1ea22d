// The engine's layout and timeline loader on arbitrary bytes: loading never crashes, a built
// tree stays within the node bound, and a timeline made from the same bytes plays, loops and
// pauses on any frame, near the int limits too, without overflow.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/eng.h"
#include "support/fuzz_check.h"

namespace {

std::size_t countNodes(eng::Node* node)
{
    std::size_t n = 1;
    for (eng::Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

void playTimeline(const std::string& text, eng::Node* target)
{
    auto data = std::make_shared<eng::TimelineData>();
    std::string error;
    if (!eng::parseTimeline(text, data.get(), &error)) return;
    FUZZ_CHECK(data->duration >= 0);
    eng::ActionTimeline* timeline = eng::ActionTimeline::create(data);
    FUZZ_CHECK(timeline != nullptr);
    timeline->retain();
    timeline->startWithTarget(target);
    for (const eng::AnimationInfo& a : data->animations) {
        FUZZ_CHECK(a.startIndex <= a.endIndex);
        timeline->play(a.name, a.loop);
        for (int i = 0; i < 4 && timeline->isPlaying(); ++i) timeline->step(0.5f);
    }
    for (int frame : {INT_MIN, -1, 0, data->duration, INT_MAX}) {
        timeline->gotoFrameAndPlay(frame, frame, false);
        timeline->step(0.0f);
    }
    timeline->gotoFrameAndPlay(INT_MIN, INT_MAX, true);
    timeline->step(1.0f);
    timeline->gotoFrameAndPlay(INT_MAX - 1, INT_MAX, false);
    timeline->step(1.0f);
    FUZZ_CHECK(timeline->getCurrentFrame() == INT_MAX);
    timeline->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        eng::setLogEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Node* root = eng::LayoutLoader::createNodeFromText(text, "fuzz");
    if (root) FUZZ_CHECK(countNodes(root) <= eng::kMaxLayoutNodes);
    eng::Node* target = root ? root : eng::Node::create();
    playTimeline(text, target);
    eng::AutoreleasePool::current().clear();
    eng::clearCapturedLog();
    return 0;
}
