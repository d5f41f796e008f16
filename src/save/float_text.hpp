#pragma once
// Number text of the save files. A float is written with the fewest of 7 or 9 significant
// digits (a double: 15 or 17) that reads back to the very same value, in the general format:
// exponent form below 1E-04 and from 1E+precision on ("1E-05", "1.5E+20"); a text with neither
// point nor exponent gets ".0" so that it still reads as a fraction ("3600.0"). A value JSON
// cannot hold (NaN, infinity) is written as null, which reads back as the field's default.
#include <string>

namespace game {

void appendFloatText(std::string& out, float value);
void appendDoubleText(std::string& out, double value);

std::string floatText(float value);
std::string doubleText(double value);

}  // namespace game
