#include "Sys.Net.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TSysNet {

bool IsLoopbackHost(const QString& aHost) {
    if (aHost.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
    const QByteArray text = aHost.toLatin1();
    if (text.isEmpty() || text.contains('\0')) return false;
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

namespace {

// One address: a non-blocking connect, then a wait for it to open.
bool connects(const addrinfo& aAddress, int aTimeoutMs) {
    const int fd = ::socket(aAddress.ai_family, aAddress.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, aAddress.ai_protocol);
    if (fd < 0) return false;
    bool open = false;
    if (::connect(fd, aAddress.ai_addr, aAddress.ai_addrlen) == 0) {
        open = true;
    } else if (errno == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&wait, 1, aTimeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready == 1) {
            int error = 0;
            socklen_t size = sizeof error;
            open = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }
    ::close(fd);
    return open;
}

}  // namespace

bool TcpConnects(const QString& aHost, int aPort, int aTimeoutMs) {
    if (aPort <= 0 || aPort > 65535 || aHost.trimmed().isEmpty()) return false;
    QElapsedTimer clock;
    clock.start();
    const QByteArray host = aHost.trimmed().toUtf8();
    const QByteArray port = QByteArray::number(aPort);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found) return false;
    bool open = false;
    for (const addrinfo* a = found; a && !open; a = a->ai_next) {
        const qint64 left = aTimeoutMs - clock.elapsed();
        if (left <= 0) break;
        open = connects(*a, int(left));
    }
    ::freeaddrinfo(found);
    return open;
}

}  // namespace TSysNet
