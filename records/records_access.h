#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/records_stats.h"
#include "records/record_rows.h"

// The figures of the kept games and the rule sets they can be narrowed to.
struct TRecordsReading {
  TRecordsStats Stats;
  std::vector<std::string> RuleSets;  // the rule-set files games were kept under, by name
};

// What the statistics screen reads of the records, and the one thing it changes. Reading is
// asked for and taken later, so that no tick waits on the file.
class IRecordsAccess {
public:
  // Whether the records are kept; with them off, the notice says why.
  virtual TRecordsStatus Status() const = 0;
  // Asks for the figures of the games under the named rule-set file, or of all with none; a
  // new request replaces one not yet answered.
  virtual void RequestReading(const std::optional<std::string>& ruleSet) = 0;
  // The figures asked for, once they are ready. Nothing until then, nor with the records off.
  virtual std::optional<TRecordsReading> TakeReading() = 0;
  // Empties the records: every game, player and rule set kept.
  virtual void Clear() = 0;

protected:
  ~IRecordsAccess() = default;
};
