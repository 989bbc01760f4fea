/*
 * Lets download code talk real HTTP without leaving the machine. The acceptor thread hands each
 * socket to Answer, which reads up to the blank line after the headers, looks the path up in the
 * table that Serve fills, waits out the delay and sends the reply. The table is locked, so Serve
 * may be called while requests are running. The waiting loops work in short slices and watch
 * stop_, so the destructor need not sit through a long delay.
 */
#pragma once
// A small HTTP server on the loopback interface for the download tests: each path answers with a status,
// a body and an optional delay before the answer. Every connection is served on a thread of its own and
// closed after one answer; the destructor stops the delays and joins everything.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace support {

class LocalHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    LocalHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel test runs do not collide;
        // getsockname below reads back the number that Url needs.
        addr.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0)
            throw std::runtime_error("bind/listen");
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }

    ~LocalHttpServer() {
        stop_ = true;
        // The acceptor is joined first: after that no thread can be added, so the loop over
        // connections_ reaches them all. The listening socket closes last because the acceptor
        // polls it.
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(fd_);
    }

    void Serve(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

  private:
    void Accept() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            connections_.emplace_back([this, c] { Answer(c); });
        }
    }

    void Answer(int c) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // Counted before the lookup and the delay, so requests() includes answers still waiting
        // and those that end in a 404.
        ++requests_;
        std::string path;
        // Takes the text between the first two spaces: "GET /a HTTP/1.1" gives "/a".
        if (auto sp = request.find(' '); sp != std::string::npos)
            path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
        Reply reply{404, "not here", {}};
        {
            // The reply is copied under the lock, so the delay and the sending do not block Serve
            // or other connections.
            std::lock_guard lock(mutex_);
            if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
        }
        auto until = std::chrono::steady_clock::now() + reply.delay;
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: text/html\r\n" +
                          "Content-Length: " + std::to_string(reply.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + reply.body;
        for (std::size_t sent = 0; sent < out.size() && !stop_;) {
            // MSG_NOSIGNAL turns a client that hung up into a failed send; otherwise SIGPIPE could
            // end the test process. A send may take only part of the data, hence the loop.
            ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only, joined after it
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
};

}  // namespace support
