#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "game/chart.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

constexpr Colour kGround = Rgb(100, 100, 100);
constexpr Colour kRed = Rgb(255, 0, 0);

class ChartTest : public ::testing::Test {
  protected:
    // Points: HP (75, 54), speed (101, 56), defense (86, 78), MP (75, 85), spirit (56, 82), attack (56, 60).
    ChartTest() { SetAbilities(8000, 40, 100, 60, 60, 60, kRed); }

    void SetAbilities(int hp, int mp, int attack, int defense, int speed, int spirit, Colour colour) {
        FighterTable& f = game.f;
        f.maxHp[kPreviewSlot] = hp;
        f.maxMp[kPreviewSlot] = static_cast<std::int16_t>(mp);
        f.attack[kPreviewSlot] = static_cast<std::int16_t>(attack);
        f.defense[kPreviewSlot] = static_cast<std::int16_t>(defense);
        f.speed[kPreviewSlot] = static_cast<std::int16_t>(speed);
        f.spirit[kPreviewSlot] = static_cast<std::int16_t>(spirit);
        game.form.ViewFrame[kPreviewSlot].borderColour = colour;
    }

    int CountOf(const RgbImage& image, Colour c) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += image.pixel(x, y) == c;
        return n;
    }

    test::TestGame t;
    Game& game = t.game;
};

TEST_F(ChartTest, FillsThePolygonInTheElementColourOverTheBackground) {
    for (const Colour colour : {kRed, kBlack}) { // a 魔 fighter's chart is black
        game.form.ViewFrame[kPreviewSlot].borderColour = colour;
        const RgbImage chart = DrawChart(game);
        ASSERT_EQ(chart.width, kChartWidth);
        ASSERT_EQ(chart.height, kChartHeight);
        for (const auto& [x, y] : {std::pair{74, 70}, {75, 54}, {101, 56}, {56, 82}, {70, 65}, {80, 75}})
            EXPECT_EQ(chart.pixel(x, y), colour) << x << "," << y;
        EXPECT_EQ(chart.pixel(0, 0), kGround);
        EXPECT_EQ(chart.pixel(140, 5), kGround);
        // The background's hexagon shows outside the polygon: its top corner and the vertical diagonal.
        EXPECT_EQ(chart.pixel(75, 15), kWhite);
        EXPECT_EQ(chart.pixel(75, 110), kWhite);
    }
}

TEST_F(ChartTest, AFillStartingOutsideThePolygonCoversTheBackgroundAroundIt) {
    SetAbilities(3800, 0, 0, 0, 0, 0, kRed); // every point on the centre
    const RgbImage chart = DrawChart(game);
    EXPECT_EQ(CountOf(chart, kRed), kChartWidth * kChartHeight);
}

TEST_F(ChartTest, LowHpFoldsThePolygonBelowTheCentre) {
    // The HP point (75, 86) drops below MP; nothing closes the polygon above the centre any more,
    // so the fill from the centre runs out over the whole background.
    SetAbilities(0, 40, 100, 60, 60, 60, kRed);
    const RgbImage chart = DrawChart(game);
    EXPECT_EQ(chart.pixel(75, 86), kRed);
    EXPECT_EQ(chart.pixel(74, 70), kRed);
    EXPECT_EQ(chart.pixel(0, 0), kRed);
}

TEST_F(ChartTest, PointsFarOutsideTheBoxAreClipped) {
    SetAbilities(2'000'000'000, 32767, 32767, 32767, -32768, 32767, kRed);
    const RgbImage chart = DrawChart(game);
    EXPECT_EQ(chart.width, kChartWidth);
    EXPECT_GT(CountOf(chart, kRed), 0);
}

// Charts are kept once drawn: a chart asked for again, after others, is the one drawn first, and a
// change of the colour or of one ability alone draws another.
TEST_F(ChartTest, AChartAskedForAgainIsTheSameAndAnyChangeRedrawsIt) {
    const RgbImage first = DrawChart(game);
    SetAbilities(8000, 40, 100, 60, 60, 60, kBlack);
    const RgbImage black = DrawChart(game);
    SetAbilities(8000, 40, 100, 60, 80, 60, kRed);
    const RgbImage faster = DrawChart(game);
    SetAbilities(8000, 40, 100, 60, 60, 60, kRed);
    EXPECT_EQ(DrawChart(game).rgb, first.rgb);
    EXPECT_NE(black.rgb, first.rgb);
    EXPECT_NE(faster.rgb, first.rgb);
    EXPECT_EQ(CountOf(black, kBlack), CountOf(first, kRed));
}

TEST(BoundaryFill, StopsAtTheBoundaryColourOnly) {
    // A ring of boundary colour around (3, 3); a ground-coloured mark inside does not stop the fill.
    RgbImage image(7, 7, kGround);
    for (int i = 1; i <= 5; ++i)
        for (const auto& [x, y] : {std::pair{i, 1}, {i, 5}, {1, i}, {5, i}}) image.setPixel(x, y, kBlack);
    image.setPixel(2, 2, kWhite);
    RgbImage filled = image;
    BoundaryFill(filled, 3, 3, kRed, kBlack);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(filled.pixel(x, y), inside ? kRed : image.pixel(x, y)) << x << "," << y;
        }

    // Starting on the boundary or outside the image paints nothing.
    for (const auto& [x, y] : {std::pair{1, 1}, {-1, 3}, {3, 7}, {7, 0}}) {
        RgbImage copy = image;
        BoundaryFill(copy, x, y, kRed, kBlack);
        EXPECT_EQ(copy.rgb, image.rgb) << x << "," << y;
    }
}

// The fill by its definition: every pixel 4-connected to the start through pixels not of the
// boundary colour, found one pixel at a time.
RgbImage FloodFilled(RgbImage image, int x, int y, Colour fill, Colour boundary) {
    std::vector<bool> reached(static_cast<std::size_t>(image.width * image.height));
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        if (!image.contains(px, py) || image.pixel(px, py) == boundary) continue;
        const std::size_t i = static_cast<std::size_t>(py * image.width + px);
        if (reached[i]) continue;
        reached[i] = true;
        todo.insert(todo.end(), {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}});
    }
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px)
            if (reached[static_cast<std::size_t>(py * image.width + px)]) image.setPixel(px, py, fill);
    return image;
}

TEST(BoundaryFill, PaintsWhatAPixelByPixelFloodReaches) {
    // Random walls of varied density over images of varied shapes, filled in a colour of their own,
    // in the boundary colour (as the chart is), and in a colour some pixels already have.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 40);
        const unsigned density = random() % 70;
        RgbImage image(width, height, kGround);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned roll = random() % 100;
                if (roll < density)
                    image.setPixel(x, y, kBlack);
                else if (roll < density + 10)
                    image.setPixel(x, y, kRed);
            }
        const int x = static_cast<int>(random() % static_cast<unsigned>(width + 2)) - 1;
        const int y = static_cast<int>(random() % static_cast<unsigned>(height + 2)) - 1;
        for (const Colour fill : {kWhite, kBlack, kRed}) {
            RgbImage filled = image;
            BoundaryFill(filled, x, y, fill, kBlack);
            EXPECT_EQ(filled.rgb, FloodFilled(image, x, y, fill, kBlack).rgb)
                << "round " << round << " from " << x << "," << y << " in " << fill;
        }
    }
}

} // namespace
} // namespace vk2
