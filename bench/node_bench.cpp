// Freeing a wide running tree: a parent with N children (a quarter of them buttons with touch
// listeners) leaves a running scene and the pool frees it. Run at 10,000 and 40,000 children;
// the time per child of the two runs should be about equal (linear clean-up), and the program
// prints their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Widgets.h"

namespace {

std::map<long, double> g_perChild;

void BM_FreeWideTree(benchmark::State& state)
{
    const int children = static_cast<int>(state.range(0));
    auto* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->step(1.0f / 60);
    for (auto _ : state) {
        state.PauseTiming();
        eng::Node* parent = eng::Node::create();
        scene->addChild(parent);
        for (int i = 0; i < children; ++i) {
            parent->addChild(i % 4 ? eng::Node::create() : eng::ui::Button::create("", "", ""));
        }
        state.ResumeTiming();
        parent->removeFromParentAndCleanup(true);
        director->step(1.0f / 60);  // the pool frees the tree
    }
    director->reset();
    state.SetItemsProcessed(state.iterations() * children);
}
BENCHMARK(BM_FreeWideTree)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const long children = std::stol(run.run_name.args);
            if (children > 0) g_perChild[children] = run.GetAdjustedRealTime() / static_cast<double>(children);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    eng::setLogEcho(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_perChild.count(10000) && g_perChild.count(40000) && g_perChild[10000] > 0) {
        std::printf("time per child, 40,000 over 10,000 children: %.2f (1.0 is linear)\n",
                    g_perChild[40000] / g_perChild[10000]);
    }
    benchmark::Shutdown();
    return 0;
}
