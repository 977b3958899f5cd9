// Whole automatic 3-vs-3 battles per second with every pause skipped: the clock, the automatic
// player, every action and its after-action steps.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "headless/battle_runner.h"
#include "headless/headless_platform.h"

namespace vk2 {
namespace {

struct Fighter {
    const char* name;
    QColor colour;
};

// The six 64 x 64 one-colour pictures of bench/battle_pictures.py, one fighter of each of six
// elements, so that this figure and the command line's `battle cold dark fire -- water wind wood`
// time the same battles.
const std::vector<std::string>& ElementFighters() {
    static const bench::BenchPictures pictures;
    static const std::vector<std::string> paths = [] {
        const Fighter fighters[] = {{"cold", {120, 100, 110}}, {"dark", {20, 20, 20}},
                                    {"fire", {230, 30, 30}},   {"water", {30, 60, 220}},
                                    {"wind", {250, 240, 248}}, {"wood", {40, 200, 60}}};
        std::vector<std::string> made;
        for (const Fighter& fighter : fighters) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(fighter.colour);
            made.push_back(pictures.save(image, std::string(fighter.name) + ".png", "PNG"));
        }
        return made;
    }();
    return paths;
}

// Six small pictures of different colours and sizes, whose battles last longer.
const std::vector<std::string>& VariedFighters() {
    static const bench::BenchPictures pictures;
    static const std::vector<std::string> paths = [] {
        const QColor colours[] = {{230, 30, 30}, {30, 60, 220},   {40, 200, 60},
                                  {20, 20, 20},  {235, 235, 200}, {190, 170, 120}};
        std::vector<std::string> made;
        for (int i = 0; i < 6; ++i) {
            QImage image = bench::VariedImage(40 + 7 * i, 50 + 3 * i);
            image.fill(colours[i]);
            made.push_back(pictures.save(image, "fighter" + std::to_string(i) + ".png", "PNG"));
        }
        return made;
    }();
    return paths;
}

// The first three fighters against the last three, seed after seed, the battles' messages unread.
void PlayBattles(benchmark::State& state, const std::vector<std::string>& fighters) {
    headless::HeadlessPlatform files;
    headless::AnalysedPictures analysed;
    headless::BattleRunner runner(files);
    std::uint64_t seed = 1;
    long long turns = 0;
    for (auto _ : state) {
        headless::BattleSetup setup;
        setup.left.assign(fighters.begin(), fighters.begin() + 3);
        setup.right.assign(fighters.begin() + 3, fighters.end());
        setup.seed = seed++;
        const headless::BattleResult result = runner.play(setup, {}, &analysed);
        if (result.ending == headless::BattleResult::Ending::Refused) {
            state.SkipWithError(result.problem.c_str());
            break;
        }
        turns += result.turns;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_battle"] = benchmark::Counter(
        static_cast<double>(turns) / static_cast<double>(std::max<long long>(1, state.iterations())));
}

void AutomaticBattle(benchmark::State& state) {
    PlayBattles(state, ElementFighters());
}

void AutomaticBattleVariedPictures(benchmark::State& state) {
    PlayBattles(state, VariedFighters());
}

BENCHMARK(AutomaticBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(AutomaticBattleVariedPictures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vk2
