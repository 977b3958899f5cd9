#include "game/chart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "game/game.h"

namespace vk2 {
namespace {

inline constexpr Colour kChartGround = Rgb(100, 100, 100);
inline constexpr Colour kChartGrid = kWhite;

inline constexpr int kCentreX = 75;
inline constexpr int kCentreY = 71;
// The fill starts just off the centre, where the background's diagonals cross.
inline constexpr int kFillX = 74;
inline constexpr int kFillY = 70;

struct Point {
    std::int64_t x;
    std::int64_t y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The hexagon's corners, clockwise from the top: HP, speed, defense, MP, spirit, attack.
// x, y
constexpr auto kHexagon = std::to_array<Point>({
    {75, 15},
    {123, 43},
    {123, 99},
    {75, 127},
    {27, 99},
    {27, 43},
});

// A label glyph: '#' marks a lit pixel.
using Glyph = std::array<std::string_view, 7>;

// clang-format off
constexpr Glyph kGlyphH{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
constexpr Glyph kGlyphP{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
constexpr Glyph kGlyphM{"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
constexpr Glyph kGlyphSpeed{"#...#..", ".#.####", "...#.#.", "##.###.", ".#.###.", ".#.#.#.", "#.#####"};
constexpr Glyph kGlyphDefense{"...#...", "#######", "#.....#", ".#####.", "....#..", ".#..#..", "...##.."};
constexpr Glyph kGlyphSpirit{"#.#..#.", ".#.####", "###..#.", ".#.####", "##..#.#", "#.#.###", ".#..#.#"};
constexpr Glyph kGlyphAttack{"....#..", "###.###", ".#.#..#", ".#..#.#", ".#...#.", "###.#.#", "...#..#"};
// clang-format on

struct ChartLabel {
    int left;
    int top;
    std::array<const Glyph*, 2> glyphs; // the second is null for a one-character label
};

// left, top, glyphs
constexpr auto kLabels = std::to_array<ChartLabel>({
    {70, 5, {&kGlyphH, &kGlyphP}},         // HP, above the top corner
    {127, 36, {&kGlyphSpeed, nullptr}},    // 速
    {127, 100, {&kGlyphDefense, nullptr}}, // 守
    {70, 131, {&kGlyphM, &kGlyphP}},       // MP, below the bottom corner
    {16, 100, {&kGlyphSpirit, nullptr}},   // 精
    {16, 36, {&kGlyphAttack, nullptr}},    // 攻
});

void PutPixel(RgbImage& image, std::int64_t x, std::int64_t y, Colour c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.setPixel(static_cast<int>(x), static_cast<int>(y), c);
}

// Bresenham's line, stepping along the major axis and computing the minor coordinate in closed
// form, so that only the steps inside the image are visited however far the ends lie outside.
void DrawLine(RgbImage& image, Point from, Point to, Colour c) {
    const bool steep = Abs(to.y - from.y) > Abs(to.x - from.x);
    const std::int64_t major0 = steep ? from.y : from.x;
    const std::int64_t minor0 = steep ? from.x : from.y;
    const std::int64_t majorDelta = (steep ? to.y : to.x) - major0;
    const std::int64_t minorDelta = (steep ? to.x : to.y) - minor0;
    const std::int64_t majorStep = majorDelta < 0 ? -1 : 1;
    const std::int64_t minorStep = minorDelta < 0 ? -1 : 1;
    const std::int64_t n = Abs(majorDelta);
    const std::int64_t limit = steep ? image.height : image.width;

    // Steps whose major coordinate lies in 0 .. limit - 1.
    std::int64_t first = majorStep > 0 ? -major0 : major0 - (limit - 1);
    std::int64_t last = majorStep > 0 ? limit - 1 - major0 : major0;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t major = major0 + majorStep * i;
        const std::int64_t minor =
            n == 0 ? minor0 : minor0 + minorStep * ((2 * i * Abs(minorDelta) + n) / (2 * n));
        if (steep) {
            PutPixel(image, minor, major, c);
        } else {
            PutPixel(image, major, minor, c);
        }
    }
}

void DrawGlyph(RgbImage& image, int left, int top, const Glyph& glyph, Colour c) {
    for (std::size_t row = 0; row < glyph.size(); ++row)
        for (std::size_t col = 0; col < glyph[row].size(); ++col)
            if (glyph[row][col] == '#')
                PutPixel(image, left + static_cast<int>(col), top + static_cast<int>(row), c);
}

void DrawLabel(RgbImage& image, const ChartLabel& label) {
    int left = label.left;
    for (const Glyph* glyph : label.glyphs) {
        if (glyph == nullptr) continue;
        DrawGlyph(image, left, label.top, *glyph, kChartGrid);
        left += static_cast<int>(glyph->front().size()) + 1;
    }
}

RgbImage DrawChartBackground() {
    RgbImage image(kChartWidth, kChartHeight, kChartGround);
    for (std::size_t i = 0; i < kHexagon.size(); ++i) {
        DrawLine(image, kHexagon[i], kHexagon[(i + 1) % kHexagon.size()], kChartGrid);
        if (i < 3) DrawLine(image, kHexagon[i], kHexagon[i + 3], kChartGrid);
    }
    for (const ChartLabel& label : kLabels) DrawLabel(image, label);
    return image;
}

// The grid and its labels never change: drawn once, copied under every chart.
const RgbImage& ChartBackground() {
    static const RgbImage background = DrawChartBackground();
    return background;
}

Point ChartPoint(double x, double y) {
    return {RoundHalfEven(x), RoundHalfEven(y)};
}

// The six ability points, each on its corner's direction from the centre.
std::array<Point, 6> AbilityPoints(const FighterTable& f) {
    const SlotIndex s = kPreviewSlot;
    const double hp = f.maxHp[s];
    const double mp = f.maxMp[s];
    const double a = f.attack[s];
    const double d = f.defense[s];
    const double sp = f.speed[s];
    const double p = f.spirit[s];
    return {{
        ChartPoint(kCentreX, kCentreY - (hp - 3800) * 0.004),
        ChartPoint(kCentreX + sp * 0.433, kCentreY - sp * 0.25),
        ChartPoint(kCentreX + d * 0.19, kCentreY + d * 0.11),
        ChartPoint(kCentreX, kCentreY + mp * 0.35),
        ChartPoint(kCentreX - p * 0.312, kCentreY + p * 0.18),
        ChartPoint(kCentreX - a * 0.19, kCentreY - a * 0.11),
    }};
}

// A chart is the background, the hexagon's colour and its six points, nothing else.
struct ChartShape {
    Colour colour;
    std::array<Point, 6> points;
    friend bool operator==(const ChartShape&, const ChartShape&) = default;
};

void DrawShape(RgbImage& image, const ChartShape& shape) {
    image = ChartBackground();
    const auto& points = shape.points;
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawLine(image, points[i], points[(i + 1) % points.size()], shape.colour);
    BoundaryFill(image, kFillX, kFillY, shape.colour, shape.colour);
}

// Draws over `image` and keeps its memory: the chart box is drawn anew at every change of candidate.
// The last few charts drawn are kept beside their shapes: stepping back and forth through a folder,
// or clicking a file again, shows a chart already drawn, and the fill is most of a drawing.
void DrawChartOver(RgbImage& image, const Game& game) {
    struct KeptChart {
        std::optional<ChartShape> shape;
        RgbImage image;
    };
    constexpr std::size_t kKept = 8;
    thread_local std::array<KeptChart, kKept> kept;
    thread_local std::size_t oldest = 0;
    const ChartShape shape{game.form.ViewFrame[kPreviewSlot].borderColour, AbilityPoints(game.f)};
    auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptChart& k) { return k.shape == shape; });
    if (found == kept.end()) {
        found = kept.begin() + static_cast<std::ptrdiff_t>(oldest);
        oldest = (oldest + 1) % kKept;
        found->shape.reset();
        DrawShape(found->image, shape);
        found->shape = shape;
    }
    image = found->image;
}

} // namespace

void BoundaryFill(RgbImage& image, int x, int y, Colour fill, Colour boundary) {
    if (!image.contains(x, y)) return;
    // A span fill over the bytes: each seed fills its whole row run, then seeds the runs above and
    // below it. A pixel painted in the boundary colour closes itself; another fill colour needs a
    // mark per pixel, for the colour alone cannot tell a painted pixel from one that was so before.
    const std::size_t width = static_cast<std::size_t>(image.width);
    const std::size_t height = static_cast<std::size_t>(image.height);
    std::uint8_t* const bytes = image.rgb.data();
    std::vector<std::uint8_t> painted(fill == boundary ? 0 : width * height);
    const std::uint8_t wallR = static_cast<std::uint8_t>(RedOf(boundary));
    const std::uint8_t wallG = static_cast<std::uint8_t>(GreenOf(boundary));
    const std::uint8_t wallB = static_cast<std::uint8_t>(BlueOf(boundary));
    // One test per pixel rather than one per byte: the fill's cost is this test.
    const auto open = [&](std::size_t i) {
        const std::uint8_t* p = bytes + i * 3;
        const bool wall = ((p[0] ^ wallR) | (p[1] ^ wallG) | (p[2] ^ wallB)) == 0;
        return !wall && (painted.empty() || !painted[i]);
    };
    const auto paint = [&](std::size_t i) {
        std::uint8_t* p = bytes + i * 3;
        p[0] = static_cast<std::uint8_t>(RedOf(fill));
        p[1] = static_cast<std::uint8_t>(GreenOf(fill));
        p[2] = static_cast<std::uint8_t>(BlueOf(fill));
        if (!painted.empty()) painted[i] = 1;
    };
    // Seeds are pixel indices.
    std::vector<std::size_t> seeds{static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)};
    while (!seeds.empty()) {
        const std::size_t seed = seeds.back();
        seeds.pop_back();
        if (!open(seed)) continue;
        const std::size_t row = seed / width * width;
        std::size_t left = seed;
        while (left > row && open(left - 1)) --left;
        std::size_t right = seed;
        while (right + 1 < row + width && open(right + 1)) ++right;
        for (std::size_t i = left; i <= right; ++i) paint(i);
        const auto seedRuns = [&](std::size_t next) {
            bool inRun = false;
            for (std::size_t i = next + (left - row); i <= next + (right - row); ++i) {
                const bool here = open(i);
                if (here && !inRun) seeds.push_back(i);
                inRun = here;
            }
        };
        if (row > 0) seedRuns(row - width);
        if (row + width < width * height) seedRuns(row + width);
    }
}

RgbImage DrawChart(const Game& game) {
    RgbImage image;
    DrawChartOver(image, game);
    return image;
}

// Without a candidate (none chosen yet, or one refused) the box shows the bare background: a shape
// there would be left over from another file.
void ShowChart(Game& game) {
    RgbImage& box = game.form.Chart.source.image;
    if (game.f.filePath[kPreviewSlot].empty()) {
        box = ChartBackground();
    } else {
        DrawChartOver(box, game);
    }
}

} // namespace vk2
