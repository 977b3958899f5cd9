#include "fitting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/random.h"
#include "game/analysis.h"
#include "game/elements.h"
#include "game/game.h"
#include "headless/headless_platform.h"
#include "image_file.h"
#include "model/digit_code.h"

namespace vk2::pictures {
namespace {

namespace fs = std::filesystem;

// How far a sample may grow or shrink, as a fraction of its nominal width. The level follows
// mostly from 5 x height + 2 x width, through a chain of multiplications by 7.5, so its first
// digits sweep through every value about once while the size changes by a fifth.
constexpr double kSizeSpan = 0.25;
// Small changes of the height around the proportional one: the level's finer steps.
constexpr int kHeightJitter[] = {0, 1, -1, 2, -2, 3, -3};
// How close, in the first two digits of the code, an estimate must come to the wanted level for
// the size to be worth drawing: the sums shift a little from one size to the next.
constexpr int kEstimateSlack = 2;

// The soft texture laid over every picture: strength and feature size (of the shorter side).
constexpr double kGrainStrength = 0.035;
constexpr double kGrainScale = 0.08;

// Sizes that keep the sample's shape, nearest to the nominal one first.
std::vector<QSize> SizesAround(QSize start) {
    std::vector<QSize> sizes;
    const int span = static_cast<int>(start.width() * kSizeSpan);
    for (int step = 0; step <= 2 * span; ++step) {
        const int width = start.width() + (step % 2 == 1 ? (step + 1) / 2 : -(step / 2));
        const auto height =
            static_cast<int>(std::lround(static_cast<double>(start.height()) * width / start.width()));
        for (const int jitter : kHeightJitter) sizes.emplace_back(width, height + jitter);
    }
    return sizes;
}

// Whether the code, with its first two digits moved by up to the slack, can give the level.
bool NearLevel(const std::string& code, int level) {
    const int first = DigitAt(code, 1, 2);
    for (int delta = -kEstimateSlack; delta <= kEstimateSlack; ++delta) {
        const int moved = (first + delta + 100) % 100;
        const std::string candidate =
            std::to_string(moved / 10) + std::to_string(moved % 10) + code.substr(2);
        if (LevelFromCode(candidate) == level) return true;
    }
    return false;
}

struct Reading {
    bool read = false;
    int element = 0;
    int level = 0;
    ColourSums sums;
    std::string error;
};

RgbImage ToRgbImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 3;
    out.rgb.resize(rowBytes * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgb.data() + static_cast<std::size_t>(y) * rowBytes, rgb.constScanLine(y), rowBytes);
    return out;
}

// What the analysis will make of the drawn pixels; a lossless file gives the same, a JPEG may not.
Reading Predict(const QImage& image) {
    const ColourSums sums = SampleSums(SampleImage(ToRgbImage(image)));
    const std::string code = MakeDigitCode(sums.red, sums.green, sums.blue, image.width(), image.height());
    return {true, ElementFromSums(sums.red, sums.green, sums.blue), LevelFromCode(code), sums, {}};
}

// What the game makes of the file, through the loader and the analysis the entry panel uses.
Reading ReadAsTheGameDoes(const fs::path& path) {
    headless::HeadlessPlatform platform;
    SeededRandom random(0); // the analysis draws nothing; the game still needs a source
    Game game(platform, random);
    game.previewPicturePath = path.string();
    const AnalysisOutcome outcome = AnalysePicture(game, AnalysisMode::Search);
    Reading reading;
    if (outcome.kind != AnalysisOutcome::Kind::Analysed) {
        reading.error = outcome.reason;
        return reading;
    }
    const FighterTable& f = game.f;
    return {true,
            f.element[kPreviewSlot],
            f.level[kPreviewSlot],
            {f.redSum[kPreviewSlot], f.greenSum[kPreviewSlot], f.blueSum[kPreviewSlot]},
            {}};
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string WrongElementText(const Sample& sample, QSize size, const Reading& reading) {
    return std::string(sample.name) + ": at " + SizeText(size) + " the sums " +
           std::to_string(reading.sums.red) + " " + std::to_string(reading.sums.green) + " " +
           std::to_string(reading.sums.blue) + " give " + ElementName(reading.element) + ", not " +
           ElementName(sample.element);
}

FitResult Failure(std::string error) {
    FitResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

QImage Render(const Sample& sample, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    Rng rng(sample.seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sample.paint(p, QSizeF(size), sample.palette, rng);
    p.resetTransform();
    p.setOpacity(1);
    AddVignette(p, QSizeF(size), sample.palette.vignette);
    p.end();
    AddGrain(image, kGrainStrength, kGrainScale, sample.seed);
    return image;
}

FitResult WriteFittedSample(const Sample& sample, const fs::path& folder) {
    const fs::path path = folder / (std::string(sample.name) + "." + sample.extension);
    const QSize start(sample.width, sample.height);
    const Reading first = Predict(Render(sample, start));
    if (first.element != sample.element) return Failure(WrongElementText(sample, start, first));
    int rendered = 0;
    for (const QSize size : SizesAround(start)) {
        // The sums of the nominal size stand in for this size's until the estimate is close.
        const ColourSums& s = first.sums;
        if (!NearLevel(MakeDigitCode(s.red, s.green, s.blue, size.width(), size.height()), sample.level))
            continue;
        const QImage image = Render(sample, size);
        ++rendered;
        const Reading predicted = Predict(image);
        if (predicted.element != sample.element || predicted.level != sample.level) continue;
        if (const std::string problem = SaveImage(image, path); !problem.empty()) return Failure(problem);
        const Reading read = ReadAsTheGameDoes(path);
        if (!read.read) return Failure(path.string() + ": " + read.error);
        if (read.element == sample.element && read.level == sample.level)
            return {true, size, read.element, read.level, rendered, {}};
    }
    std::error_code ignored;
    fs::remove(path, ignored);
    return Failure(std::string(sample.name) + ": no size of its shape within " +
                   std::to_string(static_cast<int>(kSizeSpan * 100)) + "% of " + SizeText(start) +
                   " gives level " + std::to_string(sample.level) + " (" + std::to_string(rendered) +
                   " sizes drawn)");
}

} // namespace vk2::pictures
