# Shared build settings and small helpers for every folder of the project.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(box2d REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
include(GoogleTest)

# Where the game finds content/ when no flag or environment variable says otherwise.
set(DUCKISLE_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")
# Generated content (synthesised sounds and the like) lands here.
set(DUCKISLE_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

add_library(duckisle_warnings INTERFACE)
target_compile_options(duckisle_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  $<$<BOOL:${DUCKISLE_WERROR}>:-Werror>)

# duckisle_library(NAME SOURCES... [LIBS ...]) — a static library of one subsystem.
function(duckisle_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE duckisle_warnings)
endfunction()

# duckisle_tests(NAME SOURCES... [LIBS ...]) — one GoogleTest program, its cases known to ctest.
function(duckisle_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
    duckisle_warnings)
  target_compile_definitions(${name} PRIVATE
    DUCKISLE_CONTENT_DIR="${DUCKISLE_CONTENT_DIR}" DUCKISLE_GENERATED_DIR="${DUCKISLE_GENERATED_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# duckisle_bench(NAME SOURCES... [LIBS ...]) — one Google Benchmark program in build/bench/.
function(duckisle_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/bench")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark duckisle_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()
