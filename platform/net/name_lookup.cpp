/*
 * Resolves a name on a detached thread that stores its answer in shared state under a mutex.
 * Result reads that state, and the shared pointer keeps it alive after the owning object is gone.
 */
#include "platform/net/name_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <mutex>
#include <system_error>
#include <thread>

struct TNameLookup::TShared {
  mutable std::mutex Mutex;
  std::optional<std::vector<std::string>> Result;
};

std::vector<std::string> TNameLookup::SystemResolve(const std::string& name) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  // A failed lookup gives an empty list, the same as a name with no addresses.
  if (::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0) return {};
  std::vector<std::string> addresses;
  for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST turns each entry into a literal, and any entry that fails to convert is
    // skipped.
    if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
      addresses.emplace_back(text);
  }
  ::freeaddrinfo(list);
  return addresses;
}

TNameLookup::TNameLookup(std::string name, TResolve resolve) : FShared(std::make_shared<TShared>()) {
  if (!resolve) resolve = SystemResolve;
  try {
    // The lambda holds its own copy of the shared pointer, so the thread can outlive this object.
    std::thread([shared = FShared, name = std::move(name), resolve = std::move(resolve)] {
      std::vector<std::string> addresses = resolve(name);
      const std::lock_guard lock(shared->Mutex);
      shared->Result = std::move(addresses);
    }).detach();
  } catch (const std::system_error&) {
    FShared->Result.emplace();  // no thread to be had: the name is not found
  }
}

std::optional<std::vector<std::string>> TNameLookup::Result() const {
  const std::lock_guard lock(FShared->Mutex);
  // This returns nullopt while the thread still runs, and a copy of the list once it has stored
  // one.
  return FShared->Result;
}
