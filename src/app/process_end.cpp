#include "app/process_end.hpp"

#include <cstdio>
#include <cstdlib>

namespace app {

void endProcess(int code) {
  std::fflush(nullptr);
  // Neither static destructors nor handlers registered at exit run: every one of them tears
  // down something the process ending frees anyway.
  std::_Exit(code);
}

}  // namespace app
