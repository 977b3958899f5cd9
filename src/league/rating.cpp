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
constexpr int kMaxSteps = 200;
constexpr double kTolerance = 1e-10; // on the logarithm of a strength
constexpr int kMaxHalvings = 40;

using Matrix = std::vector<std::vector<double>>;
using Vector = std::vector<double>;

// The probability that strength e^a beats strength e^b, computed without overflow.
double WinChance(double a, double b) {
    return 1 / (1 + std::exp(b - a));
}

// log(e^a + e^b) without overflow.
double LogSum(double a, double b) {
    const double high = std::max(a, b);
    return high + std::log1p(std::exp(-std::abs(a - b)));
}

// The log-likelihood of the log-strengths, with the prior's drawn games against strength 1.
double LogLikelihood(const ResultTable& results, const Vector& theta, double priorGames) {
    const std::size_t n = theta.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += priorGames * (theta[i] / 2 - LogSum(theta[i], 0));
        for (std::size_t j = i + 1; j < n; ++j) {
            if (results.games[i][j] <= 0) continue;
            sum += results.wins[i][j] * theta[i] + results.wins[j][i] * theta[j] -
                   results.games[i][j] * LogSum(theta[i], theta[j]);
        }
    }
    return sum;
}

// The slope of the log-likelihood: each entrant's score less its expected score.
Vector Gradient(const ResultTable& results, const Vector& theta, double priorGames) {
    const std::size_t n = theta.size();
    Vector g(n);
    for (std::size_t i = 0; i < n; ++i) {
        g[i] = priorGames * (0.5 - WinChance(theta[i], 0));
        for (std::size_t j = 0; j < n; ++j)
            if (j != i && results.games[i][j] > 0)
                g[i] += results.wins[i][j] - results.games[i][j] * WinChance(theta[i], theta[j]);
    }
    return g;
}

// The Fisher information of the log-strengths: the curvature of the likelihood. Without a prior
// the log-strengths are known only up to a common shift; adding 1/n to every entry pins their
// mean without touching any difference between them.
Matrix Information(const ResultTable& results, const Vector& theta, double priorGames) {
    const std::size_t n = theta.size();
    Matrix info(n, Vector(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (priorGames <= 0) std::fill(info[i].begin(), info[i].end(), 1.0 / static_cast<double>(n));
        const double toReference = WinChance(theta[i], 0);
        info[i][i] += priorGames * toReference * (1 - toReference);
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || results.games[i][j] <= 0) continue;
            const double pij = WinChance(theta[i], theta[j]);
            const double w = results.games[i][j] * pij * (1 - pij);
            info[i][i] += w;
            info[i][j] -= w;
        }
    }
    return info;
}

// The lower Cholesky factor in place; false when the matrix is not positive definite.
bool Factor(Matrix& a) {
    const std::size_t n = a.size();
    for (std::size_t j = 0; j < n; ++j) {
        double d = a[j][j];
        for (std::size_t k = 0; k < j; ++k) d -= a[j][k] * a[j][k];
        if (!(d > 0)) return false;
        a[j][j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (std::size_t k = 0; k < j; ++k) s -= a[i][k] * a[j][k];
            a[i][j] = s / a[j][j];
        }
    }
    return true;
}

// Solves (L Lᵀ) x = b with the factor L.
Vector Solve(const Matrix& l, Vector b) {
    const std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k) b[i] -= l[i][k] * b[k];
        b[i] /= l[i][i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k) b[i] -= l[k][i] * b[k];
        b[i] /= l[i][i];
    }
    return b;
}

void Centre(Vector& theta) {
    const double mean = std::accumulate(theta.begin(), theta.end(), 0.0) / static_cast<double>(theta.size());
    for (double& t : theta) t -= mean;
}

// Newton's method on the log-strengths, each step halved until the likelihood does not fall (it
// is concave, so this finds its maximum); a plain fit of an entrant that never scored runs off
// to minus infinity and stops at the step limit.
Vector FitLogStrengths(const ResultTable& results, double priorGames) {
    const std::size_t n = results.size();
    Vector theta(n);
    double likelihood = LogLikelihood(results, theta, priorGames);
    for (int step = 0; step < kMaxSteps; ++step) {
        Matrix info = Information(results, theta, priorGames);
        if (!Factor(info)) break;
        const Vector delta = Solve(info, Gradient(results, theta, priorGames));
        double size = 1;
        Vector next(n);
        double nextLikelihood = -std::numeric_limits<double>::infinity();
        for (int halving = 0; halving < kMaxHalvings; ++halving, size /= 2) {
            for (std::size_t i = 0; i < n; ++i) next[i] = theta[i] + size * delta[i];
            if (priorGames <= 0) Centre(next);
            nextLikelihood = LogLikelihood(results, next, priorGames);
            if (nextLikelihood >= likelihood) break;
        }
        if (!(nextLikelihood >= likelihood)) break;
        double change = 0;
        for (std::size_t i = 0; i < n; ++i) change = std::max(change, std::abs(next[i] - theta[i]));
        theta = std::move(next);
        likelihood = nextLikelihood;
        if (change < kTolerance) break;
    }
    return theta;
}

// The variance of each log-strength less the mean of all, from the inverse of the information
// (by its Cholesky factor): rating minus the mean rating is what the table shows.
Vector CentredVariances(Matrix a) {
    const std::size_t n = a.size();
    if (!Factor(a)) return Vector(n, std::numeric_limits<double>::infinity());
    // The inverse of the lower factor, column by column (column[j][i] is its entry (i, j)); the
    // covariance is its transpose times it.
    Matrix column(n, Vector(n));
    for (std::size_t j = 0; j < n; ++j) {
        Vector& x = column[j];
        x[j] = 1 / a[j][j];
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = 0;
            for (std::size_t k = j; k < i; ++k) s -= a[i][k] * x[k];
            x[i] = s / a[i][i];
        }
    }
    Vector factorRowSum(n);
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = j; i < n; ++i) factorRowSum[i] += column[j][i];
    // The covariance's diagonal, its row sums and its total.
    Vector diagonal(n), rowSum(n);
    double total = 0;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = j; i < n; ++i) {
            diagonal[j] += column[j][i] * column[j][i];
            rowSum[j] += column[j][i] * factorRowSum[i];
        }
        total += rowSum[j];
    }
    const double m = static_cast<double>(n);
    Vector variance(n);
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
    Vector theta = FitLogStrengths(results, priorGames);
    const Vector variance = CentredVariances(Information(results, theta, priorGames));
    Centre(theta);
    std::vector<Rating> ratings(n);
    for (std::size_t i = 0; i < n; ++i) {
        ratings[i].value = kMeanRating + kPointsPerLog * theta[i];
        ratings[i].halfWidth = kZ95 * kPointsPerLog * std::sqrt(variance[i]);
    }
    return ratings;
}

} // namespace vk2::league
