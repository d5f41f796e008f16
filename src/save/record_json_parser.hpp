#pragma once
// The parser behind every read of the save store. It accepts exactly the JSON texts the general
// parser accepts and gives the same object model, except that it leaves out the keys no record
// reads: a vector's "normalized", "magnitude" and "sqrMagnitude", which the writer derives from
// x, y and z and which are most of the bytes of a field file. A left-out value is still read
// to its end and refused when damaged; it is only never built.
//
// Written by hand because the load pass spent most of its time building the object model of
// those derived values, one allocation per key and per number.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace game {

// The object model of `text`, or nothing when it is not one whole JSON value (surrounding
// white space and a leading UTF-8 byte order mark allowed). Nesting is not limited here: the
// caller checks the depth before parsing.
std::optional<nlohmann::json> parseRecordJson(std::string_view text);

}  // namespace game
