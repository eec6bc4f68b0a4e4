#pragma once

#include "records/sqlite_db.h"

// The records' schema version, kept in PRAGMA user_version; 0 is an empty file.
inline constexpr int RecordsSchemaVersion = 1;

// The index of big turns, turns_by_points, holds the turns of at least this many points: the
// records need only the biggest, and every turn of the lab would otherwise pay for its entry.
inline constexpr int IndexedTurnPoints = 500;

// The version the file's header says.
int RecordsSchemaVersionOf(TSqliteDb& db);

// Brings the schema forward from its version to `target` (at most RecordsSchemaVersion), one
// step per version, in the caller's transaction. A file at or past `target` is left alone.
void MigrateRecordsSchema(TSqliteDb& db, int target = RecordsSchemaVersion);
