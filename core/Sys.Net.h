#pragma once
// Address and reachability checks on the system's sockets, without Qt
// Network: the program maps no network library before its first request.

#include <QString>

namespace TSysNet {

// "localhost" (any case) or an address of the loopback range: 127.0.0.0/8,
// ::1, or an IPv4 loopback address written as IPv6 (::ffff:127.x.y.z).
bool IsLoopbackHost(const QString& aHost);

// Whether a TCP connection to aHost:aPort opens within aTimeoutMs (each
// address the name has is tried in turn while time is left). The name is
// looked up first, as a socket connecting by name does; the port must be
// 1..65535.
bool TcpConnects(const QString& aHost, int aPort, int aTimeoutMs);

}  // namespace TSysNet
