/*
 * Keeps one row for each player and day in the scores table, ranks those rows with a single window
 * query, and turns days that have ended into rows of the awards table. The lists shown to players
 * and the awards both come from List, so a winner is paid for the very rank that the list shows.
 * An award then waits in the database until it is read and marked as paid, and no state is held
 * here besides the database reference.
 */
#include "server/tournaments.h"

#include <fmt/format.h>

#include <span>

#include "server/database.h"
#include "server/prizes.h"

namespace zephrane::server {
namespace {

// Days are stored as whole days since the Unix epoch, so the queries can compare and sort them as
// integers.
std::int64_t Number(Tournaments::Day day) { return day.time_since_epoch().count(); }

// Ranks start at 1. With three prizes, rank 3 reads prizes[2] and rank 4 gets 0, which Award
// skips.
int Prize(std::span<const int> prizes, int rank) { return rank <= std::ssize(prizes) ? prizes[rank - 1] : 0; }

}  // namespace

void Tournaments::Post(Day day, const Player& player, int score) {
  // With 80 stored, a new 80 or 70 changes nothing and keeps the earlier place, while 90 replaces
  // the row. The replacement gets a new id, so among equal scores it ranks by when the 90 arrived,
  // not by the player's first score of the day.
  database.Run(
      "REPLACE INTO scores (day, userid, score, name, country, countrycode, planeid)"
      " SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7"
      " WHERE NOT EXISTS (SELECT 1 FROM scores WHERE day = ?1 AND userid = ?2 AND score >= ?3)",
      {Number(day), player.id, score, player.name, player.country.name, player.country.code, player.planeId});
}

std::vector<Standing> Tournaments::Lists(Day day, const std::string& userId, const Country& country) {
  std::vector<Standing> lists = List(day, std::nullopt, userId);
  for (Standing& standing : List(day, country.code, userId)) lists.push_back(std::move(standing));
  return lists;
}

void Tournaments::CloseBefore(Day today) {
  Rows days = database.Query("SELECT DISTINCT day FROM scores WHERE day < ? ORDER BY day", {Number(today)});
  while (days.Next()) {
    const Day day{std::chrono::days(days.Number(0))};
    // The global awards are inserted before those of the countries, and earlier days before later
    // ones. OldestUnpaidAward follows that order through the ids.
    Award(List(day, std::nullopt));
    Rows countries = database.Query("SELECT DISTINCT countrycode FROM scores WHERE day = ?", {Number(day)});
    while (countries.Next()) Award(List(day, countries.Text(0)));
  }
  // Deleting comes last: if a call stops before this, the next one finds the scores again, and the
  // awards already made are ignored as duplicates.
  database.Run("DELETE FROM scores WHERE day < ?", {Number(today)});
}

std::optional<Standing> Tournaments::OldestUnpaidAward(const std::string& userId) {
  Rows row = database.Query(
      "SELECT tournamentid, type, rank, name, country, countrycode, planeid, score, winnings"
      " FROM awards WHERE userid = ? AND NOT paid ORDER BY id LIMIT 1",
      {userId});
  if (!row.Next()) return std::nullopt;
  return Standing{.tournamentId = row.Text(0),
                  .type = row.Text(1),
                  .rank = row.Number(2),
                  .player = {userId, row.Text(3), {row.Text(4), row.Text(5)}, row.Number(6)},
                  .score = row.Number(7),
                  .winnings = row.Number(8)};
}

bool Tournaments::PayAward(const std::string& userId, const std::string& tournamentId) {
  // The check and the change are one statement, so a repeated call, another user or an unknown
  // tournament matches no row and gives false.
  return database.Run("UPDATE awards SET paid = 1 WHERE userid = ? AND tournamentid = ? AND NOT paid",
                      {userId, tournamentId}) == 1;
}

std::vector<Standing> Tournaments::List(Day day, const std::optional<std::string>& countryCode,
                                        const std::string& userId) {
  const std::string type = countryCode ? "country" : "global";
  // Day 20000 gives "global-20000" or "country-FR-20000". Awards are unique by user and this id,
  // so it must stay the same for the same day and country.
  const std::string id = fmt::format("{}-{}", countryCode ? "country-" + *countryCode : type, Number(day));
  const auto prizes = countryCode ? std::span<const int>(kCountryPrizes) : kGlobalPrizes;

  // Places are numbered over the whole list before the outer WHERE cuts it, so a player in place
  // 73 comes after the first 50 with rank 73. The first OR is true for the global list, which
  // switches the country test off.
  Rows rows = database.Query(
      "SELECT place, userid, name, country, countrycode, planeid, score FROM"
      " (SELECT *, row_number() OVER (ORDER BY score DESC, id) AS place"
      "  FROM scores WHERE day = ? AND (? OR countrycode = ?))"
      " WHERE place <= ? OR userid = ? ORDER BY place",
      {Number(day), std::int64_t{!countryCode}, countryCode.value_or(""), kListLength, userId});
  std::vector<Standing> list;
  while (rows.Next()) {
    list.push_back({.tournamentId = id,
                    .type = type,
                    .rank = rows.Number(0),
                    .player = {rows.Text(1), rows.Text(2), {rows.Text(3), rows.Text(4)}, rows.Number(5)},
                    .score = rows.Number(6),
                    .winnings = Prize(prizes, rows.Number(0))});
  }
  return list;
}

// Paid awards stay on record, so a day that comes again because the clock was set back pays nobody twice.
void Tournaments::Award(const std::vector<Standing>& list) {
  for (const auto& [tournamentId, type, rank, player, score, winnings] : list) {
    if (winnings == 0) continue;
    database.Run(
        "INSERT OR IGNORE INTO awards (tournamentid, type, rank, userid, name, country, countrycode, planeid,"
        " score, winnings) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {tournamentId, type, rank, player.id, player.name, player.country.name, player.country.code,
         player.planeId, score, winnings});
  }
}

}  // namespace zephrane::server
