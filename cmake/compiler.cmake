set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose. g++ 12 reports overlaps that
# are not there inside std::string's own code.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Wno-restrict)
# clang takes the options of g++ above and knows some of them by no name.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-unknown-warning-option)
endif()

# From g++ 13, a reference that a function returns is taken to point into a temporary argument. The
# template kit's functions take a temporary parent handle and return an object that the scene owns.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13)
  add_compile_options(-Wno-dangling-reference)
endif()

# A warning stops the build with the compilers that the code is kept free of warnings with: g++ 12
# and 14 of Debian 12 and 13, and their clang. A newer compiler's new warnings are only shown, so
# that the game still builds and plays on a newer release; -DKELVADRA_WERROR=ON makes them errors.
if((CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
   OR (CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 20))
  set(checked_compiler ON)
else()
  set(checked_compiler OFF)
endif()
option(KELVADRA_WERROR "Stop the build at a warning" ${checked_compiler})
if(KELVADRA_WERROR)
  add_compile_options(-Werror)
endif()

# The release is hardened as Debian builds its packages (dpkg-buildflags, with bindnow): string and
# memory functions checked where the size is known, a guarded stack, and every symbol bound and the
# tables made read-only before the program starts.
if(CMAKE_BUILD_TYPE STREQUAL Release)
  add_compile_options(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                      -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

option(KELVADRA_BATCHES "Compile the sources of a folder together" ON)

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

# Compiles a target's sources in batches of up to about `size`, which shares the instantiation of
# templates and makes a build several times quicker. A batch stays within one folder, so the names
# that files keep to themselves must differ within a folder.
function(kelvadra_batch_sources target size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${KELVADRA_BATCHES} UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    file(GLOB neighbours ${folder}/*.cpp)
    list(LENGTH neighbours count)
    # By its name and not its place in the list, so that a new file disturbs only one batch.
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    string(MD5 hash ${name})
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR batch "0x${hash} % ((${count} + ${size} - 1) / ${size})")
    cmake_path(GET name PARENT_PATH group)
    string(MAKE_C_IDENTIFIER ${group}_${batch} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()
