// Arbitrary bytes as a data folder of the save store, in memory: the input is cut into pieces
// at every "\n--\n"; the pieces become the files of a save pass (the first byte of each piece
// says whether it is stored as it is or put into the envelope first), then a commit record and
// staged files. The folder is settled as at start-up and every file is read the ways the load
// routines read it, with and without a backup folder; nothing may crash or leak a failure.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_pieces.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_load_error.hpp"
#include "save/save_set.hpp"
#include "save/save_store.hpp"

namespace {

namespace sf = game::savefile;

const game::SaveFile kFiles[] = {sf::J_savetime, sf::chicknum,  sf::eggNum,    sf::chickdata,
                                 sf::eggdata,    sf::invendata, sf::duckUIdata, sf::housedata,
                                 sf::housefeeddata};

void readEveryWay(const game::SaveStore& store) {
  for (const game::SaveFile& file : kFiles) {
    (void)game::tryLoad([&] { (void)store.readObject(file); });
    (void)game::tryLoad([&] { (void)store.readArray(file, [](const nlohmann::json& list) {
      if (list.size() > 30) throw game::SaveLoadError("long");
    }); });
    (void)game::tryLoad([&] { (void)store.readSingleInt(file, "chickNum", [](std::int32_t n) { return n >= 0; }); });
    (void)game::tryLoad([&] { (void)store.readSingleTimestampSeconds(file, "J_savetime"); });
    (void)game::tryLoad([&] { (void)store.readSingleBool(file, "flag"); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  game::MemorySaveFiles files;
  game::JsonAES cipher;
  cipher.key = "fuzzKey123456789";
  const std::string folder = "/data";
  const game::SaveStore store(folder, cipher, &files);
  const std::vector<std::string> parts = fuzzing::pieces(input);
  std::size_t next = 0;
  const auto place = [&](const std::string& path, const std::string& piece) {
    if (piece.empty()) return;
    const std::string body = piece.substr(1);
    files.files()[path] = (piece[0] & 1) ? store.storedForm(body, game::SaveForm::envelope).value_or("") : body;
  };
  for (const game::SaveFile& file : kFiles) {
    if (next >= parts.size()) break;
    place(folder + std::string(file.name), parts[next++]);
  }
  // Then a commit record and a few staged files of an interrupted pass, and the backup.
  if (next < parts.size()) files.files()[folder + "/savecommit.json"] = parts[next++];
  for (const game::SaveFile& file : kFiles) {
    if (next >= parts.size()) break;
    place(folder + std::string(file.name) + ".new", parts[next++]);
  }
  for (const game::SaveFile& file : kFiles) {
    if (next >= parts.size()) break;
    place(folder + "/backup" + std::string(file.name), parts[next++]);
  }
  (void)game::settleSaveSet(folder, files);
  readEveryWay(store);
  std::vector<game::SaveReadNote> notes;
  game::SaveStore withBackup = store;
  withBackup.fallBackTo(folder + "/backup", &notes);
  readEveryWay(withBackup);
  // A pass over what is there must commit whole.
  game::SaveSetCommit pass(folder, files);
  for (const game::SaveFile& file : kFiles) pass.stage(std::string(file.name), "x");
  if (!pass.commit()) std::abort();
  for (const auto& [path, bytes] : files.files())
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".new") == 0 && path.rfind(folder + "/backup", 0) != 0)
      std::abort();
  return 0;
}
