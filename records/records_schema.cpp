/*
 * Holds the records database's schema as numbered migration steps and applies them. The first step
 * creates rule sets and players, each kept once by a unique key. It also creates games with their
 * state, winner seat and per-face counts, the seats of each game, and the turns, which reference
 * their game's seat and are deleted with it. Seats and turns have no row ids. Only turns of 500
 * points or more enter the points index.
 */
#include "records/records_schema.h"

#include <array>
#include <string>

namespace {

// kMigrations[v] takes a file from version v to v + 1. Steps are never edited once released:
// a change of the schema is a new step.
constexpr std::array<const char*, RecordsSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE rule_sets(
  id INTEGER PRIMARY KEY,
  packed BLOB NOT NULL,
  file TEXT NOT NULL,
  UNIQUE(packed, file));
CREATE TABLE players(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  kind TEXT NOT NULL CHECK(kind IN ('person', 'computer')),
  level INTEGER NOT NULL,
  UNIQUE(name, kind, level));
CREATE TABLE games(
  id INTEGER PRIMARY KEY,
  rule_set_id INTEGER NOT NULL REFERENCES rule_sets(id),
  started_ms INTEGER NOT NULL,
  state TEXT NOT NULL DEFAULT 'playing' CHECK(state IN ('playing', 'won', 'unfinished')),
  winner_seat INTEGER,
  turns INTEGER NOT NULL DEFAULT 0,
  duration_ms INTEGER,
  comeback_deficit INTEGER,
  comeback_total INTEGER,
  face1 INTEGER NOT NULL DEFAULT 0, face2 INTEGER NOT NULL DEFAULT 0, face3 INTEGER NOT NULL DEFAULT 0,
  face4 INTEGER NOT NULL DEFAULT 0, face5 INTEGER NOT NULL DEFAULT 0, face6 INTEGER NOT NULL DEFAULT 0);
CREATE TABLE seats(
  game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
  seat INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  here INTEGER NOT NULL,
  turns INTEGER NOT NULL DEFAULT 0,
  points INTEGER NOT NULL DEFAULT 0,
  best_turn INTEGER NOT NULL DEFAULT 0,
  scoreless INTEGER NOT NULL DEFAULT 0,
  barrel_falls INTEGER NOT NULL DEFAULT 0,
  bolt_penalties INTEGER NOT NULL DEFAULT 0,
  dump_trucks INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(game_id, seat)) WITHOUT ROWID;
CREATE INDEX seats_by_player ON seats(player_id);
CREATE TABLE turns(
  game_id INTEGER NOT NULL,
  number INTEGER NOT NULL,
  seat INTEGER NOT NULL,
  throws TEXT NOT NULL,
  points INTEGER NOT NULL,
  ending TEXT NOT NULL CHECK(ending IN ('recorded', 'scoreless', 'overshoot', 'bolt_penalty', 'barrel_fall',
                                        'dump_truck', 'overtaken', 'entry_not_reached', 'win')),
  bolt_penalty INTEGER NOT NULL,
  barrel_fall INTEGER NOT NULL,
  dump_truck INTEGER NOT NULL,
  total INTEGER NOT NULL,
  totals TEXT NOT NULL,
  PRIMARY KEY(game_id, number),
  FOREIGN KEY(game_id, seat) REFERENCES seats(game_id, seat) ON DELETE CASCADE) WITHOUT ROWID;
CREATE INDEX turns_by_points ON turns(points DESC, game_id, number) WHERE points >= 500;  -- IndexedTurnPoints
)sql",
};

}  // namespace

int RecordsSchemaVersionOf(TSqliteDb& db) { return static_cast<int>(db.QueryInt("PRAGMA user_version")); }

void MigrateRecordsSchema(TSqliteDb& db, int target) {
  // Each step is followed by its own version bump. A file at 0 with target 1 runs kMigrations[0],
  // then sets user_version to 1; a file at 1 runs nothing.
  for (int version = RecordsSchemaVersionOf(db); version < target; ++version) {
    db.Execute(kMigrations[static_cast<std::size_t>(version)]);
    db.Execute("PRAGMA user_version = " + std::to_string(version + 1));
  }
}
