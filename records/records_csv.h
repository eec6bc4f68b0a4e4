#pragma once

#include <string>
#include <vector>

#include "records/sqlite_db.h"

// Writes every table of the records as <folder>/<table>.csv (a header line, then one line per
// row; text quoted when it holds a comma, quote or line break, blobs in hex). Returns the files
// written. Throws TSqliteError, or std::runtime_error when a file cannot be written.
std::vector<std::string> ExportRecordsCsv(TSqliteDb& db, const std::string& folder);
