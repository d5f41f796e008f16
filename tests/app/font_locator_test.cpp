/*
 * Checks how a search for a font file settles on its result: a configured path decides the
 * outcome, otherwise the first existing candidate wins. The first three cases write the files they
 * need into a test folder, while the last one depends on the fonts installed on the machine.
 */
#include "engine/sdl/font_locator.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_test_folder.hpp"

namespace engine {
namespace {

TEST(FontLocator, TakesTheFirstCandidateThatExists) {
  const TestFolder folder("fonts");
  const std::string present = folder.file("b.ttf");
  std::ofstream(present) << "x";
  const FontSearch search = locateKoreanFont("", "", {folder.file("a.ttf"), present, folder.file("c.ttf")});
  EXPECT_EQ(search.found, present);
  // Only a.ttf and b.ttf are recorded, because the search stops at its first hit and never reaches
  // c.ttf.
  EXPECT_EQ(search.searched.size(), 2u);
}

TEST(FontLocator, TheSettingWinsAndIsTakenFromTheContentFolder) {
  const TestFolder folder("fonts");
  std::filesystem::create_directories(folder.file("fonts"));
  std::ofstream(folder.file("fonts/mine.ttf")) << "x";
  // The candidate exists as well, so a search that ignored the setting would return this file.
  std::ofstream(folder.file("other.ttf")) << "x";
  const FontSearch search = locateKoreanFont("fonts/mine.ttf", folder.path(), {folder.file("other.ttf")});
  EXPECT_EQ(search.found, folder.file("fonts/mine.ttf"));
}

TEST(FontLocator, NothingFoundNamesEveryPlaceSearched) {
  const TestFolder folder("fonts");
  const FontSearch search = locateKoreanFont("", "", {folder.file("a.ttf"), folder.file("b.ttf")});
  EXPECT_TRUE(search.found.empty());
  const std::string message = search.errorMessage();
  EXPECT_NE(message.find(folder.file("a.ttf")), std::string::npos) << message;
  EXPECT_NE(message.find(folder.file("b.ttf")), std::string::npos) << message;
  EXPECT_NE(message.find("fonts-nanum"), std::string::npos) << message;
  // A setting that points nowhere is an error too, not a quiet fallback.
  std::ofstream(folder.file("b.ttf")) << "x";
  // b.ttf exists by now, so an empty result shows that the missing setting kept the candidates
  // from being used.
  const FontSearch configured = locateKoreanFont("missing.ttf", folder.path(), {folder.file("b.ttf")});
  EXPECT_TRUE(configured.found.empty());
  EXPECT_NE(configured.errorMessage().find("missing.ttf"), std::string::npos);
}

TEST(FontLocator, TheInstalledNanumGothicIsFound) {
  const FontSearch search = locateKoreanFont("", "");
  ASSERT_FALSE(search.found.empty()) << search.errorMessage();
  EXPECT_NE(search.found.find("NanumGothic"), std::string::npos);
}

}  // namespace
}  // namespace engine
