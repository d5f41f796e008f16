// farmgen FOLDER [--ducks N] [--eggs N] [--placed N] [--crops N] [--trees N] [--box N]
//                [--slots N] [--herd N] [--island N] [--claimed N] [--waiting N] [--seed N]
// Writes a full farm's save set into FOLDER; a game started with --data-dir FOLDER restores it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "farmgen.hpp"
#include "scenes/game_content.hpp"

namespace {

bool readCount(const char* text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 100000) return false;
  out = static_cast<int>(value);
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: farmgen FOLDER [--ducks N] [--eggs N] [--placed N] [--crops N] [--trees N] "
               "[--box N] [--slots N] [--herd N] [--island N] [--claimed N] [--waiting N] [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    usage();
    return 0;
  }
  // A first word that looks like an option is a mistyped command, not a folder to fill.
  if (argc < 2 || argv[1][0] == '-') return usage();
  farmgen::FarmSize size;
  struct Option {
    std::string_view flag;
    int* target;
  };
  int seed = static_cast<int>(size.seed);
  const Option options[] = {{"--ducks", &size.ducks}, {"--eggs", &size.eggs},
                            {"--placed", &size.placedObjects}, {"--crops", &size.crops},
                            {"--trees", &size.trees}, {"--box", &size.boxPlaces},
                            {"--slots", &size.slots}, {"--herd", &size.herd},
                            {"--island", &size.island}, {"--claimed", &size.medalsClaimed},
                            {"--waiting", &size.medalsWaiting}, {"--seed", &seed}};
  for (int i = 2; i < argc; i += 2) {
    const Option* found = nullptr;
    for (const Option& option : options)
      if (option.flag == argv[i]) found = &option;
    if (!found || i + 1 >= argc || !readCount(argv[i + 1], *found->target)) return usage();
  }
  size.seed = static_cast<std::uint32_t>(seed);
  try {
    const game::GameContent content = game::loadGameContent(DUCKISLE_CONTENT_DIR);
    const farmgen::FarmGenResult result = farmgen::writeFarm(argv[1], content, size);
    if (!result.ok) {
      std::fprintf(stderr, "farmgen: %s\n", result.error.c_str());
      return 1;
    }
    for (const std::string& group : result.written) std::printf("%s\n", group.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "farmgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
