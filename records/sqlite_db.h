#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A failed SQLite call: its primary result code (SQLITE_FULL, SQLITE_CORRUPT, …) and message.
class TSqliteError : public std::runtime_error {
public:
  TSqliteError(int code, const std::string& message) : std::runtime_error(message), FCode(code) {}
  int Code() const { return FCode; }

private:
  int FCode;
};

// One prepared statement; binds count from 1, columns from 0 as SQLite does.
class TSqliteStatement {
public:
  TSqliteStatement(sqlite3* db, std::string_view sql);
  ~TSqliteStatement();
  TSqliteStatement(TSqliteStatement&& other) noexcept;
  TSqliteStatement& operator=(TSqliteStatement&&) = delete;
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  TSqliteStatement& Bind(int index, std::int64_t value);
  TSqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  TSqliteStatement& Bind(int index, std::string_view text);
  TSqliteStatement& BindBlob(int index, std::string_view bytes);
  TSqliteStatement& BindNull(int index);

  // Steps once: true when a row is ready to read.
  bool Step();
  // Steps to the end and resets for the next use.
  void Run();
  void Reset();

  int Columns() const;
  std::string ColumnName(int column) const;
  bool IsNull(int column) const;
  bool IsBlob(int column) const;
  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

private:
  sqlite3* FDb;
  sqlite3_stmt* FStatement = nullptr;
};

// An open database connection, closed with the object.
class TSqliteDb {
public:
  // Opens read-write, creating the file unless `create` is false.
  explicit TSqliteDb(const std::string& path, bool create = true);
  ~TSqliteDb();
  TSqliteDb(const TSqliteDb&) = delete;
  TSqliteDb& operator=(const TSqliteDb&) = delete;

  void Execute(std::string_view sql);
  TSqliteStatement Prepare(std::string_view sql) { return TSqliteStatement(FDb, sql); }
  // The first column of the first row, 0 when there is none.
  std::int64_t QueryInt(std::string_view sql);
  bool InTransaction() const;
  std::int64_t LastInsertId() const;

private:
  sqlite3* FDb = nullptr;
};
