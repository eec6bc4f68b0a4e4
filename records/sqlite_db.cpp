/*
 * Wraps the SQLite C API in two owning types: a connection and a prepared statement tied to it.
 * Every failing call throws a TSqliteError with SQLite's primary result code and its message.
 * Statements are bound in chains, stepped row by row or Run to the end, and Reset after each use.
 * Reset also clears the bindings.
 */
#include "records/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

namespace {

[[noreturn]] void Fail(sqlite3* db, int code) {
  // The & 0xFF keeps only the primary result code. Without a connection, the message comes from
  // the code alone.
  throw TSqliteError(code & 0xFF, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) Fail(db, code);
}

}  // namespace

TSqliteStatement::TSqliteStatement(sqlite3* db, std::string_view sql) : FDb(db) {
  // The persistent flag tells SQLite that the statement will be reused for a long time.
  Check(FDb, sqlite3_prepare_v3(FDb, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &FStatement,
                                nullptr));
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(FStatement); }

TSqliteStatement::TSqliteStatement(TSqliteStatement&& other) noexcept
    : FDb(other.FDb), FStatement(std::exchange(other.FStatement, nullptr)) {}

TSqliteStatement& TSqliteStatement::Bind(int index, std::int64_t value) {
  Check(FDb, sqlite3_bind_int64(FStatement, index, value));
  return *this;
}

TSqliteStatement& TSqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may die right after the call.
  Check(FDb, sqlite3_bind_text64(FStatement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

TSqliteStatement& TSqliteStatement::BindBlob(int index, std::string_view bytes) {
  Check(FDb, sqlite3_bind_blob64(FStatement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  return *this;
}

TSqliteStatement& TSqliteStatement::BindNull(int index) {
  Check(FDb, sqlite3_bind_null(FStatement, index));
  return *this;
}

bool TSqliteStatement::Step() {
  const int code = sqlite3_step(FStatement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Reset before throwing, so the statement can run again after an error.
  sqlite3_reset(FStatement);
  Fail(FDb, code);
}

void TSqliteStatement::Run() {
  while (Step()) {
  }
  // Also clears the bindings, so each later use must bind every parameter again.
  Reset();
}

void TSqliteStatement::Reset() {
  sqlite3_reset(FStatement);
  sqlite3_clear_bindings(FStatement);
}

int TSqliteStatement::Columns() const { return sqlite3_column_count(FStatement); }

std::string TSqliteStatement::ColumnName(int column) const { return sqlite3_column_name(FStatement, column); }

bool TSqliteStatement::IsNull(int column) const { return sqlite3_column_type(FStatement, column) == SQLITE_NULL; }

bool TSqliteStatement::IsBlob(int column) const { return sqlite3_column_type(FStatement, column) == SQLITE_BLOB; }

std::int64_t TSqliteStatement::Int(int column) const { return sqlite3_column_int64(FStatement, column); }

double TSqliteStatement::Real(int column) const { return sqlite3_column_double(FStatement, column); }

std::string TSqliteStatement::Text(int column) const {
  const void* bytes = IsBlob(column) ? sqlite3_column_blob(FStatement, column)
                                     : static_cast<const void*>(sqlite3_column_text(FStatement, column));
  const int size = sqlite3_column_bytes(FStatement, column);
  // A NULL column gives an empty string. A blob is read as raw bytes instead of as text.
  return bytes == nullptr ? std::string()
                          : std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

TSqliteDb::TSqliteDb(const std::string& path, bool create) {
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &FDb, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = FDb != nullptr ? sqlite3_errmsg(FDb) : sqlite3_errstr(code);
    // Closes the handle that SQLite may have allocated even though the open failed; closing a null
    // handle does nothing.
    sqlite3_close(FDb);
    throw TSqliteError(code & 0xFF, message);
  }
  // Turned off so that error codes come back in their primary form.
  sqlite3_extended_result_codes(FDb, 0);
}

TSqliteDb::~TSqliteDb() { sqlite3_close_v2(FDb); }

void TSqliteDb::Execute(std::string_view sql) {
  const std::string text(sql);
  Check(FDb, sqlite3_exec(FDb, text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t TSqliteDb::QueryInt(std::string_view sql) {
  TSqliteStatement statement = Prepare(sql);
  // Gives 0 both when there is no row and when the value is 0 or NULL; callers such as
  // GameBeingPlayed use 0 to mean none.
  return statement.Step() ? statement.Int(0) : 0;
}

// SQLite's autocommit mode is off exactly while a transaction is open.
bool TSqliteDb::InTransaction() const { return sqlite3_get_autocommit(FDb) == 0; }

std::int64_t TSqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(FDb); }
