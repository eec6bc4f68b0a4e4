#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A host's name looked up on a thread of its own, so that nothing ever waits for the system's
// resolver (its timeouts run to many seconds where no name server answers): a lookup given up,
// or a program that quits, leaves the thread to finish alone.
class TNameLookup {
public:
  // The name's addresses as IPv4 and IPv6 literals; none when it has none.
  using TResolve = std::function<std::vector<std::string>(const std::string& name)>;

  // The system's resolver.
  static std::vector<std::string> SystemResolve(const std::string& name);

  TNameLookup(std::string name, TResolve resolve);

  // The addresses once the lookup has ended, empty when it failed.
  std::optional<std::vector<std::string>> Result() const;

private:
  struct TShared;
  std::shared_ptr<TShared> FShared;  // the thread's copy keeps it past this object
};
