#include "league/rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vk2::league {
namespace {

// 400 / ln 10: from the natural logarithm of a strength to rating points.
const double kPointsPerLog = 400.0 / std::log(10.0);
constexpr double kMeanRating = 1500;
constexpr double kZ95 = 1.959963984540054;
constexpr int kMaxIterations = 100000;
constexpr double kTolerance = 1e-11; // on the logarithm of a strength

using Matrix = std::vector<std::vector<double>>;

// Hunter's minorisation–maximisation steps: each strength moves to its score divided by its
// expected number of games' weight, and the likelihood never falls. The strengths are kept at a
// geometric mean of 1 when nothing anchors them.
std::vector<double> FitStrengths(const ResultTable& results, double priorGames) {
    const std::size_t n = results.size();
    std::vector<double> p(n, 1.0);
    std::vector<double> score(n);
    for (std::size_t i = 0; i < n; ++i)
        score[i] = std::accumulate(results.wins[i].begin(), results.wins[i].end(), priorGames / 2);
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        std::vector<double> next(n);
        for (std::size_t i = 0; i < n; ++i) {
            double weight = priorGames / (p[i] + 1.0);
            for (std::size_t j = 0; j < n; ++j)
                if (results.games[i][j] > 0) weight += results.games[i][j] / (p[i] + p[j]);
            next[i] = weight > 0 ? score[i] / weight : 1.0;
            if (next[i] <= 0) next[i] = 1e-300; // never scored: the plain fit has no finite rating
        }
        if (priorGames <= 0) {
            double logMean = 0;
            for (const double v : next) logMean += std::log(v);
            const double scale = std::exp(-logMean / static_cast<double>(n));
            for (double& v : next) v *= scale;
        }
        double change = 0;
        for (std::size_t i = 0; i < n; ++i) change = std::max(change, std::abs(std::log(next[i] / p[i])));
        p = std::move(next);
        if (change < kTolerance) break;
    }
    return p;
}

// The Fisher information of the log-strengths: the curvature of the likelihood at the fit.
Matrix Information(const ResultTable& results, const std::vector<double>& p, double priorGames) {
    const std::size_t n = p.size();
    Matrix info(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const double toReference = p[i] / (p[i] + 1.0);
        info[i][i] = priorGames * toReference * (1 - toReference);
        // Without a prior the log-strengths are known only up to a common shift; adding 1/n to
        // every entry pins their mean without touching the centred variances.
        if (priorGames <= 0)
            for (std::size_t j = 0; j < n; ++j) info[i][j] += 1.0 / static_cast<double>(n);
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || results.games[i][j] <= 0) continue;
            const double pij = p[i] / (p[i] + p[j]);
            const double w = results.games[i][j] * pij * (1 - pij);
            info[i][i] += w;
            info[i][j] -= w;
        }
    }
    return info;
}

// The variance of each log-strength less the mean of all, from the inverse of the information
// (by its Cholesky factor): rating minus the mean rating is what the table shows.
std::vector<double> CentredVariances(Matrix a) {
    const std::size_t n = a.size();
    for (std::size_t j = 0; j < n; ++j) {
        double d = a[j][j];
        for (std::size_t k = 0; k < j; ++k) d -= a[j][k] * a[j][k];
        if (d <= 0) return std::vector<double>(n, std::numeric_limits<double>::infinity());
        a[j][j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (std::size_t k = 0; k < j; ++k) s -= a[i][k] * a[j][k];
            a[i][j] = s / a[j][j];
        }
    }
    // The inverse of the lower factor, column by column (column[j][i] is its entry (i, j)); the
    // covariance is its transpose times it.
    Matrix column(n, std::vector<double>(n));
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<double>& x = column[j];
        x[j] = 1 / a[j][j];
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = 0;
            for (std::size_t k = j; k < i; ++k) s -= a[i][k] * x[k];
            x[i] = s / a[i][i];
        }
    }
    std::vector<double> factorRowSum(n);
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = j; i < n; ++i) factorRowSum[i] += column[j][i];
    // The covariance's diagonal, its row sums and its total.
    std::vector<double> diagonal(n), rowSum(n);
    double total = 0;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = j; i < n; ++i) {
            diagonal[j] += column[j][i] * column[j][i];
            rowSum[j] += column[j][i] * factorRowSum[i];
        }
        total += rowSum[j];
    }
    const double m = static_cast<double>(n);
    std::vector<double> variance(n);
    for (std::size_t i = 0; i < n; ++i)
        variance[i] = std::max(0.0, diagonal[i] - 2 * rowSum[i] / m + total / (m * m));
    return variance;
}

} // namespace

void ResultTable::addWin(std::size_t winner, std::size_t loser) {
    wins[winner][loser] += 1;
    games[winner][loser] += 1;
    games[loser][winner] += 1;
}

void ResultTable::addDraw(std::size_t a, std::size_t b) {
    wins[a][b] += 0.5;
    wins[b][a] += 0.5;
    games[a][b] += 1;
    games[b][a] += 1;
}

std::vector<Rating> FitRatings(const ResultTable& results, double priorGames) {
    const std::size_t n = results.size();
    if (n == 0) return {};
    const std::vector<double> p = FitStrengths(results, priorGames);
    std::vector<double> logs(n);
    for (std::size_t i = 0; i < n; ++i) logs[i] = std::log(p[i]);
    const double meanLog = std::accumulate(logs.begin(), logs.end(), 0.0) / static_cast<double>(n);
    const std::vector<double> variance = CentredVariances(Information(results, p, priorGames));
    std::vector<Rating> ratings(n);
    for (std::size_t i = 0; i < n; ++i) {
        ratings[i].value = kMeanRating + kPointsPerLog * (logs[i] - meanLog);
        ratings[i].halfWidth = kZ95 * kPointsPerLog * std::sqrt(variance[i]);
    }
    return ratings;
}

} // namespace vk2::league
