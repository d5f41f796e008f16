/*
 * Serves one JSON node over real HTTP from a background thread. The handler records the request
 * and copies the set reply under the same mutex that answer() and requests() take, then sits out
 * the delay with the lock released, so a test can look at the requests while a reply is still held
 * back. The constructor returns only once the server is running.
 */
#include "update/loopback_database.hpp"

#include <httplib.h>

namespace updatetest {

LoopbackDatabase::LoopbackDatabase() : server_(std::make_unique<httplib::Server>()) {
  server_->Get("/appInfo.json", [this](const httplib::Request& request, httplib::Response& response) {
    std::string body;
    int status = 200;
    std::chrono::milliseconds delay{};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request.method + " " + request.path);
      body = body_;
      status = status_;
      delay = delay_;
    }
    // A slow database: wait in small steps so that stopping the server is never held up long.
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until && !stopping_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    response.status = status;
    response.set_content(body, "application/json");
  });
  // Binding comes before the thread starts, so port_ is settled by the time rootUrl() can be
  // called.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackDatabase::~LoopbackDatabase() { stop(); }

void LoopbackDatabase::stop() {
  // Set first, so a handler in the middle of its delay leaves at its next 10 ms step and the join
  // below does not wait out the rest.
  stopping_ = true;
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackDatabase::answer(std::string body, int status, std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(mutex_);
  body_ = std::move(body);
  status_ = status;
  delay_ = delay;
}

std::string LoopbackDatabase::rootUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackDatabase::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::string refusedRootUrl() {
  LoopbackDatabase closed;
  const std::string url = closed.rootUrl();
  closed.stop();
  return url;
}

}  // namespace updatetest
