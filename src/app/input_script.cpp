/*
 * Parses a script line by line into ScriptCommand records, all or nothing: the first bad line
 * clears the commands gathered so far and leaves an error with its number. parseInputScript() cuts
 * comments and blanks and looks up the first word in shapes(); readArguments() then uses that
 * Shape to count, convert and range-check the rest. The words are views into the caller's text,
 * which must stay alive during the parse, while the finished commands hold their own copies.
 */
#include "app/input_script.hpp"

#include <charconv>
#include <cmath>
#include <map>

namespace app {

namespace {

std::string_view trimmed(std::string_view text) {
  // Stripping '\r' as well lets files with Windows line ends parse the same way.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t stop = text.find_first_of(" \t", start);
    out.push_back(text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
    at = stop == std::string_view::npos ? text.size() : stop;
  }
  return out;
}

bool toNumber(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, out);
  // The whole word must be a finite number: "5px" stops before the end, and "inf" and "nan" are
  // read but then refused.
  return error == std::errc{} && stop == end && std::isfinite(out);
}

std::string quoted(std::string_view word) {
  std::string text;
  text.reserve(word.size() + 2);
  text += '\'';
  text += word;
  text += '\'';
  return text;
}

struct Shape {
  ScriptCommand::Kind kind;
  const char* arguments;  // for the error text
  size_t numbers;         // how many numeric arguments follow the command word
};

const std::map<std::string_view, Shape>& shapes() {
  using Kind = ScriptCommand::Kind;
  static const std::map<std::string_view, Shape> table = {
      {"wait", {Kind::Wait, "S", 1}},
      {"tap", {Kind::Tap, "X Y", 2}},
      {"drag", {Kind::Drag, "X1 Y1 X2 Y2 S", 5}},
      {"tapworld", {Kind::TapWorld, "X Y", 2}},
      {"tapname", {Kind::TapName, "NAME", 0}},
      {"dragname", {Kind::DragName, "NAME X Y S", 3}},
      {"pinch", {Kind::Pinch, "FACTOR S", 2}},
      {"screenshot", {Kind::Screenshot, "FILE", 0}},
      {"pause", {Kind::Pause, "", 0}},
      {"resume", {Kind::Resume, "", 0}},
      {"quit", {Kind::Quit, "", 0}},
  };
  return table;
}

// Fills `command` from the words after the command word; returns what is wrong, or nothing.
std::string readArguments(const Shape& shape, std::string_view name, const std::vector<std::string_view>& args,
                          ScriptCommand& command) {
  const std::string usage = std::string(name) + (shape.arguments[0] != '\0' ? std::string(" ") + shape.arguments : "");
  // Exactly one word is taken, so a screenshot's file name cannot contain blanks.
  if (shape.kind == ScriptCommand::Kind::Screenshot) {
    if (args.size() != 1) return "expected " + quoted(usage);
    command.file = std::string(args[0]);
    return {};
  }
  // A name is the text from its first word to its last, inner spaces kept; the numbers follow it.
  const bool named = shape.kind == ScriptCommand::Kind::TapName || shape.kind == ScriptCommand::Kind::DragName;
  if (named) {
    // At least one word must be left for the name, which also keeps the index below from going
    // under zero.
    if (args.size() < shape.numbers + 1) return "expected " + quoted(usage);
    const std::string_view last = args[args.size() - shape.numbers - 1];
    // The words are views into one line, so the name is the stretch from the start of the first to
    // the end of the last name word. For "dragname Big Duck 10 20 1" there are five arguments and
    // three numbers, so last is args[1], "Duck", and the name is "Big Duck".
    command.name.assign(args.front().data(), static_cast<size_t>(last.data() + last.size() - args.front().data()));
  } else if (args.size() != shape.numbers) {
    return "expected " + quoted(usage);
  }
  // In that example the numbers start at 5 - 3 = 2. For tapname this equals args.size(), so the
  // loop converts nothing and digits stay part of the name.
  const size_t firstNumber = named ? args.size() - shape.numbers : 0;
  // Five is the largest count in shapes(), used by drag; a command with more numbers needs a
  // larger array. The checks above ensure that exactly shape.numbers words are converted.
  float values[5] = {};
  for (size_t i = firstNumber; i < args.size(); ++i) {
    if (!toNumber(args[i], values[i - firstNumber])) return quoted(args[i]) + " is not a number";
  }
  using Kind = ScriptCommand::Kind;
  switch (shape.kind) {
    case Kind::Wait:
      command.seconds = values[0];
      if (command.seconds < 0) return "wait needs a duration from 0";
      break;
    case Kind::Tap:
    case Kind::TapWorld:
      command.x1 = values[0];
      command.y1 = values[1];
      break;
    case Kind::DragName:
      command.x2 = values[0];
      command.y2 = values[1];
      command.seconds = values[2];
      if (command.seconds < 0) return "dragname needs a duration from 0";
      break;
    case Kind::Drag:
      command.x1 = values[0];
      command.y1 = values[1];
      command.x2 = values[2];
      command.y2 = values[3];
      command.seconds = values[4];
      if (command.seconds < 0) return "drag needs a duration from 0";
      break;
    case Kind::Pinch:
      command.factor = values[0];
      command.seconds = values[1];
      if (command.factor <= 0) return "pinch needs a factor above 0";
      if (command.seconds < 0) return "pinch needs a duration from 0";
      break;
    // TapName already has its name, and Pause, Resume and Quit take no arguments.
    default:
      break;
  }
  return {};
}

}  // namespace

ScriptParse parseInputScript(std::string_view text) {
  ScriptParse result;
  int lineNumber = 0;
  size_t at = 0;
  // The test includes text.size() because a final newline leaves an empty last line, which is
  // skipped. For "quit\n" at goes 0, 5, 6, and 6 ends the loop.
  while (at <= text.size()) {
    const size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNumber;
    // The comment is cut before trimming, so blanks in front of '#' go too. Without a '#', find()
    // gives npos and substr() keeps the whole line.
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::vector<std::string_view> parts = words(line);
    // A line that is not empty after trimming holds at least one word, so front() is valid here.
    const auto shape = shapes().find(parts.front());
    if (shape == shapes().end()) {
      result.error = "line " + std::to_string(lineNumber) + ": unknown command " + quoted(parts.front());
      result.commands.clear();
      return result;
    }
    ScriptCommand command;
    command.kind = shape->second.kind;
    command.line = lineNumber;
    const std::vector<std::string_view> args(parts.begin() + 1, parts.end());
    if (std::string problem = readArguments(shape->second, parts.front(), args, command); !problem.empty()) {
      result.error = "line " + std::to_string(lineNumber) + ": " + problem;
      result.commands.clear();
      return result;
    }
    result.commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace app
