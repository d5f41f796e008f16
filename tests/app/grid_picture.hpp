#pragma once
// A test picture for checks that a texel comes from the right place of a picture.
#include <sstream>
#include <string>

// Cells of a colour each, so a texel taken from the wrong place (a tile off) shows.
inline std::string gridPicture() {
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="230" height="230" viewBox="0 0 230 230">)";
  for (int row = 0; row < 23; ++row) {
    for (int column = 0; column < 23; ++column) {
      svg << "<rect x=\"" << column * 10 << "\" y=\"" << row * 10 << "\" width=\"10\" height=\"10\" fill=\"rgb("
          << (column * 37 + 11) % 256 << "," << (row * 53 + 29) % 256 << "," << (row * column * 11 + 70) % 256
          << ")\"/>";
    }
  }
  svg << R"(<circle cx="115" cy="115" r="80" fill="none" stroke="#101010" stroke-width="3"/></svg>)";
  return svg.str();
}

