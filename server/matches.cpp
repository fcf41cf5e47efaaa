/*
 * Stores the games that players finish and draws four opponents from them by chance. DrawOpponents
 * fills the seats in three passes through FillUp: one game of each other player, then one of each
 * house pilot, then the spare games of both. A pass takes no more than the seats still free, so a
 * later one matters only when the earlier ones fell short. The draws share and advance one
 * generator, so calls must not overlap.
 */
#include "server/matches.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "server/database.h"

namespace zephrane::server {
namespace {

// Returns one game of each player, drawn by chance, and adds their other games to `spare`.
std::vector<Recording> OneOfEachPlayer(std::vector<Recording> games, std::vector<Recording>& spare,
                                       std::mt19937& chance) {
  // Shuffled first, so that the game met first for a player is a random one of theirs.
  std::ranges::shuffle(games, chance);
  std::vector<Recording> drawn;
  std::set<std::string> seen;
  for (Recording& game : games) {
    // The set copies the id, so it is unharmed when the game is moved on the next line.
    const bool isFirst = seen.insert(game.player.id).second;
    (isFirst ? drawn : spare).push_back(std::move(game));
  }
  return drawn;
}

}  // namespace

Matches::Matches(Database& database, std::vector<Recording> housePilots, std::uint32_t seed)
    : database(database), housePilots(std::move(housePilots)), chance(seed) {}

void Matches::Save(const Recording& game) {
  const Player& player = game.player;
  // The scores go in as one JSON text, which GamesOfOthers parses back.
  database.Run(
      "INSERT INTO recordings (userid, name, country, countrycode, planeid, picture, missileshit,"
      " totaldeaths, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {player.id, player.name, player.country.name, player.country.code, player.planeId, game.picture,
       game.missilesHit, game.totalDeaths, nlohmann::json(game.seconds).dump()});
  // Skips the player's 5 newest games and deletes the rest, so a sixth pushes out the first.
  // SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
  database.Run(
      "DELETE FROM recordings WHERE id IN"
      " (SELECT id FROM recordings WHERE userid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {player.id, kGamesKeptPerPlayer});
  // The same over all players together, so newer games of others can push out a player's last one.
  database.Run(
      "DELETE FROM recordings WHERE id IN (SELECT id FROM recordings ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {kGamesKept});
}

std::vector<Recording> Matches::DrawOpponents(const std::string& userId) {
  std::vector<Recording> opponents;
  std::vector<Recording> spare;
  FillUp(opponents, OneOfEachPlayer(GamesOfOthers(userId), spare, chance));
  // The house pilots are passed as a copy, since the draw moves games out of what it is given.
  FillUp(opponents, OneOfEachPlayer(housePilots, spare, chance));
  FillUp(opponents, std::move(spare));
  // An empty list becomes kNoMatches in OpponentsReply.
  if (opponents.size() < kOpponents) return {};

  // Or the order of the seats would give away who is the strongest.
  std::ranges::shuffle(opponents, chance);
  return opponents;
}

std::vector<Recording> Matches::GamesOfOthers(const std::string& userId) {
  Rows rows = database.Query(
      "SELECT id, userid, name, country, countrycode, planeid, picture, missileshit, totaldeaths, seconds"
      " FROM recordings WHERE userid != ? ORDER BY id",
      {userId});
  std::vector<Recording> games;
  while (rows.Next()) {
    Recording& game = games.emplace_back();
    game.gameId = rows.Text(0);
    game.player = {rows.Text(1), rows.Text(2), {rows.Text(3), rows.Text(4)}, rows.Number(5)};
    game.picture = rows.Text(6);
    game.missilesHit = rows.Number(7);
    game.totalDeaths = rows.Number(8);
    nlohmann::json::parse(rows.Text(9)).get_to(game.seconds);
  }
  return games;
}

// Each free seat is filled from its own band of scores, so that a match has weak and strong opponents.
void Matches::FillUp(std::vector<Recording>& opponents, std::vector<Recording> games) {
  std::ranges::sort(games, {}, &Recording::FinalScore);
  // Zero when no seat is free or no game is left. The loop is then skipped, and with it the
  // division by bands.
  const std::size_t bands = std::min(kOpponents - opponents.size(), games.size());
  for (std::size_t band = 0; band < bands; ++band) {
    // Ten games in 4 bands give the indexes 0-1, 2-4, 5-6 and 7-9. There are never more bands than
    // games, so none is empty, and they do not overlap, so no game is moved out twice.
    std::uniform_int_distribution pick(band * games.size() / bands, (band + 1) * games.size() / bands - 1);
    opponents.push_back(std::move(games[pick(chance)]));
  }
}

}  // namespace zephrane::server
