// A tiny HTTP server on 127.0.0.1 for the client tests: every connection is
// read on its own thread and answered by the test's handler.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace services_test {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

class TestServer {
  public:
    // The handler writes the whole answer to the socket; `stopping` turns
    // true when the server shuts down, so slow handlers can end early.
    using Handler = std::function<void(int fd, const Request&, const std::atomic<bool>& stopping)>;

    explicit TestServer(Handler handler);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;
    std::vector<Request> Requests() const;

    // Helpers for handlers.
    static bool Send(int fd, std::string_view bytes);
    static void Respond(int fd, int status, std::string_view body,
                        std::string_view extraHeaders = {});

  private:
    void AcceptLoop();
    void Serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<Request> requests_;
};

}  // namespace services_test
