// The Bradley–Terry fit against results whose ratings are known in closed form.
#include <gtest/gtest.h>

#include <cmath>

#include "league/rating.h"

namespace vk2::league {
namespace {

struct Meeting {
    std::size_t a, b;
    int aWins, bWins, draws;
};

struct FitCase {
    const char* name;
    std::size_t entrants;
    std::vector<Meeting> meetings;
    std::vector<double> expected; // ratings, mean 1500
};

ResultTable TableOf(std::size_t entrants, const std::vector<Meeting>& meetings) {
    ResultTable table(entrants);
    for (const Meeting& m : meetings) {
        for (int i = 0; i < m.aWins; ++i) table.addWin(m.a, m.b);
        for (int i = 0; i < m.bWins; ++i) table.addWin(m.b, m.a);
        for (int i = 0; i < m.draws; ++i) table.addDraw(m.a, m.b);
    }
    return table;
}

double Points(double strengthRatio) {
    return 400 * std::log10(strengthRatio);
}

TEST(FitRatings, GivesTheStrengthsThatExplainTheResultsExactly) {
    // Strengths 4 : 2 : 1 with games whose scores equal their expectations (A beats B 2/3 of the
    // time, B beats C 2/3, A beats C 4/5): the maximum of the likelihood lies at those strengths.
    const double third = Points(2) - (Points(4) + Points(2)) / 3;
    const std::vector<FitCase> cases = {
        {"three of four", 2, {{0, 1, 3, 1, 0}}, {1500 + Points(3) / 2, 1500 - Points(3) / 2}},
        {"draws only", 3, {{0, 1, 0, 0, 4}, {1, 2, 0, 0, 2}}, {1500, 1500, 1500}},
        {"a draw is half to each side", 2, {{0, 1, 1, 1, 2}}, {1500, 1500}},
        {"two draws make one win and one loss",
         2,
         {{0, 1, 2, 0, 2}},
         {1500 + Points(3) / 2, 1500 - Points(3) / 2}},
        {"strengths four, two, one",
         3,
         {{0, 1, 4, 2, 0}, {1, 2, 4, 2, 0}, {0, 2, 4, 1, 0}},
         {1500 + Points(4) - Points(2) + third, 1500 + third, 1500 - Points(2) + third}},
    };
    for (const FitCase& c : cases) {
        const std::vector<Rating> ratings = FitRatings(TableOf(c.entrants, c.meetings), 0);
        ASSERT_EQ(ratings.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < ratings.size(); ++i)
            EXPECT_NEAR(ratings[i].value, c.expected[i], 1e-6) << c.name << ", entrant " << i;
    }
}

TEST(FitRatings, IntervalFollowsTheCurvatureOfTheLikelihood) {
    // Three wins in four: the log-odds have variance 1 / (4 · 3/4 · 1/4) = 4/3, and each of the
    // two ratings, half the difference from the mean, a quarter of that.
    const std::vector<Rating> four = FitRatings(TableOf(2, {{0, 1, 3, 1, 0}}), 0);
    const double expected = 1.959963984540054 * 400 / std::log(10.0) * std::sqrt(1.0 / 3.0);
    EXPECT_NEAR(four[0].halfWidth, expected, 1e-6);
    EXPECT_NEAR(four[1].halfWidth, expected, 1e-6);
    // Four times the games, half the width.
    const std::vector<Rating> sixteen = FitRatings(TableOf(2, {{0, 1, 12, 4, 0}}), 0);
    EXPECT_NEAR(sixteen[0].halfWidth, expected / 2, 1e-6);
}

TEST(FitRatings, PriorKeepsAPerfectRecordFinite) {
    const std::vector<Rating> ratings =
        FitRatings(TableOf(3, {{0, 1, 6, 0, 0}, {1, 2, 6, 0, 0}, {0, 2, 6, 0, 0}}));
    ASSERT_EQ(ratings.size(), 3u);
    for (const Rating& r : ratings) {
        EXPECT_TRUE(std::isfinite(r.value));
        EXPECT_TRUE(std::isfinite(r.halfWidth));
        EXPECT_GT(r.halfWidth, 0);
    }
    EXPECT_GT(ratings[0].value, ratings[1].value);
    EXPECT_GT(ratings[1].value, ratings[2].value);
    EXPECT_NEAR(ratings[0].value + ratings[2].value, 3000, 1e-6); // symmetric about the middle one
    EXPECT_NEAR(ratings[1].value, 1500, 1e-6);
}

TEST(FitRatings, EntrantWithoutGamesSitsAtTheMean) {
    const std::vector<Rating> ratings = FitRatings(TableOf(3, {{0, 1, 3, 1, 0}}));
    EXPECT_GT(ratings[0].value, ratings[1].value);
    EXPECT_NEAR(ratings[2].value, 1500, 1e-6); // the two who met are placed symmetrically about it
    EXPECT_GT(ratings[2].halfWidth, ratings[0].halfWidth);
}

} // namespace
} // namespace vk2::league
