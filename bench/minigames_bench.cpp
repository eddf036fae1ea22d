// One frame step (1/60 s) of the busiest mini-game scenes beside an empty scene: whack with a
// wave of four items every 1.2 s (items rising, out and sinking back all the time) and
// brick breaker with every brick of its largest pattern standing. The program prints each
// step over the empty scene's and as a share of a 16.7 ms frame (the goal: well under 1%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

std::map<std::string, double> g_stepNs;

// The application object the game asks for its platform (a desktop build's).
struct BenchApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void startEngine()
{
    static std::string writable;
    if (writable.empty()) {
        char tmpl[] = "/tmp/bench_minigames_XXXXXX";
        const char* made = mkdtemp(tmpl);
        writable = made != nullptr ? made : "/tmp";
    }
    auto* director = eng::Director::getInstance();
    director->reset();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->reset();
    files->setWritablePath(writable);
    files->setResourceRoot(std::string(CAMP_SOURCE_DIR) + "/assets");
    eng::UserDefault::getInstance()->reload();
    eng::GLView* view = eng::GLView::create("bench");
    view->setFrameSize(320, 480);
    view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", MiniGameSetting());
}

void step()
{
    eng::Director::getInstance()->step(1.0f / 60);
}

void BM_EmptyScene(benchmark::State& state)
{
    startEngine();
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    step();
    for (auto _ : state) {
        step();
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_EmptyScene);

// The game layer of type T among the scene's children.
template <class T>
T* layerIn(eng::Node* scene)
{
    for (eng::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

void BM_WhackFullestWave(benchmark::State& state)
{
    startEngine();
    srand48(4);
    eng::Scene* scene = MiniGameWhackBooLayer::scene();
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameWhackBooLayer* game = layerIn<MiniGameWhackBooLayer>(scene);
    // Every wave the largest the plan makes: four items (a = 0, then r = 95 of the last
    // generator); the holes are drawn by the layer's own source as well.
    int turn = 0;
    game->setDrawSource([&turn](int bound) { return bound == 1000 ? 0 : bound == 100 ? 95 : (turn++) % bound; });
    eng::Director::getInstance()->advanceTime(4.1f);  // the count-down
    game->setElapsedSeconds(50);
    for (int i = 0; i < 600; ++i) step();  // the waves overlap as in play
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 600 == 0) game->setFrameCount(0);  // the clock never ends the round
        step();
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_WhackFullestWave);

int largestPattern()
{
    int best = 0, bestCount = 0;
    for (int p = 0; p < 3; ++p) {
        int count = 0;
        for (int r = 0; r < MiniGameBreakOutScene::patternRows(p); ++r) {
            for (int c = 0; c < 12; ++c) count += MiniGameBreakOutScene::isExistBrick(p, r, c) ? 1 : 0;
        }
        if (count > bestCount) {
            best = p;
            bestCount = count;
        }
    }
    return best;
}

void BM_BrickBreakerEveryBrick(benchmark::State& state)
{
    startEngine();
    const int wanted = largestPattern();
    MiniGameBreakOutScene* game = nullptr;
    for (long seed = 1; seed < 200; ++seed) {
        srand48(seed);
        eng::Scene* scene = MiniGameBreakOutScene::scene();
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerIn<MiniGameBreakOutScene>(scene);
        if (game->getPattern() == wanted) break;
        eng::Director::getInstance()->reset();
        startEngine();
    }
    // The ball is held where it meets nothing, so every brick checks it every frame.
    Ball* ball = game->getBall(0);
    ball->setPosition(eng::Vec2(game->getRightBound() - 20, 60));
    ball->xSpeed = ball->ySpeed = 0;
    step();
    const int bricks = game->getBrickCount();
    for (auto _ : state) {
        step();
    }
    state.counters["bricks"] = bricks;
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_BrickBreakerEveryBrick);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            g_stepNs[run.run_name.function_name] = run.GetAdjustedRealTime();  // ns, the default unit
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    eng::setLogEcho(false);
    BenchApp app;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double empty = g_stepNs["BM_EmptyScene"];
    for (const char* name : {"BM_WhackFullestWave", "BM_BrickBreakerEveryBrick"}) {
        if (empty > 0 && g_stepNs.count(name)) {
            std::printf("%s: %.1f x the empty scene's step, %.3f%% of a 16.7 ms frame\n", name, g_stepNs[name] / empty,
                        100.0 * g_stepNs[name] / 16.7e6);
        }
    }
    benchmark::Shutdown();
    return 0;
}
