/*
 * Dumps each user table of the records database to its own CSV file. The header comes from the
 * statement's column names, then one line per row.
 */
#include "records/records_csv.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

std::string CsvField(const TSqliteStatement& row, int column) {
  // NULL becomes an empty field. A blob becomes two lowercase hex digits per byte, high nibble
  // first, so bytes 0x0A 0xFF give "0aff".
  if (row.IsNull(column)) return "";
  const std::string text = row.Text(column);
  if (row.IsBlob(column)) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : text) {
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 15];
    }
    return hex;
  }
  // Only text holding a comma, quote or line break is quoted, with each quote doubled: a"b becomes
  // "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void WriteRow(std::ofstream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i > 0 ? "," : "") << fields[i];
  out << "\r\n";
}

}  // namespace

std::vector<std::string> ExportRecordsCsv(TSqliteDb& db, const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::string> tables;
  {
    // Table names come from sqlite_schema, skipping SQLite's own tables. All names are collected
    // and this statement ends before any table is read.
    TSqliteStatement names =
        db.Prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (names.Step()) tables.push_back(names.Text(0));
  }
  std::vector<std::string> files;
  for (const std::string& table : tables) {
    const std::string file = (std::filesystem::path(folder) / (table + ".csv")).string();
    // Binary mode keeps each "\r\n" row end exactly as written.
    std::ofstream out(file, std::ios::binary);
    TSqliteStatement rows = db.Prepare("SELECT * FROM \"" + table + "\"");
    std::vector<std::string> fields;
    for (int column = 0; column < rows.Columns(); ++column) fields.push_back(rows.ColumnName(column));
    WriteRow(out, fields);
    while (rows.Step()) {
      // The header's vector is reused, one slot per column.
      for (int column = 0; column < rows.Columns(); ++column) fields[column] = CsvField(rows, column);
      WriteRow(out, fields);
    }
    // A failed write throws, and the files already written are left in the folder.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
    files.push_back(file);
  }
  return files;
}
