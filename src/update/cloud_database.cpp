/*
 * Fetches one JSON node over HTTP on a worker thread and hands the outcome back to the game
 * thread. The NodeReader constructor builds the address and starts run, which drives a libcurl
 * transfer, fills a NodeRead and posts a closure that calls done. Reader, worker and closure meet
 * in Shared, whose mutex guards game and multi: the destructor clears game there, and a null game
 * stops both the posting and the delivery of a result.
 */
#include "update/cloud_database.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/loop/game.hpp"
#include "engine/platform/atomic_file.hpp"

namespace game {
namespace {

// How often the worker looks up from a quiet connection to see whether it was cancelled.
constexpr int kPollMilliseconds = 100;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Slashes, dots and question marks fail the test, so a node name cannot add a path segment or a
// query to the address: "appInfo" passes, "a/b" does not.
bool isPlainKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

struct ReplyBuffer {
  std::string text;
  bool tooLong = false;
};

// libcurl's write callback, called once per chunk. A chunk that would pass the 65536-byte limit is
// dropped whole: with 65000 bytes held, 600 more make 65600 and end the transfer, while exactly
// 65536 still fits.
std::size_t keepReply(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reply = *static_cast<ReplyBuffer*>(user);
  const std::size_t bytes = size * count;
  if (reply.text.size() + bytes > CloudDatabase::kMaxReplyBytes) {
    reply.tooLong = true;
    return 0;  // stops the transfer
  }
  reply.text.append(data, bytes);
  return bytes;
}

std::string urlFromFile(const std::string& settingsFile) {
  const auto text = engine::readWholeFile(settingsFile);
  if (!text) return {};
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
  // in the empty result below.
  const auto settings = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!settings.is_object()) return {};
  const auto found = settings.find("cloudDatabaseUrl");
  if (found == settings.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

}  // namespace

std::string CloudDatabase::nodeUrl(std::string_view node) const {
  if (!isPlainKey(node)) return {};
  std::string_view root = rootUrl;
  if (!startsWith(root, "https://") && !startsWith(root, "http://")) return {};
  while (!root.empty() && root.back() == '/') root.remove_suffix(1);
  return std::string(root) + "/" + std::string(node) + ".json";
}

// Owned jointly by the reader and the posted closure, so a closure that runs after the reader is
// destroyed can still lock the mutex and find game null.
struct NodeReader::Shared {
  std::mutex mutex;
  engine::Game* game = nullptr;  // null once the reader is gone: nothing is posted any more
  Done done;
  std::atomic<bool> cancelled{false};
  CURLM* multi = nullptr;  // set while the transfer runs, so a cancel can wake it
};

NodeReader::NodeReader(engine::Game& game, const CloudDatabase& database, std::string_view node,
                       Done done)
    : shared_(std::make_shared<Shared>()) {
  initialiseCurlOnce();
  shared_->game = &game;
  shared_->done = std::move(done);
  std::string url = database.nodeUrl(node);
  // Started last, because run uses shared_ at once. The thread holds a plain this, which stays
  // valid because the destructor joins it.
  worker_ = std::thread(&NodeReader::run, this, std::move(url), database.timeoutSeconds);
}

NodeReader::~NodeReader() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->game = nullptr;
    // Set even when multi is still null: a worker that has not reached its loop yet sees the flag
    // there and skips the transfer.
    shared_->cancelled = true;
    if (shared_->multi != nullptr) curl_multi_wakeup(shared_->multi);
  }
  if (worker_.joinable()) worker_.join();
}

void NodeReader::run(std::string url, float timeoutSeconds) {
  NodeRead read;
  if (url.empty()) {
    read.failure = "no database address";
  } else {
    ReplyBuffer reply;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (easy == nullptr || multi == nullptr) {
      read.failure = "no transfer handle";
    } else {
      const long timeoutMs = static_cast<long>(timeoutSeconds * 1000.0f);
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      // A redirect is not followed; its 3xx status ends as a failure below.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &keepReply);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
      curl_multi_add_handle(multi, easy);
      {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->multi = multi;
      }
      int running = 1;
      while (running > 0 && !shared_->cancelled) {
        curl_multi_perform(multi, &running);
        if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
      }
      // Stays as the outcome when the loop was cancelled before libcurl reported the transfer
      // done.
      CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) outcome = message->data.result;
      }
      {
        // Cleared under the lock before the cleanup below, so the destructor cannot wake a handle
        // that is already freed.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->multi = nullptr;
      }
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &read.status);
      curl_multi_remove_handle(multi, easy);
      // Tested before outcome, since stopping in keepReply also makes libcurl report a write
      // error, which would hide the real reason.
      if (reply.tooLong) {
        read.failure = "reply too long";
      } else if (outcome != CURLE_OK) {
        read.failure = curl_easy_strerror(outcome);
      } else if (read.status != 200) {
        read.failure = "status " + std::to_string(read.status);
      } else {
        read.ok = true;
        read.body = std::move(reply.text);
      }
    }
    if (multi != nullptr) curl_multi_cleanup(multi);
    if (easy != nullptr) curl_easy_cleanup(easy);
  }

  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (shared_->game != nullptr) {
    // The game thread delivers it, and only while the reader still exists: a reader destroyed
    // between this post and the next frame has cleared `game` and never hears of it.
    shared_->game->postToGameThread([shared = shared_, result = std::move(read)] {
      Done done;
      {
        std::lock_guard<std::mutex> relock(shared->mutex);
        if (shared->game == nullptr) return;
        // Copied out so that done runs without the lock: a callback that destroys the reader
        // enters its destructor, which takes this same mutex.
        done = shared->done;
      }
      if (done) done(result);
    });
  }
  // Means the worker is through, not that done has run; the posted closure may still be waiting.
  finished_ = true;
}

std::string cloudDatabaseUrlFromSettings(const std::string& settingsFile) {
  const char* fromEnvironment = std::getenv(kCloudDatabaseEnvironmentVariable);
  // A variable that is set but empty counts as unset, so the file is read.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return urlFromFile(settingsFile);
}

}  // namespace game
