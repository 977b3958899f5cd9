// A league from its folders, as the command line and the window start one: the fighters made
// through the search's sample cache, the league drawn from them, and the results of earlier
// leagues of the same folders taken from the cache folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/result_cache.h"
#include "league/roster.h"

namespace vk2::league {

struct LeagueRequest {
    std::vector<std::string> folders;
    bool recursive = false;
    LeagueOptions options;
    // Where every battle's record is kept; empty for none. A league that keeps records plays every
    // pairing, taking none from the results of earlier leagues, so that each has its records.
    std::string recordFolder;
};

struct PreparedLeague {
    std::shared_ptr<Roster> roster; // always set; the league only when `progress` did not stop it
    std::unique_ptr<League> league;
    std::unique_ptr<ResultCache> results;
};

PreparedLeague PrepareLeague(const LeagueRequest& request, const RosterProgress& progress = {});

// Puts the completed pairings into the results file; an empty string on success, otherwise the reason.
std::string KeepResults(const League& league, ResultCache& results);

} // namespace vk2::league
