// The version check through a real HTTP read of a loopback database: what a published version
// brings up, that failures and slow replies never ask the player to update and never stop the
// game, and the buttons of the update page. The one-time notice is in update_notice_test.cpp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"
#include "support/engine_fixture.hpp"
#include "update/loopback_database.hpp"
#include "update/new_update_alert.hpp"
#include "update/update_check.hpp"
#include "update/update_pages.hpp"

namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class VersionCheck : public testsupport::EngineFixture {
 protected:
  // Marking the one-time notice as shown keeps it from coming up beside the update page and taking
  // the taps meant for it.
  VersionCheck() {
    makeScene();
    game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  }

  // The check with its real pages on the canvas, reading from `root`.
  game::UpdateCheck& build(const std::string& root, float timeoutSeconds = 3.0f) {
    // Everything is wired before the caller's first frame, because the check starts its read in
    // that frame and needs its address and timeout by then.
    engine::Scene::BuildBatch batch(scene());
    pages_ = game::buildUpdatePages(canvas(), {"새로운 버전이 나왔어요!", "업데이트 소식"});
    engine::GameObject& holder = scene().createObject("UpdateCheck");
    auto& check = holder.addComponent<game::UpdateCheck>();
    check.dataBase.rootUrl = root;
    check.dataBase.timeoutSeconds = timeoutSeconds;
    auto& alert = holder.addComponent<game::NewUpdateAlert>();
    game::wireUpdatePages(pages_, check, alert);
    return check;
  }

  // Frames (with a little real time between them) until the read has come back and been
  // handed to the game thread. Game time moves on meanwhile, as it does for a player.
  void waitForReply(const game::UpdateCheck& check) {
    // A wall-clock limit, since the reply comes in real time however much game time the frames use
    // up. A read that hangs fails the test after ten seconds instead of blocking it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (check.readPending() && std::chrono::steady_clock::now() < deadline) {
      frame();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_FALSE(check.readPending()) << "the read never finished";
    frame();  // the hand-over runs at the start of the next frame
  }

  bool pageShown() const { return pages_.updatePage->activeSelf(); }

  // Points into the scene of the last build(); a test that makes a new scene has to build again
  // before it uses these.
  game::UpdatePages pages_;
};

// ---- what a published node brings up ------------------------------------------------------

struct Published {
  std::string what;
  std::string reply;
  bool page;
  // Each entry taken gives two lines, the version and then the address with the version joined on;
  // the running version follows only if the page is asked for. So "132" gives three lines, ending
  // in "131", while "131" gives two.
  std::vector<std::string> log;  // the check's own lines, in order
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const Published& p, std::ostream* out) { *out << p.what; }

const char* kStore = "https://store.example/duckisle";

// The page is for any difference, not just a newer version, so 130 brings it up as well as 132. A
// version or address that is not a string is not taken, and reading ends at such an entry: in
// aBadLaterEntryKeepsTheEarlierOne the 132 stands, although a well-formed 131 follows the bad one.
// In theRepliesOwnOrderNotSortedKeys the last entry as sent is "-a" with 130, which shows the
// page; sorted keys would end on "-b" with 131 and show none.
std::vector<Published> publishedCases() {
  return {
      {"sameVersion", R"({"-a1":{"appVersion":"131","url":"https://store.example/duckisle"}})", false,
       {"131", "https://store.example/duckisle131"}},
      {"olderVersion", R"({"-a1":{"appVersion":"130","url":"https://store.example/duckisle"}})", true,
       {"130", "https://store.example/duckisle130", "131"}},
      {"newerVersion", R"({"-a1":{"appVersion":"132","url":"https://store.example/duckisle"}})", true,
       {"132", "https://store.example/duckisle132", "131"}},
      {"versionAsNumber", R"({"-a1":{"appVersion":132,"url":"https://store.example/duckisle"}})", false,
       {}},
      {"addressAsNumber", R"({"-a1":{"appVersion":"132","url":7}})", false, {}},
      {"entryNotAMap", R"({"-a1":"132"})", false, {}},
      {"emptyNode", "null", false, {}},
      {"theLastEntryListedWins",
       R"({"-a1":{"appVersion":"132","url":"https://a.example"},"-a2":{"appVersion":"131","url":"https://b.example"}})",
       false, {"132", "https://a.example132", "131", "https://b.example131"}},
      {"aBadLaterEntryKeepsTheEarlierOne",
       R"({"-a1":{"appVersion":"132","url":"https://a.example"},"-a2":{"appVersion":131,"url":"https://b.example"},"-a3":{"appVersion":"131","url":"https://c.example"}})",
       true, {"132", "https://a.example132", "131"}},
      {"theRepliesOwnOrderNotSortedKeys",
       R"({"-b":{"appVersion":"131","url":"https://b.example"},"-a":{"appVersion":"130","url":"https://a.example"}})",
       true, {"131", "https://b.example131", "130", "https://a.example130", "131"}},
  };
}

class PublishedVersion : public VersionCheck, public ::testing::WithParamInterface<Published> {};

TEST_P(PublishedVersion, BringsUpTheUpdatePageOnlyForAReadVersionThatDiffers) {
  const Published& c = GetParam();
  updatetest::LoopbackDatabase database;
  database.answer(c.reply);
  game::UpdateCheck& check = build(database.rootUrl());
  frame();  // the check starts
  waitForReply(check);
  EXPECT_FALSE(pageShown()) << "nothing before the compare";
  // Takes game time past the compare, which comes about a second after the check starts. Only then
  // does the page's state say anything about the version.
  advance(1.2f);
  EXPECT_EQ(pageShown(), c.page);
  EXPECT_THAT(database.requests(), ElementsAre("GET /appInfo.json"));
  EXPECT_THAT(logTexts(), Not(Contains("error")));
}

TEST_P(PublishedVersion, LogsWhatItTookAndTheRunningVersionWhenItAsks) {
  const Published& c = GetParam();
  updatetest::LoopbackDatabase database;
  database.answer(c.reply);
  game::UpdateCheck& check = build(database.rootUrl());
  // Cleared after building and before the first frame, because the whole log is compared below and
  // lines from the setup would break the match.
  engine::clearLog();
  frame();
  waitForReply(check);
  advance(1.2f);
  EXPECT_EQ(logTexts(), c.log);
  EXPECT_EQ(check.nowVersion, "131");
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Replies, PublishedVersion, ::testing::ValuesIn(publishedCases()),
                         [](const ::testing::TestParamInfo<Published>& p) { return p.param.what; });

// ---- failures: "error", no page, the game goes on ----------------------------------------

struct Failure {
  std::string what;
  int status;
  std::string reply;
  std::chrono::milliseconds delay;
  // When set, the read goes to a port nobody listens on, and the status, reply and delay of the
  // case play no part.
  bool refused;
};

void PrintTo(const Failure& f, std::ostream* out) { *out << f.what; }

class FailedRead : public VersionCheck, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedRead, LogsErrorAndNeverAsksThePlayerToUpdate) {
  const Failure& c = GetParam();
  updatetest::LoopbackDatabase database;
  database.answer(c.reply, c.status, c.delay);
  const std::string root = c.refused ? updatetest::refusedRootUrl() : database.rootUrl();
  // The timeout is far below the 1500 ms delay of the slow case, so that read gives up at about
  // 0.4 s, while the undelayed replies have time to arrive.
  game::UpdateCheck& check = build(root, /*timeoutSeconds=*/0.4f);
  engine::clearLog();
  frame();
  const double started = game().time();
  waitForReply(check);
  advance(1.2f);
  EXPECT_THAT(logTexts(), Contains("error"));
  EXPECT_THAT(logTexts(), Contains(::testing::StartsWith("version check failed: "))) << "no reason given";
  // No version is kept from a failed read, and without one the compare has nothing that could
  // bring up the page.
  EXPECT_FALSE(check.newVersion.has_value());
  EXPECT_FALSE(pageShown());
  EXPECT_GT(game().time() - started, 1.0) << "frames kept coming while the read was out";
}

// The replies are chosen so that one thing alone makes each read fail. The 500 and the slow reply
// carry a newer version that would bring up the page if it were taken, and the long one is valid
// JSON, a null after 102400 spaces, so only its size can be refused.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRead,
    ::testing::Values(
        Failure{"serverError", 500, R"({"-a1":{"appVersion":"132","url":"https://x.example"}})", 0ms, false},
        Failure{"notFound", 404, "{}", 0ms, false},
        Failure{"refusedConnection", 200, "{}", 0ms, true},
        Failure{"slowerThanTheTimeout", 200, R"({"-a1":{"appVersion":"132","url":"https://x.example"}})",
                1500ms, false},
        Failure{"notJson", 200, "<html>오류</html>", 0ms, false},
        Failure{"tooLong", 200, std::string(100 * 1024, ' ') + "null", 0ms, false}),
    [](const ::testing::TestParamInfo<Failure>& p) { return p.param.what; });

TEST_F(VersionCheck, WithNoDatabaseSetNothingIsReadAndNothingAsked) {
  game::UpdateCheck& check = build("");
  engine::clearLog();
  frame();
  // Already false after the first frame: with an empty address no read is begun, so there is
  // nothing to wait for.
  EXPECT_FALSE(check.readPending());
  advance(1.5f);
  // The exact list also shows that the compare a second later adds no line of its own.
  EXPECT_THAT(logTexts(), ElementsAre("error", "version check skipped: no database address is set"));
  EXPECT_FALSE(pageShown());
}

// Unlike the empty address, this one is set but has a scheme that is not HTTP, and it has to end
// in the logged error with no page.
TEST_F(VersionCheck, ADatabaseAddressThatIsNoWebAddressIsNeverRead) {
  game::UpdateCheck& check = build("file:///etc");
  frame();
  waitForReply(check);
  advance(1.2f);
  EXPECT_THAT(logTexts(), Contains("error"));
  EXPECT_FALSE(pageShown());
}

// ---- a reply after the compare -------------------------------------------------------------

TEST_F(VersionCheck, AReplyAfterTheCompareIsComparedWhenItComes) {
  // The two versions tell a late compare from a page that comes up on any late reply: 132 has to
  // show it and 131 must not.
  for (const char* version : {"132", "131"}) {
    SCOPED_TRACE(version);
    makeScene();
    updatetest::LoopbackDatabase database;
    database.answer(std::string(R"({"-a1":{"appVersion":")") + version +
                        R"(","url":"https://store.example"}})",
                    200, 400ms);
    game::UpdateCheck& check = build(database.rootUrl());
    frame();
    advance(1.2f);  // headless frames run far faster than the reply comes
    ASSERT_TRUE(check.readPending()) << "the compare ran before the reply";
    EXPECT_FALSE(pageShown()) << "no version read: nothing asked";
    waitForReply(check);
    // No more game time is advanced after the wait, so the late reply has to be compared as it is
    // handed over.
    EXPECT_EQ(pageShown(), std::string(version) != "131");
  }
}

// The server answers only the exact path /appInfo.json, so a doubled slash from joining root and
// node would leave the request list empty.
TEST_F(VersionCheck, ARootWithATrailingSlashReadsTheSameNode) {
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-a1":{"appVersion":"130","url":"https://store.example"}})");
  game::UpdateCheck& check = build(database.rootUrl() + "/");
  frame();
  waitForReply(check);
  advance(1.2f);
  EXPECT_THAT(database.requests(), ElementsAre("GET /appInfo.json"));
  EXPECT_TRUE(pageShown());
}

TEST_F(VersionCheck, LeavingTheSceneWhileTheReadIsOutDropsItQuietly) {
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-a1":{"appVersion":"130","url":"https://store.example"}})", 200, 500ms);
  build(database.rootUrl());
  frame();
  const auto until = std::chrono::steady_clock::now() + 2s;
  // The server notes a request before it starts the delay, so this loop ends while the reply is
  // still held back. Without the wait the scene could be left before the read had reached the
  // server.
  while (database.requests().empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_FALSE(database.requests().empty());
  engine::clearLog();
  makeScene("next");  // the farm scene ends with the read still out
  // Sixty sleeps of 10 ms make at least 600 ms, longer than the 500 ms delay, so the reply falls
  // due while the next scene is running. A reply still handed to the old check would log "130".
  for (int i = 0; i < 60; ++i) {
    frame();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_THAT(logTexts(), Not(Contains("130")));
  EXPECT_THAT(logTexts(), Not(Contains("error")));
}

// ---- the update page's buttons ---------------------------------------------------------------

struct StoreAddress {
  std::string url;
  bool opened;
};

TEST_F(VersionCheck, TheUpdateButtonOpensOnlyAnHttpsStoreAddress) {
  const StoreAddress cases[] = {{kStore, true},
                                {"HTTPS://store.example/x", false},
                                {"http://store.example/duckisle", false},
                                {"javascript:alert(1)", false},
                                {"market://details?id=duck", false},
                                {"https://", false},
                                {"", false}};
  for (const StoreAddress& c : cases) {
    SCOPED_TRACE(c.url);
    makeScene();
    game::UpdateCheck& check = build("");
    frame();
    // With no database there is no read to fill in the address or raise the page, so the test sets
    // both by hand, after the check has had its first frame.
    check.URL = c.url;
    pages_.updatePage->setActive(true);
    advance(0.3f);  // the pop-in
    // Counted anew for each case, so an address opened in an earlier pass is not taken for this
    // one.
    const std::size_t before = backend().urlsOpened().size();
    tapWidget(pages_.update->gameObject());
    EXPECT_EQ(backend().urlsOpened().size(), before + (c.opened ? 1 : 0));
    if (c.opened) {
      EXPECT_EQ(backend().urlsOpened().back(), c.url);
    }
    // Neither an opened nor a refused address ends the game; that is left to the quit button.
    EXPECT_FALSE(game().quitRequested());
  }
}

TEST_F(VersionCheck, TheQuitButtonQuitsTheGame) {
  build("");
  frame();
  pages_.updatePage->setActive(true);
  advance(0.3f);
  tapWidget(pages_.quit->gameObject());
  EXPECT_TRUE(game().quitRequested());
}

// An empty string is how nodeUrl refuses. It does so for a node name that is empty or holds a path
// or query part, which could lead the read away from the node under the root, and for a root whose
// scheme is not a web one.
TEST(DatabaseAddress, NodeAddressesStayBelowTheRoot) {
  game::CloudDatabase database{"https://duck.example/db", 1};
  EXPECT_EQ(database.nodeUrl("appInfo"), "https://duck.example/db/appInfo.json");
  EXPECT_EQ(database.nodeUrl("../secret"), "");
  EXPECT_EQ(database.nodeUrl("a/b"), "");
  EXPECT_EQ(database.nodeUrl("a?x=1"), "");
  EXPECT_EQ(database.nodeUrl(""), "");
  database.rootUrl = "ftp://duck.example";
  EXPECT_EQ(database.nodeUrl("appInfo"), "");
}

}  // namespace
