// The version check's cost on the game thread. The read itself runs on a worker; what a frame
// can feel is starting it, destroying a reader whose read is still out (a scene that ends while
// the network is slow) and taking the reply when it is handed over.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/engine.hpp"
#include "update/cloud_database.hpp"
#include "update/update_check.hpp"

namespace {

// A loopback database that answers after `delay`.
class Database {
 public:
  explicit Database(std::chrono::milliseconds delay) : delay_(delay) {
    server_.Get("/appInfo.json", [this](const httplib::Request&, httplib::Response& response) {
      const auto until = std::chrono::steady_clock::now() + delay_;
      while (std::chrono::steady_clock::now() < until && !stopping_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      response.set_content(R"({"-N1":{"appVersion":"131","url":"https://store.example/duckisle"}})",
                           "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Database() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::chrono::milliseconds delay_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

// A headless game on a data folder of its own, never the player's.
std::string benchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "duckisle-update-bench";
  std::filesystem::create_directories(folder);
  return folder.string();
}

struct Bench {
  engine::HeadlessBackend backend{1280, 720};
  engine::Game game{backend, engine::GameOptions{benchFolder(), std::nullopt}};
};

// Starting a read: the reader and its worker thread are made; the read goes on without us.
void BM_StartARead(benchmark::State& state) {
  Database database(std::chrono::milliseconds(2000));
  Bench bench;
  game::CloudDatabase cloud{database.root(), 5};
  for (auto _ : state) {
    auto reader = std::make_unique<game::NodeReader>(bench.game, cloud, "appInfo",
                                                     [](const game::NodeRead&) {});
    benchmark::DoNotOptimize(reader.get());
    state.PauseTiming();
    reader.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartARead)->Unit(benchmark::kMicrosecond)->Iterations(50);

// A scene ending while the read is still out: the reader is cancelled and its thread joined.
void BM_CancelAReadStillOut(benchmark::State& state) {
  Database database(std::chrono::milliseconds(2000));
  Bench bench;
  game::CloudDatabase cloud{database.root(), 5};
  for (auto _ : state) {
    state.PauseTiming();
    auto reader = std::make_unique<game::NodeReader>(bench.game, cloud, "appInfo",
                                                     [](const game::NodeRead&) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the request is on the wire
    state.ResumeTiming();
    reader.reset();
  }
}
BENCHMARK(BM_CancelAReadStillOut)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Taking a reply on the game thread: parsing the node, the log lines, the compare.
void BM_TakeAReply(benchmark::State& state) {
  Bench bench;
  engine::setLogEcho(false);
  engine::Scene& scene = bench.game.makeActiveScene("bench");
  engine::GameObject& holder = scene.createObject("UpdateCheck");
  auto& check = holder.addComponent<game::UpdateCheck>();
  check.nowVersion = "131";
  game::NodeRead read;
  read.ok = true;
  read.status = 200;
  read.body = R"({"-N1":{"appVersion":"131","url":"https://store.example/duckisle"}})";
  for (auto _ : state) {
    check.infoRead(read);
    benchmark::DoNotOptimize(check.newVersion);
  }
}
BENCHMARK(BM_TakeAReply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
