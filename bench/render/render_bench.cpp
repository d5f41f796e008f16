// What one frame costs the CPU with the SDL backend: a busy field (400 sprites, 40 texts) at
// 1280x720 against an empty frame (just the clear and the bars). The ratio is printed at the end.
// Runs on SDL's offscreen video driver unless SDL_VIDEODRIVER says otherwise. Each frame is
// measured twice: the drawing thread's CPU time, and the whole process's (a software OpenGL
// spreads its rasterising over threads of its own).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/sdl_backend.hpp"

namespace {

constexpr int kSprites = 400;
constexpr int kTexts = 40;
constexpr const char* kBusy = "BM_Frame_400Sprites40Texts";
constexpr const char* kEmpty = "BM_Frame_Empty";

std::unique_ptr<engine::SdlBackend> backend;
std::vector<std::string> pictureNames;
std::vector<std::string> textValues;

// A few duck-ish pictures: body, head, beak and eye, so rasterising is not trivially cheap.
void writePictures(const std::filesystem::path& folder) {
  const char* bodies[] = {"#f7d54a", "#ffffff", "#c98b4f", "#7fb3e6", "#e98fb3", "#9bd47a", "#b58bd9", "#f2a65a"};
  for (int i = 0; i < 8; ++i) {
    const std::string name = "bench_duck" + std::to_string(i);
    std::ofstream(folder / (name + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)"
        << R"(<ellipse cx="128" cy="236" rx="72" ry="10" fill="#3d2b2b" opacity="0.15"/>)"
        << R"(<path d="M40 150 C40 90 120 90 170 130 C210 160 200 220 130 225 C70 228 40 200 40 150 Z" fill=")"
        << bodies[i] << R"(" stroke="#3d2b2b" stroke-width="4"/>)"
        << R"(<circle cx="170" cy="90" r="45" fill=")" << bodies[i] << R"(" stroke="#3d2b2b" stroke-width="4"/>)"
        << R"(<path d="M205 95 L245 105 L205 118 Z" fill="#f39f4b"/><circle cx="182" cy="80" r="7" fill="#222"/>)"
        << "</svg>";
    pictureNames.push_back(name);
  }
}

engine::DrawList busyFrame() {
  engine::DrawList frame;
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> across(-8.5f, 8.5f), up(-4.8f, 4.8f), size(0.5f, 1.6f);
  for (int i = 0; i < kSprites; ++i) {
    engine::SpriteDraw sprite;
    sprite.picture = pictureNames[static_cast<size_t>(i) % pictureNames.size()];
    const float side = size(random);
    sprite.rect = {across(random), up(random), side, side};
    sprite.flipX = i % 2 == 0;
    sprite.rotationDegrees = i % 7 == 0 ? 12.0f : 0.0f;
    sprite.tint = {1, 1, 1, i % 5 == 0 ? 0.8f : 1.0f};
    sprite.order = i;
    frame.sprites.push_back(sprite);
  }
  const char* words[] = {"오리섬", "먹이 주기", "코인", "상점", "레벨 업!", "알 부화 중", "도감", "보관함", "작물", "사과나무"};
  // Filled once: the frame's texts are views into these strings.
  if (textValues.empty()) {
    for (int i = 0; i < kTexts; ++i) textValues.push_back(std::string(words[i % 10]) + " " + std::to_string(i % 20));
  }
  for (int i = 0; i < kTexts; ++i) {
    engine::UiDraw text;
    text.kind = engine::UiDraw::Kind::Text;
    text.text = textValues[static_cast<size_t>(i)];
    text.rect = {-1000.0f + static_cast<float>(i % 5) * 500, 600.0f - static_cast<float>(i / 5) * 150, 480, 100};
    text.fontSize = 48;
    text.color = {0.2f, 0.15f, 0.1f, 1};
    frame.ui.push_back(text);
  }
  return frame;
}

void BM_Frame_Empty(benchmark::State& state) {
  const engine::DrawList frame;
  for (auto _ : state) backend->present(frame);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_Frame_400Sprites40Texts(benchmark::State& state) {
  const engine::DrawList frame = busyFrame();
  backend->present(frame);  // pictures and texts are made once; the frames after reuse them
  for (auto _ : state) backend->present(frame);
  state.SetItemsProcessed(state.iterations());
  state.counters["sprites"] = kSprites;
  state.counters["texts"] = kTexts;
  // Renderer calls the frame cost: neighbouring draws from one texture go out as one.
  state.counters["draws"] = backend->lastFrameStats().draws;
  state.counters["textureChanges"] = backend->lastFrameStats().textureChanges;
}
BENCHMARK(BM_Frame_400Sprites40Texts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_400Sprites40Texts)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Prints the busy frame's CPU time as a multiple of the empty frame's, for each way of measuring.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string measure = run.run_name.time_type.empty() ? "thread" : run.run_name.time_type;
      cpu_[measure][run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [measure, times] : cpu_) {
      if (times.count(kBusy) == 0 || times.count(kEmpty) == 0 || times[kEmpty] <= 0) continue;
      std::printf("%s CPU: busy frame %.1f us, empty frame %.1f us, ratio %.2f\n", measure.c_str(), times[kBusy],
                  times[kEmpty], times[kBusy] / times[kEmpty]);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path art = std::filesystem::temp_directory_path() / "duckisle-render-bench";
  std::filesystem::create_directories(art);
  writePictures(art);
  engine::SdlBackendOptions options;
  options.vsync = false;
  options.artDir = art.string();
  options.soundDir = art.string();
  options.audio = false;  // nothing to hear, and no mixer thread in the figures
  try {
    backend = std::make_unique<engine::SdlBackend>(options);
  } catch (const engine::SdlStartupError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("renderer: %s, %dx%d\n", backend->rendererName().c_str(), backend->screenWidth(), backend->screenHeight());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  backend.reset();
  std::filesystem::remove_all(art);
  return 0;
}
