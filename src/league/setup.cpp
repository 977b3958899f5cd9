/*
 * Prepares a league from a request and saves its results. The request's folders are listed and
 * made into a roster through the sample cache, and the cache is saved. Only then are the league
 * and its result cache built.
 */
#include "league/setup.h"

#include "core/sample_cache.h"
#include "files/browser.h"

namespace vk2::league {

PreparedLeague PrepareLeague(const LeagueRequest& request, const RosterProgress& progress) {
    PreparedLeague prepared;
    SampleCache sums;
    sums.attach(SampleCachePath());
    bool stopped = false;
    // Wraps the caller's progress so PrepareLeague learns whether it asked to stop; with no
    // progress given, `stopped` stays false and every file is made.
    const RosterProgress watch = [&](std::size_t done, std::size_t total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    prepared.roster = std::make_shared<Roster>(
        MakeRoster(ListLeagueFiles(request.folders, request.recursive), sums, watch));
    // What was learned of the pictures serves the next search and league whether or not this one goes on.
    sums.save();
    // A stopped making returns the roster alone, leaving `league` and `results` null.
    if (stopped) return prepared;
    prepared.league = std::make_unique<League>(prepared.roster, request.options);
    prepared.results =
        std::make_unique<ResultCache>(ResultCachePath(request.folders, request.recursive, request.options));
    // Earlier results are taken only when no records are kept; a recording league plays from
    // scratch.
    if (request.recordFolder.empty())
        prepared.league->reuse(*prepared.results);
    else
        prepared.league->keepRecords(request.recordFolder);
    return prepared;
}

std::string KeepResults(const League& league, ResultCache& results) {
    // The league writes its completed pairings into the cache first, so that save writes them;
    // save's string is passed back unchanged.
    league.keep(results);
    return results.save();
}

} // namespace vk2::league
