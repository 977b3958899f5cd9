// Searching a folder of 200 photograph-like 4000 x 3000 JPEGs by element: first with an empty
// sample cache, then again in the same run, then in a new run that reads the cache the first one
// saved. And a click on one of them: its analysis into the preview and the picture the preview
// frame shows. Only these (about a minute to write the folder first):
//   vk2_bench --benchmark_filter='Search|FileClick'
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_pictures.h"
#include "core/random.h"
#include "files/browser.h"
#include "game/game.h"
#include "headless/headless_platform.h"
#include "model/types.h"

namespace vk2 {
namespace {

constexpr int kSearchPictures = 200;
// The preview frame's side at the window's design size.
constexpr int kPreviewFrame = 152;

std::uint8_t Shifted(std::uint8_t value, int by) {
    return static_cast<std::uint8_t>(std::clamp(value + by, 0, 255));
}

std::string PhotoName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "photo%03d.jpg", index);
    return name;
}

// Every picture is the same photograph in a tint of its own, so the folder spans several elements.
const bench::BenchPictures& SearchPictures() {
    static const bench::BenchPictures pictures;
    static const bool made = [] {
        const bench::RgbPixels photo = bench::PhotoLike(4000, 3000, 777);
        bench::RgbPixels tinted = photo;
        for (int i = 0; i < kSearchPictures; ++i) {
            const int shift[3] = {(i * 37) % 160 - 80, (i * 53) % 160 - 80, (i * 71) % 160 - 80};
            for (std::size_t p = 0; p < photo.rgb.size(); ++p)
                tinted.rgb[p] = Shifted(photo.rgb[p], shift[p % 3]);
            bench::SaveJpeg(tinted, pictures.path(PhotoName(i)), {.quality = 90});
        }
        return true;
    }();
    (void)made;
    return pictures;
}

std::string CacheFile() {
    return SearchPictures().path("cache/samples.txt");
}

struct Browser {
    headless::HeadlessPlatform platform;
    SeededRandom random{0};
    Game game{platform, random};

    explicit Browser(bool withCache) {
        if (withCache) game.sampleCache.attach(CacheFile());
        game.phase = 0;
        game.form.Scouting.caption = "左 １";
        MoveToFolder(game, SearchPictures().path(""));
    }
    int search() {
        SelectElementFilter(game, kWater + 1);
        return game.form.TFiles.count();
    }
};

void ReportMatches(benchmark::State& state, int matches) {
    state.counters["files"] = kSearchPictures;
    state.counters["matches"] = matches;
}

void SearchFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(CacheFile());
        Browser browser(true);
        state.ResumeTiming();
        ReportMatches(state, browser.search());
    }
}

void SearchAgainInTheSameRun(benchmark::State& state) {
    Browser browser(true);
    browser.search();
    for (auto _ : state) ReportMatches(state, browser.search());
}

void SearchInTheNextRun(benchmark::State& state) {
    if (!std::filesystem::exists(CacheFile())) Browser(true).search();
    for (auto _ : state) {
        state.PauseTiming();
        Browser browser(false);
        state.ResumeTiming();
        browser.game.sampleCache.attach(CacheFile());
        ReportMatches(state, browser.search());
    }
}

void FileClick(benchmark::State& state) {
    Browser browser(false);
    // The first click pays once for what every later one finds ready (the decoders' set-up).
    ClickFile(browser.game, kSearchPictures - 1);
    int index = 0;
    for (auto _ : state) {
        ClickFile(browser.game, index);
        const DisplayPicture shown = browser.platform.loadDisplayPicture(browser.game.previewPicturePath,
                                                                         kPreviewFrame, kPreviewFrame);
        benchmark::DoNotOptimize(shown.image.width);
        index = (index + 1) % kSearchPictures;
    }
}

// The two halves of a click apart: the analysis of the candidate, and the picture for its frame.
void FileClickAnalysis(benchmark::State& state) {
    Browser browser(false);
    ClickFile(browser.game, kSearchPictures - 1);
    int index = 0;
    for (auto _ : state) {
        ClickFile(browser.game, index);
        index = (index + 1) % kSearchPictures;
    }
}

void FileClickPreviewPicture(benchmark::State& state) {
    headless::HeadlessPlatform platform;
    int index = 0;
    for (auto _ : state) {
        const DisplayPicture shown = platform.loadDisplayPicture(SearchPictures().path(PhotoName(index)),
                                                                 kPreviewFrame, kPreviewFrame);
        benchmark::DoNotOptimize(shown.image.width);
        index = (index + 1) % kSearchPictures;
    }
}

BENCHMARK(SearchFirst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchAgainInTheSameRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchInTheNextRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FileClick)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FileClickAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FileClickPreviewPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vk2
