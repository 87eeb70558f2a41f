#pragma once
// A port on 127.0.0.1 where a connect hangs: the socket listens but never accepts, and its
// queue is filled first, so the system drops further connection attempts unanswered and
// the client keeps waiting, as with a host that does not reply.
#include <string>
#include <vector>

namespace testsupport {

class HangingListener {
public:
    HangingListener();
    ~HangingListener();
    HangingListener(const HangingListener&) = delete;
    HangingListener& operator=(const HangingListener&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // False when the queue could not be filled (then a connect would not hang).
    bool Hangs() const { return hangs_; }

private:
    int listener_ = -1;
    int port_ = 0;
    bool hangs_ = false;
    std::vector<int> fillers_;
};

}  // namespace testsupport
