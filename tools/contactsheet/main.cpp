// contactsheet: every picture of content/art in one labelled PNG, or one picture at one size.
//   contactsheet --art DIR --out sheet.png [--only ducks/] [--cell 128] [--columns 16] [--font F]
//   contactsheet --art DIR --single ducks/duck01_grown --size 64 --out duck.png
// Exits with 1 when a picture does not load or draws nothing, listing the offenders.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_list.hpp"
#include "sheet_renderer.hpp"
#include "svg_raster.hpp"

namespace {

struct Options {
  std::string artDir, out, only, single, font;
  int size = 64;
  contactsheet::SheetLayout layout;
};

// Reads the arguments as key and value pairs, two at a time; an unknown key refuses the whole
// command line.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--art") options.artDir = value;
    else if (key == "--out") options.out = value;
    else if (key == "--only") options.only = value;
    else if (key == "--single") options.single = value;
    else if (key == "--font") options.font = value;
    else if (key == "--size") options.size = std::atoi(value.c_str());
    else if (key == "--cell") options.layout.cell = std::atoi(value.c_str());
    else if (key == "--columns") options.layout.columns = std::atoi(value.c_str());
    else return false;
  }
  // The checks for positive numbers also catch text that is no number, since atoi turns "abc" into
  // 0. The sheet's size and the row breaks are computed from cell and columns.
  return !options.artDir.empty() && !options.out.empty() && options.size > 0 &&
         options.layout.cell > 0 && options.layout.columns > 0;
}

// The label font comes from the fonts-nanum package unless --font or DUCKISLE_FONT says otherwise.
std::string findFont(const std::string& requested) {
  // The order is the priority: the command line, then the environment, then the installed fonts. A
  // requested file that does not exist is passed over for the next candidate; an empty result
  // means none was found.
  std::vector<std::string> candidates;
  if (!requested.empty()) candidates.push_back(requested);
  if (const char* fromEnv = std::getenv("DUCKISLE_FONT")) candidates.emplace_back(fromEnv);
  candidates.emplace_back("/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
  candidates.emplace_back("/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf");
  for (const std::string& candidate : candidates) {
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other one would throw.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

// Loads the picture into a square box of size by size pixels and saves the result directly,
// without checker or label.
int renderSingle(const Options& options, const contactsheet::PictureList& pictures) {
  std::string error;
  contactsheet::SurfacePtr picture =
      contactsheet::SvgRaster::load(pictures.fileOf(options.single), options.size, options.size, error);
  if (!picture) {
    std::fprintf(stderr, "%s: %s\n", options.single.c_str(), error.c_str());
    return 1;
  }
  if (IMG_SavePNG(picture.get(), options.out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", options.out.c_str(), IMG_GetError());
    return 1;
  }
  return 0;
}

// Narrows the list in place, so the count printed at the end covers just the names kept by the
// prefix.
int renderSheet(const Options& options, contactsheet::PictureList& pictures) {
  pictures.keepPrefix(options.only);
  const std::string fontFile = findFont(options.font);
  // A null font is allowed from here on: the renderer then skips the labels and the sheet is still
  // drawn.
  TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 11);
  if (font == nullptr) std::fprintf(stderr, "no label font found; drawing the sheet without names\n");
  contactsheet::SheetRenderer renderer(options.layout, font);
  contactsheet::SheetResult result = renderer.render(pictures);
  // The renderer only borrows the font, so it is closed here, after the last label is drawn and
  // before main calls TTF_Quit.
  if (font != nullptr) TTF_CloseFont(font);
  int status = 0;
  // Failed pictures set the exit status but do not stop the sheet from being saved, so the marked
  // cells can be looked at.
  for (const std::string& failure : result.failures) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    status = 1;
  }
  // The sheet is null when its surface could not be created; the reason was then already printed
  // among the failures.
  if (!result.sheet || IMG_SavePNG(result.sheet.get(), options.out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", options.out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%zu pictures -> %s\n", pictures.names().size(), options.out.c_str());
  if (pictures.names().empty()) {
    std::fprintf(stderr, "no pictures found under %s\n", options.artDir.c_str());
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: contactsheet --art DIR --out FILE.png [--only PREFIX] [--cell N] "
                 "[--columns N] [--font FILE] | --single NAME --size N\n");
    return 2;
  }
  // No SDL subsystem is requested because all drawing goes to surfaces in memory. The checks
  // differ because IMG_Init returns the formats it made ready, so 0 is failure there, while the
  // other two return 0 on success.
  if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL start-up failed: %s\n", SDL_GetError());
    return 1;
  }
  contactsheet::PictureList pictures = contactsheet::PictureList::scan(options.artDir);
  // The status is kept until the libraries are shut down; the surfaces and the font are already
  // released when either function returns.
  const int status = options.single.empty() ? renderSheet(options, pictures)
                                            : renderSingle(options, pictures);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return status;
}
