// What the envelope costs a save pass: encrypt + atomic write and read + decrypt of a 4 KB and a
// 64 KB save text, beside a plain atomic write and read of the same bytes; and what a whole pass
// costs as one committed set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/atomic_file.hpp"
#include "save/save_json_writer.hpp"
#include "save/save_files.hpp"
#include "save/save_set.hpp"
#include "save/save_store.hpp"

namespace {

using game::SaveFile;
using game::SaveForm;

// A storage-box-like record.
struct Slot {
  std::int32_t itemOX = 1, itemcode = 12, itemnum = 5, playeritem = 2;
  game::SaveVec3 boxpos{1.5f, -2.25f, -5.0f};
  template <class V>
  void fields(V& v) {
    v("boxpos", boxpos);
    v("itemOX", itemOX);
    v("itemcode", itemcode);
    v("itemnum", itemnum);
    v("playeritem", playeritem);
  }
};

// A list of such records, about `bytes` of JSON text.
std::string saveTextOfSize(std::size_t bytes) {
  std::vector<Slot> slots(1);
  while (game::SaveJsonWriter::toText(slots).size() < bytes) slots.push_back(Slot{});
  return game::SaveJsonWriter::toText(slots);
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "duckisle-save-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

BenchFolder& folder() {
  static BenchFolder instance;
  return instance;
}

game::SaveStore store() {
  return game::SaveStore(folder().path(), game::JsonAES{"benchmarkKeyText"});
}

constexpr SaveFile kEnvelopeFile{"/bench_envelope.json", SaveForm::envelope};
constexpr SaveFile kPlainFile{"/bench_plain.json", SaveForm::plain};

void EnvelopeWrite(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  const auto saves = store();
  for (auto _ : state) benchmark::DoNotOptimize(saves.writeText(kEnvelopeFile, text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void PlainWrite(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  const auto saves = store();
  for (auto _ : state) benchmark::DoNotOptimize(saves.writeText(kPlainFile, text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void EnvelopeRead(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  const auto saves = store();
  if (!saves.writeText(kEnvelopeFile, text)) state.SkipWithError("could not write");
  for (auto _ : state) benchmark::DoNotOptimize(saves.readJsonText(kEnvelopeFile));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void PlainRead(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  const auto saves = store();
  if (!saves.writeText(kPlainFile, text)) state.SkipWithError("could not write");
  for (auto _ : state) benchmark::DoNotOptimize(saves.readJsonText(kPlainFile));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The cipher alone, without the disk.
void EncryptOnly(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(game::JsonAES::Encrypt(text, "benchmarkKeyText"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void DecryptOnly(benchmark::State& state) {
  const std::string text = saveTextOfSize(static_cast<std::size_t>(state.range(0)));
  const std::string envelope = game::JsonAES::Encrypt(text, "benchmarkKeyText").value_or("");
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::JsonAES::Decrypt(envelope, "benchmarkKeyText"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

// A whole save pass of ten files of `bytes` each: as one committed set (every file durable beside
// its old one, the commit record, the renames, the folder synced, the record removed) and, for
// comparison, as ten files each replaced atomically on its own, as before the set was one.
std::vector<std::pair<std::string, std::string>> passFiles(std::size_t bytes) {
  std::vector<std::pair<std::string, std::string>> files;
  const std::string text = saveTextOfSize(bytes);
  for (int i = 0; i < 10; ++i) files.emplace_back("/bench_set" + std::to_string(i) + ".json", text);
  return files;
}

void SetCommit(benchmark::State& state) {
  const auto files = passFiles(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    game::SaveSetCommit pass(folder().path(), game::diskSaveFiles());
    for (const auto& [name, bytes] : files) pass.stage(name, bytes);
    if (!pass.commit()) state.SkipWithError("the set was not committed");
  }
}

void FilesOneByOne(benchmark::State& state) {
  const auto files = passFiles(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (const auto& [name, bytes] : files)
      if (!game::replaceFileAtomically(game::diskSaveFiles(), folder().path(), name, bytes))
        state.SkipWithError("a file was not written");
  }
}

// What every start-up pays before its load pass: settling a folder with nothing to settle.
void SettleCleanFolder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::settleSaveSet(folder().path(), game::diskSaveFiles()));
}

BENCHMARK(SetCommit)->Arg(1 << 10)->Arg(8 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilesOneByOne)->Arg(1 << 10)->Arg(8 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettleCleanFolder)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnvelopeWrite)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWrite)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnvelopeRead)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainRead)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncryptOnly)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecryptOnly)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
