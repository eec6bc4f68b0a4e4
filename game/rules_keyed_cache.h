#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/option_table.h"

// The last few models made, each kept with the rules it was made for, so that a lab or a test
// going round a handful of rule sets builds each model once rather than at every switch. The
// models are shared by every thread: one made on a thread of its own serves the table's.
template <typename T, std::size_t Size = 3>
class TRulesKeyedCache {
public:
  // The model for the rules, made if need be; a thread asking while another makes one waits.
  template <typename Make>
  std::shared_ptr<const T> Get(const TGameOptions& rules, Make&& make) {
    std::lock_guard lock(FMutex);
    const auto kept = std::find_if(FEntries.begin(), FEntries.end(), [&](const auto& e) { return e.first == rules; });
    if (kept != FEntries.end()) {
      std::rotate(FEntries.begin(), kept, kept + 1);  // the most recent first, the oldest goes
    } else {
      if (FEntries.size() == Size) FEntries.pop_back();
      FEntries.insert(FEntries.begin(), {rules, make()});
    }
    return FEntries.front().second;
  }

  // The model for the rules if it is made; never waits for one being made.
  std::shared_ptr<const T> Find(const TGameOptions& rules) {
    std::unique_lock lock(FMutex, std::try_to_lock);
    if (!lock.owns_lock()) return nullptr;
    const auto kept = std::find_if(FEntries.begin(), FEntries.end(), [&](const auto& e) { return e.first == rules; });
    return kept != FEntries.end() ? kept->second : nullptr;
  }

private:
  std::mutex FMutex;
  std::vector<std::pair<TGameOptions, std::shared_ptr<const T>>> FEntries;
};
