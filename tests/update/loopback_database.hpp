#pragma once
// A stand-in for the cloud database: a real HTTP server on 127.0.0.1 at a port the system
// picks, answering GET /appInfo.json with whatever the test sets (reply text, status, a delay).
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace updatetest {

class LoopbackDatabase {
 public:
  LoopbackDatabase();
  ~LoopbackDatabase();
  LoopbackDatabase(const LoopbackDatabase&) = delete;
  LoopbackDatabase& operator=(const LoopbackDatabase&) = delete;

  // What the node read answers from now on.
  void answer(std::string body, int status = 200, std::chrono::milliseconds delay = {});

  std::string rootUrl() const;  // "http://127.0.0.1:PORT"
  int port() const { return port_; }
  std::vector<std::string> requests() const;  // "GET /appInfo.json", in order
  void stop();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string body_ = "null";
  int status_ = 200;
  std::chrono::milliseconds delay_{0};
  std::vector<std::string> requests_;
  std::atomic<bool> stopping_{false};
};

// A loopback address nothing listens on: the port of a server that was started and stopped.
std::string refusedRootUrl();

}  // namespace updatetest
