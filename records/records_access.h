#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/records_stats.h"
#include "records/records_store.h"

// What the statistics screen reads of the records, and the one thing it changes.
class IRecordsAccess {
public:
  // Whether the records are kept; with them off, the notice says why.
  virtual TRecordsStatus Status() const = 0;
  // The rule-set files games were kept under, by name.
  virtual std::vector<std::string> RuleSets() = 0;
  // The figures of the games under the named rule-set file, or of all with none; nothing with
  // the records off or unreadable.
  virtual std::optional<TRecordsStats> Stats(const std::optional<std::string>& ruleSet) = 0;
  // Empties the records: every game, player and rule set kept.
  virtual void Clear() = 0;

protected:
  ~IRecordsAccess() = default;
};
