set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(VELMOR_SANITIZE "Build the game and its tests under ASan and UBSan" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local)
# GCC 12 sees overflows inside std::string's operator+ that are not there, as its inlining varies.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
# Fused multiply-adds would make rendered sounds and replayed games differ between machines.
add_compile_options(-ffp-contract=off)

# For everything that ships or is tested.
add_library(velmor_options INTERFACE)
if(VELMOR_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(velmor_options INTERFACE ${sanitizers} -fno-omit-frame-pointer -O1 -g1)
  target_compile_definitions(velmor_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(velmor_options INTERFACE ${sanitizers})
endif()

# For the programs that the build itself runs, which should be quick in every configuration.
add_library(velmor_tool_options INTERFACE)
target_compile_options(velmor_tool_options INTERFACE -O2)

# Most of a first build goes into reading the standard headers again and again, so `target` gets
# them precompiled, with any further arguments. Not with a compiler cache, which they would defeat.
function(velmor_precompile_headers target)
  if(NOT CCACHE)
    target_precompile_headers(${target} PRIVATE <algorithm> <chrono> <filesystem> <functional>
                              <map> <memory> <random> <set> <sstream> <variant> ${ARGN})
  endif()
endfunction()
