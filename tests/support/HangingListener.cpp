#include "support/HangingListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Starts a connect and waits a little for it; true when it completed.
bool ConnectCompletes(int fd, int port) {
    const sockaddr_in address = Loopback(port);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    pollfd wait{fd, POLLOUT, 0};
    if (::poll(&wait, 1, 200) != 1) return false;
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    return error == 0;
}

}  // namespace

HangingListener::HangingListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 0) != 0)
        throw std::runtime_error("hanging listener could not listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Connections complete until the queue is full; the first one that does not shows it is.
    for (int attempt = 0; attempt < 16 && !hangs_; ++attempt) {
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        fillers_.push_back(filler);
        hangs_ = !ConnectCompletes(filler, port_);
    }
}

HangingListener::~HangingListener() {
    for (int fd : fillers_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
}

std::string HangingListener::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace testsupport
