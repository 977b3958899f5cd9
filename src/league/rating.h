// Strength ratings from a table of results: a Bradley–Terry model, in which entrant i beats
// entrant j with probability p_i / (p_i + p_j), fitted by maximum likelihood and shown on an
// Elo-like scale (400 × log10 p, the mean at 1500).
#pragma once

#include <vector>

namespace vk2::league {

// What happened between every two entrants: wins[i][j] is what i scored against j (a win 1, a
// draw half to each side), games[i][j] how often they met (symmetric).
struct ResultTable {
    explicit ResultTable(std::size_t entrants)
        : wins(entrants, std::vector<double>(entrants)), games(entrants, std::vector<double>(entrants)) {}
    void addWin(std::size_t winner, std::size_t loser);
    void addDraw(std::size_t a, std::size_t b);
    std::size_t size() const { return wins.size(); }

    std::vector<std::vector<double>> wins;
    std::vector<std::vector<double>> games;
};

struct Rating {
    double value = 1500;
    double halfWidth = 0; // of the 95 % interval: value ± halfWidth
};

// Each entrant is also given `priorGames` games, drawn, against a reference of rating 1500 before
// centring: an entrant that won or lost every game then gets a finite rating, and an entrant with
// few games stays near the middle. With no prior the fit is the plain maximum likelihood, which
// needs every entrant to have both scored and conceded.
std::vector<Rating> FitRatings(const ResultTable& results, double priorGames = 1.0);

} // namespace vk2::league
