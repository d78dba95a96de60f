# What the browser build sets up before the libraries it shares with the desktop.

# Scene and settings errors are exceptions, caught; the browser's own exception
# handling is smaller and faster than the JavaScript emulation.
# Timed sequences hand control from one coroutine to the next by a tail call.
add_compile_options(-fwasm-exceptions -mtail-call)
# The toolchain's libc++ has coroutines only under std::experimental, and simdjson notes
# that wasm32 is no 64-bit target; both are known and neither is a fault.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-\#pragma-messages)
add_link_options(-fwasm-exceptions -mtail-call)

# nlohmann/json and simdjson, from Debian's files.
set(ESCAPE_SIMDJSON_SOURCE "${CMAKE_SOURCE_DIR}/build/deps/simdjson" CACHE PATH
    "Folder with simdjson.cpp and simdjson.h (Debian's source package, singleheader/)")
if(NOT EXISTS "${ESCAPE_SIMDJSON_SOURCE}/simdjson.cpp")
  message(FATAL_ERROR "simdjson.cpp is not in ${ESCAPE_SIMDJSON_SOURCE}: run tools/install-deps.sh --web")
endif()
find_path(ESCAPE_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ESCAPE_NLOHMANN_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
endif()
# Only this one header folder: the rest of /usr/include is the machine's, not the browser's.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json_include")
file(CREATE_LINK "${ESCAPE_NLOHMANN_INCLUDE}/nlohmann" "${CMAKE_BINARY_DIR}/json_include/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/json_include")

add_library(simdjson STATIC "${ESCAPE_SIMDJSON_SOURCE}/simdjson.cpp")
target_include_directories(simdjson PUBLIC "${ESCAPE_SIMDJSON_SOURCE}")
target_compile_options(simdjson PRIVATE -w)
add_library(simdjson::simdjson ALIAS simdjson)
