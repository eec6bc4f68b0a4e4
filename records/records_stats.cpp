/*
 * Computes the statistics screen's figures from the records database with SQL, each query narrowed
 * to one rule-set file or run over all. ReadRecordsStats assembles the count of won games,
 * per-player lines, the ten fastest wins and biggest turns, the best comeback, and the die-face
 * totals with a fairness test. Query builds every statement and binds the rule set. RecordLines
 * turns name, figure and date rows into lines.
 */
#include "records/records_stats.h"

#include <string_view>

#include "records/chi_square.h"
#include "records/records_schema.h"

namespace {

// Every query joins the games to their rules and takes ?1: a rule-set file, or NULL for all.
constexpr std::string_view kGamesOfRuleSet = " FROM games g JOIN rule_sets r ON r.id = g.rule_set_id";
// Binding NULL to ?1 makes the first test true, so every rule set passes.
constexpr std::string_view kRuleSetFilter = " (?1 IS NULL OR r.file = ?1)";
// Joins each game to its winner's seat and player; games without a winner seat drop out.
constexpr std::string_view kWinner =
    " JOIN seats s ON s.game_id = g.id AND s.seat = g.winner_seat JOIN players p ON p.id = s.player_id";
// Each record list shows at most this many lines.
constexpr std::size_t kRecordLines = 10;
// The local calendar day of the game's start, from milliseconds.
constexpr std::string_view kLocalDate = "date(g.started_ms / 1000, 'unixepoch', 'localtime')";

TSqliteStatement Query(TSqliteDb& db, const std::string& sql, const std::optional<std::string>& ruleSet) {
  TSqliteStatement statement = db.Prepare(sql);
  if (ruleSet) {
    statement.Bind(1, *ruleSet);
  } else {
    statement.BindNull(1);
  }
  return statement;
}

std::vector<TRecordLine> RecordLines(TSqliteStatement statement) {
  std::vector<TRecordLine> lines;
  while (statement.Step()) lines.push_back({statement.Text(0), static_cast<int>(statement.Int(1)), statement.Text(2)});
  return lines;
}

// The turns of at least `least` points; from IndexedTurnPoints up the index answers at once.
std::vector<TRecordLine> BiggestTurns(TSqliteDb& db, const std::optional<std::string>& ruleSet, int least) {
  // The threshold is written into the SQL text. Ties in points go to the earlier game, then the
  // earlier turn.
  return RecordLines(Query(db,
                           "SELECT p.name, t.points, " + std::string(kLocalDate) +
                               " FROM turns t JOIN games g ON g.id = t.game_id JOIN rule_sets r ON r.id = g.rule_set_id"
                               " JOIN seats s ON s.game_id = t.game_id AND s.seat = t.seat"
                               " JOIN players p ON p.id = s.player_id WHERE t.points >= " +
                               std::to_string(least) + " AND" + std::string(kRuleSetFilter) +
                               " ORDER BY t.points DESC, t.game_id, t.number LIMIT " + std::to_string(kRecordLines),
                           ruleSet));
}

// A share of a zero whole is 0 instead of a division by zero; 3 of 4 gives 0.75.
double Share(std::int64_t part, std::int64_t whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

// Grouped by the seats' own column: the scan in seats_by_player's order then needs no sorting,
// which halves the time with 10,000 games.
std::vector<TPlayerStats> PlayerLines(TSqliteDb& db, const std::optional<std::string>& ruleSet) {
  // An SQLite comparison is 0 or 1, so the first SUM counts the won games the player sat in, and
  // the second those won from their own seat. Unfinished games count only toward turns and points.
  // ORDER BY 5 DESC, 4 DESC sorts by wins, then games, then name.
  TSqliteStatement query =
      Query(db,
            "SELECT p.name, p.kind, p.level, SUM(g.state = 'won'), SUM(g.state = 'won' AND g.winner_seat = s.seat), "
            "SUM(s.turns), SUM(s.points), MAX(s.best_turn), SUM(s.scoreless), SUM(s.barrel_falls), "
            "SUM(s.bolt_penalties), SUM(s.dump_trucks)" +
                std::string(kGamesOfRuleSet) +
                " JOIN seats s ON s.game_id = g.id JOIN players p ON p.id = s.player_id WHERE" +
                std::string(kRuleSetFilter) + " GROUP BY s.player_id ORDER BY 5 DESC, 4 DESC, p.name, p.kind, p.level",
            ruleSet);
  std::vector<TPlayerStats> players;
  while (query.Step()) {
    TPlayerStats player;
    player.Name = query.Text(0);
    player.Computer = query.Text(1) == "computer";
    player.Level = static_cast<int>(query.Int(2));
    player.Games = static_cast<int>(query.Int(3));
    player.Wins = static_cast<int>(query.Int(4));
    player.WinShare = Share(player.Wins, player.Games);
    player.Turns = static_cast<int>(query.Int(5));
    // Average points and the scoreless share are per turn, across all of the player's games.
    player.AveragePoints = Share(query.Int(6), player.Turns);
    player.BestTurn = static_cast<int>(query.Int(7));
    player.ScorelessShare = Share(query.Int(8), player.Turns);
    player.BarrelFalls = static_cast<int>(query.Int(9));
    player.BoltPenalties = static_cast<int>(query.Int(10));
    player.DumpTrucks = static_cast<int>(query.Int(11));
    players.push_back(std::move(player));
  }
  return players;
}

TFaceStats Faces(TSqliteDb& db, const std::optional<std::string>& ruleSet) {
  TSqliteStatement query = Query(db,
                                 "SELECT SUM(face1), SUM(face2), SUM(face3), SUM(face4), SUM(face5), SUM(face6)" +
                                     std::string(kGamesOfRuleSet) + " WHERE" + std::string(kRuleSetFilter),
                                 ruleSet);
  TFaceStats faces;
  if (query.Step()) {
    // The six sums fill Counts in face order, and Throws is their total.
    for (int face = 0; face < 6; ++face) {
      faces.Counts[face] = query.Int(face);
      faces.Throws += faces.Counts[face];
    }
  }
  // Fairness is tested on the collected counts, and the p-value comes from that statistic.
  faces.ChiSquare = FairDieChiSquare(faces.Counts);
  faces.PValue = ChiSquareSurvival5(faces.ChiSquare);
  return faces;
}

}  // namespace

// DISTINCT because one file can be kept with several packed rule sets.
std::vector<std::string> RecordedRuleSets(TSqliteDb& db) {
  TSqliteStatement query = db.Prepare("SELECT DISTINCT file FROM rule_sets ORDER BY file");
  std::vector<std::string> names;
  while (query.Step()) names.push_back(query.Text(0));
  return names;
}

TRecordsStats ReadRecordsStats(TSqliteDb& db, const std::optional<std::string>& ruleSet) {
  const std::string games(kGamesOfRuleSet);
  const std::string filter(kRuleSetFilter);
  const std::string date(kLocalDate);
  TRecordsStats stats;
  {
    // Games counts won games only.
    TSqliteStatement count = Query(db, "SELECT COUNT(*)" + games + " WHERE g.state = 'won' AND" + filter, ruleSet);
    if (count.Step()) stats.Games = static_cast<int>(count.Int(0));
  }
  stats.Players = PlayerLines(db, ruleSet);
  stats.FastestWins = RecordLines(Query(db,
                                        "SELECT p.name, s.turns, " + date + games + std::string(kWinner) +
                                            " WHERE g.state = 'won' AND" + filter +
                                            " ORDER BY s.turns, g.started_ms LIMIT " + std::to_string(kRecordLines),
                                        ruleSet));
  stats.BiggestTurns = BiggestTurns(db, ruleSet, IndexedTurnPoints);
  // The index covers turns of 500 and up. Only when it gives fewer than ten lines does the query
  // run again from 1 point, so zero-point turns never show. With seven indexed turns, the rerun
  // returns up to ten lines, those seven first.
  if (stats.BiggestTurns.size() < kRecordLines) stats.BiggestTurns = BiggestTurns(db, ruleSet, 1);
  {
    // One line: the win after the largest comeback deficit, the earliest on ties, with the
    // winner's total.
    TSqliteStatement comeback =
        Query(db,
              "SELECT p.name, g.comeback_deficit, " + date + ", g.comeback_total" + games + std::string(kWinner) +
                  " WHERE g.state = 'won' AND" + filter + " ORDER BY g.comeback_deficit DESC, g.started_ms LIMIT 1",
              ruleSet);
    if (comeback.Step())
      stats.BestComeback = TComeback{{comeback.Text(0), static_cast<int>(comeback.Int(1)), comeback.Text(2)},
                                     static_cast<int>(comeback.Int(3))};
  }
  stats.Faces = Faces(db, ruleSet);
  return stats;
}
