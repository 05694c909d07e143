// A small HTTP server on 127.0.0.1 for the feedback-form tests: it records
// every request's body and answers each with a fixed status.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hubtest {

// The constructor opens the port and starts one thread, which serves connections one after another
// until the destructor stops it. The test thread and the server thread share bodies_ under the
// mutex and stop_ as an atomic; the other fields are set before the thread starts and only read
// afterwards.
class FormServer {
  public:
    explicit FormServer(int status) : status_(status) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The zeroed address leaves the port at 0, which lets the system pick a free one, so
        // servers do not clash over a fixed number.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t len = sizeof addr;
        // The chosen port is known only after bind, and Url() needs it.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~FormServer() {
        // The order matters: the thread sees the flag within about 20 ms, and the socket is closed
        // only once nothing polls it any more.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/form"; }
    // Returns a copy, so a test can read it while the thread goes on adding.
    std::vector<std::string> Bodies() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }

  private:
    void Loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c >= 0) Serve(c);
        }
    }
    void Serve(int c) {
        std::string data;
        char buf[4096];
        size_t head = std::string::npos, want = 0;
        while (!stop_) {
            // The 4 is the blank line after the headers: with head at 100 and a body of 50, the
            // request is complete at 154 bytes.
            if (head != std::string::npos && data.size() >= head + 4 + want) break;
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<size_t>(n));
            if (head == std::string::npos && (head = data.find("\r\n\r\n")) != std::string::npos) {
                std::string h = data.substr(0, head);
                for (char& ch : h)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                size_t at = h.find("content-length:");
                // 15 is the length of "content-length:"; stoul skips the space and stops at the
                // line end. Without the header, want stays 0 and an empty body is recorded.
                if (at != std::string::npos) want = std::stoul(h.substr(at + 15));
            }
        }
        // The body is stored before the reply goes out, so a client that has its answer can count
        // on finding it in Bodies().
        if (head != std::string::npos) {
            std::lock_guard<std::mutex> lock(mutex_);
            bodies_.push_back(data.substr(head + 4, want));
        }
        std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                            " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
        // SIGPIPE.
        send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(c, SHUT_RDWR);
        close(c);
    }

    int status_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
};

}  // namespace hubtest
