/*
 * Turns the command-line words into AppFlags and stops at the first one it cannot accept.
 * parseAppFlags() splits a name from its inline value, handles the flags without a value itself,
 * and passes the text of the others to a handler from the valueFlags() table. A handler stores its
 * value and returns an empty string, or returns the error text; that string becomes
 * FlagParse::error, which ok() tests. A new value flag needs a table entry here and a line in
 * usageText().
 */
#include "app/app_flags.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

constexpr int kLargestWindowSide = 16384;

// The whole text must be one number. "12px" fails because reading stops before the end, a value
// too large for Number sets the error, and an unsigned target takes no minus sign, so a seed of -1
// is refused.
template <class Number>
bool parseWhole(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc{} && stop == end && !text.empty();
}

bool parseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  // from_chars also reads "inf" and "nan" as numbers; the isfinite test keeps them out of the
  // game's timing.
  return error == std::errc{} && stop == end && !text.empty() && std::isfinite(out);
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2", which
// is no whole number. The outputs are written before the range is checked, so they mean something
// only when this returns true.
bool parseWindow(const std::string& text, int& width, int& height) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  return parseWhole(text.substr(0, cross), width) && parseWhole(text.substr(cross + 1), height) && width > 0 &&
         height > 0 && width <= kLargestWindowSide && height <= kLargestWindowSide;
}

using ValueHandler = std::function<std::string(const std::string&, AppFlags&)>;

const std::map<std::string, ValueHandler>& valueFlags() {
  // Built once, on the first call. Each call must return the same map, because parseAppFlags()
  // compares an iterator from one call with end() from another.
  static const std::map<std::string, ValueHandler> handlers = {
      {"--data-dir",
       [](const std::string& value, AppFlags& flags) -> std::string {
         if (value.empty()) return "--data-dir needs a folder";
         flags.dataDir = value;
         return {};
       }},
      {"--seed",
       [](const std::string& value, AppFlags& flags) -> std::string {
         std::uint64_t seed = 0;
         if (!parseWhole(value, seed)) return "--seed needs a whole number from 0, got '" + value + "'";
         flags.seed = seed;
         return {};
       }},
      {"--window",
       [](const std::string& value, AppFlags& flags) -> std::string {
         if (!parseWindow(value, flags.windowWidth, flags.windowHeight)) {
           return "--window needs WIDTHxHEIGHT in pixels (like 1280x720), got '" + value + "'";
         }
         return {};
       }},
      {"--frame-dt",
       [](const std::string& value, AppFlags& flags) -> std::string {
         double seconds = 0;
         // Zero is refused here, though --quit-after takes it: a fixed step of 0 would leave game
         // time standing still.
         if (!parseSeconds(value, seconds) || seconds <= 0) {
           return "--frame-dt needs a positive number of seconds, got '" + value + "'";
         }
         flags.frameDt = static_cast<float>(seconds);
         return {};
       }},
      {"--script",
       [](const std::string& value, AppFlags& flags) -> std::string {
         if (value.empty()) return "--script needs a file";
         flags.scriptFile = value;
         return {};
       }},
      {"--screenshot",
       [](const std::string& value, AppFlags& flags) -> std::string {
         if (value.empty()) return "--screenshot needs a file";
         flags.screenshotFile = value;
         return {};
       }},
      {"--quit-after",
       [](const std::string& value, AppFlags& flags) -> std::string {
         double seconds = 0;
         if (!parseSeconds(value, seconds) || seconds < 0) {
           return "--quit-after needs a number of seconds from 0, got '" + value + "'";
         }
         flags.quitAfter = seconds;
         return {};
       }},
      {"--start-scene",
       [](const std::string& value, AppFlags& flags) -> std::string {
         if (value.empty()) return "--start-scene needs a scene name";
         flags.startScene = value;
         return {};
       }},
  };
  return handlers;
}

}  // namespace

FlagParse parseAppFlags(const std::vector<std::string>& args) {
  FlagParse result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only words that begin with "--" are split, and at the first '=', so "--data-dir=a=b" gives
    // the value "a=b". "--seed=" gives an empty value rather than a missing one, and its handler
    // then refuses it.
    if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "--help" || name == "-h") {
      result.flags.help = true;
      // Parsing goes on after a help flag, so a bad flag later in the line still produces an
      // error.
      continue;
    }
    if (name == "--fullscreen") {
      if (inlineValue) {
        result.error = "--fullscreen takes no value";
        return result;
      }
      result.flags.fullscreen = true;
      continue;
    }
    const auto handler = valueFlags().find(name);
    if (handler == valueFlags().end()) {
      result.error = "unknown flag '" + args[i] + "'";
      return result;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value";
        return result;
      }
      // The next word is taken whatever it looks like: "--seed --help" hands "--help" to the seed
      // handler, which refuses it. Advancing i keeps the loop from reading the value again as a
      // flag.
      inlineValue = args[++i];
    }
    // Handlers write straight into result.flags, so a repeated flag overwrites the earlier value:
    // "--seed 1 --seed 2" ends with 2.
    result.error = handler->second(*inlineValue, result.flags);
    if (!result.ok()) return result;
  }
  return result;
}

std::string usageText(const std::string& program) {
  return "usage: " + program +
         " [flags]\n"
         "  --data-dir DIR       keep the save files in DIR\n"
         "  --seed N             fixed seed for every random draw\n"
         "  --window WxH         window size in pixels (default 1280x720)\n"
         "  --fullscreen         fill the screen\n"
         "  --frame-dt SECONDS   every frame advances exactly this much game time, as fast as possible\n"
         "  --script FILE        play the input commands of FILE\n"
         "  --screenshot FILE    write a PNG of the last frame when the game ends\n"
         "  --quit-after SECONDS quit (saving as on a normal quit) after this much game time\n"
         "  --start-scene NAME   open this scene instead of the first one\n"
         "  --help               show this text\n";
}

}  // namespace app
