// One frame step (1/60 s) of the busiest mini-game scenes beside an empty scene, in one run:
// whack with a wave of four items every 1.2 s (items rising, out and sinking back all the
// time), the same frame while a finger moves over the scene (every frame dispatches a touch),
// brick breaker with every brick of its largest pattern standing, and a frame in which the
// shell stores a round's eight results (each stored and flushed, as the shell does, into a
// settings file on the temp folder's disk). The program prints each frame over the empty
// scene's and as a share of a 16.7 ms frame; with --benchmark_repetitions the ratios are of
// the medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "bench_support.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

std::unique_ptr<bench::ScratchFolder> g_writable;

// The application object the game asks for its platform (a desktop build's).
struct BenchApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void startEngine()
{
    auto* director = eng::Director::getInstance();
    director->reset();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->reset();
    files->setWritablePath(g_writable->path());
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

// The whack scene ten seconds into its fullest waves.
MiniGameWhackBooLayer* startWhackAtFullestWave()
{
    startEngine();
    srand48(4);
    eng::Scene* scene = MiniGameWhackBooLayer::scene();
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameWhackBooLayer* game = layerIn<MiniGameWhackBooLayer>(scene);
    // Every wave the largest the plan makes: four items (a = 0, then r = 95 of the last
    // generator); the holes are drawn by the layer's own source as well.
    static int turn = 0;
    turn = 0;
    game->setDrawSource([](int bound) { return bound == 1000 ? 0 : bound == 100 ? 95 : (turn++) % bound; });
    eng::Director::getInstance()->advanceTime(4.1f);  // the count-down
    game->setElapsedSeconds(50);
    for (int i = 0; i < 600; ++i) step();  // the waves overlap as in play
    return game;
}

void BM_WhackFullestWave(benchmark::State& state)
{
    MiniGameWhackBooLayer* game = startWhackAtFullestWave();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 600 == 0) game->setFrameCount(0);  // the clock never ends the round
        step();
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_WhackFullestWave);

// The same frames with a finger down on the scene (beside the holes) moving a point each frame:
// every frame dispatches a touch to the scene's listeners, as a drag does.
void BM_WhackWithAMovingFinger(benchmark::State& state)
{
    MiniGameWhackBooLayer* game = startWhackAtFullestWave();
    eng::input::touchBegan(1, eng::Vec2(4, 4));
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 600 == 0) game->setFrameCount(0);
        eng::input::touchMoved(1, eng::Vec2(4 + static_cast<float>(frame % 2), 4));
        step();
    }
    eng::input::touchEnded(1, eng::Vec2(4, 4));
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_WhackWithAMovingFinger);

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

// A frame in which the shell stores what a round's end stores: the high score, the play count,
// the first-reward mark and day, the balance, the medal experience and two counters, each
// through MiniGameService (stored and flushed at once), every frame with new values.
void BM_SettingsHeavyFrame(benchmark::State& state)
{
    startEngine();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    step();
    static int round = 0;
    scene->schedule(
        [](float) {
            MiniGameService* shell = MiniGameService::getInstance();
            ++round;
            shell->setIntegerForKey("game5_HIGH_SCORE", 100 + round);
            shell->setIntegerForKey("game5_PLAY_NUM", round);
            shell->setBoolForKey("game5_FIRST_REWARD", true);
            shell->setIntegerForKey("game5_FIRST_DAY", 19000 + round % 7);
            shell->setIntegerForKey("PROJECT_GAME_GOLD", 500 + round);
            shell->setIntegerForKey("game5nowexp", 3 * round);
            shell->setIntegerForKey("F_LOTTERY_TIMES", round % 5);
            shell->setIntegerForKey("MY_COINS", 40 + round);
        },
        "store a round");
    step();
    for (auto _ : state) {
        step();
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_SettingsHeavyFrame);

}  // namespace

int main(int argc, char** argv)
{
    eng::setLogEcho(false);
    g_writable = std::make_unique<bench::ScratchFolder>("bench_minigames_");
    BenchApp app;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double empty = reporter.seconds("BM_EmptyScene");
    std::printf("\nFrames over the empty scene's frame (%s):\n", reporter.basis().c_str());
    for (const char* name :
         {"BM_WhackFullestWave", "BM_WhackWithAMovingFinger", "BM_BrickBreakerEveryBrick", "BM_SettingsHeavyFrame"}) {
        if (empty > 0 && reporter.has(name)) {
            const double s = reporter.seconds(name);
            std::printf("%-26s %9.1f x the empty scene's step, %.3f%% of a 16.7 ms frame\n", name, s / empty,
                        100.0 * s / (1.0 / 60));
        }
    }
    if (reporter.has("BM_WhackFullestWave") && reporter.has("BM_WhackWithAMovingFinger")) {
        std::printf("the moving finger's touch: %.1f x the empty scene's step\n",
                    (reporter.seconds("BM_WhackWithAMovingFinger") - reporter.seconds("BM_WhackFullestWave")) / empty);
    }
    return 0;
}
