#pragma once
// The app's cloud database as far as the game needs it: one node read once over the database's
// REST door (GET {root}/{node}.json). The read runs on a worker thread of its own, so a slow or
// dead network never holds up a frame; its outcome is handed to the game thread through
// Game::postToGameThread and delivered there, and only if the reader still exists.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
class Game;
}

namespace game {

// What a read came back with: the reply text of a 200 reply, or why there is none.
struct NodeRead {
  bool ok = false;
  long status = 0;       // the HTTP status, 0 when no reply came
  std::string body;      // the reply text when ok
  std::string failure;   // why not, when not ok
};

// Where the database lives and how long a read may take.
struct CloudDatabase {
  static constexpr float kDefaultTimeoutSeconds = 4.0f;
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  std::string rootUrl;  // "https://…" or, for a local test database, "http://…"; empty: none
  float timeoutSeconds = kDefaultTimeoutSeconds;

  bool configured() const { return !rootUrl.empty(); }
  // The REST address of a node right below the root, or empty when `node` is not a plain key.
  std::string nodeUrl(std::string_view node) const;
};

// One read in flight. Destroying the reader cancels the read and waits for its thread, which
// takes a tenth of a second at most; a result not yet delivered is dropped.
class NodeReader {
 public:
  using Done = std::function<void(const NodeRead&)>;

  // Starts reading `node` of `database`; `done` runs later on the game thread of `game`.
  NodeReader(engine::Game& game, const CloudDatabase& database, std::string_view node, Done done);
  ~NodeReader();
  NodeReader(const NodeReader&) = delete;
  NodeReader& operator=(const NodeReader&) = delete;

  bool finished() const { return finished_.load(); }

 private:
  struct Shared;
  void run(std::string url, float timeoutSeconds);

  std::shared_ptr<Shared> shared_;
  std::atomic<bool> finished_{false};
  std::thread worker_;
};

// Reads the database root from "cloudDatabaseUrl" of the app settings file; the environment
// variable DUCKISLE_CLOUD_DATABASE_URL wins when set. Empty when neither names one.
inline constexpr const char* kCloudDatabaseEnvironmentVariable = "DUCKISLE_CLOUD_DATABASE_URL";
std::string cloudDatabaseUrlFromSettings(const std::string& settingsFile);

}  // namespace game
