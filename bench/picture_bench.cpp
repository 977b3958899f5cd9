// How fast pictures become fighters. The analysis reads sixteen pixels, so its decoders skip
// what those pixels do not need; a full decode of the same file through libjpeg or libpng
// (what djpeg does) is measured beside it. The pictures are photograph-like 4000 x 3000 JPEGs
// (baseline and progressive) and PNG, and a small BMP like a hand-drawn fighter.
//
//   vk2_bench [--keep-pictures=DIR] [benchmark options]
// writes the pictures into DIR and leaves them there, for timing the command-line tool on them.
#include <benchmark/benchmark.h>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <string_view>
#include <vector>

#include "bench_pictures.h"
#include "core/random.h"
#include "game/analysis.h"
#include "game/game.h"
#include "headless/headless_platform.h"
#include "picture/picture_loader.h"

namespace vk2 {
namespace {

// Empty means a temporary folder. main sets this before the first call to Pictures, and only that
// first call reads it.
std::filesystem::path gKeepPictures;

// The function-local statics make the folder and its files only once, on the first call.
const bench::BenchPictures& Pictures() {
    static const bench::BenchPictures pictures(gKeepPictures);
    // Statics inside a function are initialised in the order they are declared, so the folder
    // already exists when these files are written.
    static const bool made = [] {
        // Writing one photograph in three formats makes the JPEG, progressive JPEG and PNG timings
        // decode the same scene.
        const bench::RgbPixels photo = bench::PhotoLike(4000, 3000, 12345);
        bench::SaveJpeg(photo, pictures.path("photo.jpg"), {.quality = 90});
        bench::SaveJpeg(photo, pictures.path("photo-progressive.jpg"), {.quality = 90, .progressive = true});
        bench::SavePngFile(photo, pictures.path("photo.png"));
        pictures.save(bench::VariedImage(64, 64), "small.bmp", "BMP");
        pictures.save(bench::VariedImage(1, 1), "tiny.png", "PNG");
        return true;
    }();
    (void)made;
    return pictures;
}

void AnalysePictureFile(benchmark::State& state, const char* name) {
    // The game is built once, outside the timed loop, so each iteration times only the analysis of
    // the same file into the preview slot.
    headless::HeadlessPlatform platform;
    SeededRandom random(0);
    Game game(platform, random);
    game.previewPicturePath = Pictures().path(name);
    for (auto _ : state) {
        const AnalysisOutcome outcome = AnalysePicture(game);
        // Any outcome other than Analysed ends the benchmark with its reason, rather than timing a
        // failure.
        if (outcome.kind != AnalysisOutcome::Kind::Analysed) {
            state.SkipWithError(outcome.reason.c_str());
            break;
        }
        benchmark::DoNotOptimize(game.f.digitCode[kPreviewSlot].data());
    }
    state.SetItemsProcessed(state.iterations());
}

void LoadSamples(benchmark::State& state, const char* name) {
    const std::string path = Pictures().path(name);
    for (auto _ : state) {
        const LoadedPicture picture = LoadPicture(path);
        if (picture.status != LoadedPicture::Status::Ok) {
            state.SkipWithError(picture.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(picture.samples.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void LoadForDisplay(benchmark::State& state, const char* name) {
    const std::string path = Pictures().path(name);
    for (auto _ : state) {
        // 320 x 240 is the size the display loader is asked to produce.
        const DisplayPicture picture = LoadDisplayPicture(path, 320, 240);
        if (picture.status != DisplayPicture::Status::Ok) {
            state.SkipWithError(picture.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(picture.image.rgb.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Every row through libjpeg with its defaults into one row buffer, as djpeg does.
void FullJpegDecode(benchmark::State& state, const char* name) {
    const std::string path = Pictures().path(name);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr errors{};
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, file);
        // jpeg_read_header must run first, and output_width and output_components are only known
        // after jpeg_start_decompress. For that reason the row buffer is sized after both calls.
        jpeg_read_header(&cinfo, TRUE);
        jpeg_start_decompress(&cinfo);
        // A single row buffer is reused for every scanline, so memory stays at one row whatever
        // the picture's height.
        std::vector<JSAMPLE> row(static_cast<std::size_t>(cinfo.output_width) * cinfo.output_components);
        JSAMPLE* rows[] = {row.data()};
        while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, rows, 1);
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Every row through libpng as 8-bit RGB into one row buffer.
void FullPngDecode(benchmark::State& state, const char* name) {
    const std::string path = Pictures().path(name);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_read_info(png, info);
        // Together with the next two calls, this makes every PNG decode to 8-bit samples, widening
        // palettes and grey to colour and scaling 16-bit samples down.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        // png_read_update_info must follow the transforms; otherwise png_get_rowbytes would report
        // the row size before they apply.
        png_read_update_info(png, info);
        std::vector<png_byte> row(png_get_rowbytes(png, info));
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y)
            png_read_row(png, row.data(), nullptr);
        png_read_end(png, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Each analysis benchmark is paired with a full decode of the same file. The 64 x 64 BMP is
// reported in microseconds.
BENCHMARK_CAPTURE(AnalysePictureFile, jpeg_4000x3000, "photo.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSamples, jpeg_4000x3000, "photo.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullJpegDecode, jpeg_4000x3000, "photo.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalysePictureFile, jpeg_progressive_4000x3000, "photo-progressive.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullJpegDecode, jpeg_progressive_4000x3000, "photo-progressive.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalysePictureFile, png_4000x3000, "photo.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPngDecode, png_4000x3000, "photo.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalysePictureFile, bmp_64x64, "small.bmp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadForDisplay, jpeg_4000x3000_to_320x240, "photo.jpg")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vk2

int main(int argc, char** argv) {
    constexpr std::string_view kKeep = "--keep-pictures=";
    std::vector<char*> rest;
    // The loop starts at 0 so that the program name stays first in rest, as benchmark::Initialize
    // expects. If the option is given more than once, the last one wins.
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kKeep))
            vk2::gKeepPictures = std::string(arg.substr(kKeep.size()));
        else
            rest.push_back(argv[i]);
    }
    // benchmark::Initialize removes the arguments it recognises and lowers count to match.
    // Anything left over, besides the program name, is an unrecognised option, and the program
    // then exits with 1.
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    // Making the pictures here keeps the writing of them out of every timing, and it fills a kept
    // folder even when the filter selects no benchmark.
    vk2::Pictures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
