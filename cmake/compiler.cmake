set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose. g++ 12 reports overlaps that
# are not there inside std::string's own code.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Wno-restrict)

set(KELVADRA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(KELVADRA_SANITIZERS)
  add_compile_options(-fsanitize=${KELVADRA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${KELVADRA_SANITIZERS})
endif()

# Parsing these is most of the time that a small source file takes to compile.
set(KELVADRA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>)

# Sets `variable` to every source file in and below the folders given.
function(kelvadra_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
