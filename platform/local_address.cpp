/*
 * Walks the system's interface list once and lets each IPv4 entry overwrite the one before it, so
 * the order in which getifaddrs reports them decides the result.
 */
#include "platform/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace {
struct TInterfaceListFree {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};
using TInterfaceList = std::unique_ptr<ifaddrs, TInterfaceListFree>;
}  // namespace

std::string LocalIPv4Address() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) return {};
  const TInterfaceList list(raw);
  std::string text;
  for (const ifaddrs* a = list.get(); a != nullptr; a = a->ifa_next) {
    // An interface can be listed without an address, so null is tested before the family is read.
    if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    char dotted[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &v4->sin_addr, dotted, sizeof dotted) != nullptr) text = dotted;
  }
  return text;
}
