# Each top folder of src/ is one library, and may include only the layers before it.
set(VANTOR_LAYERS platform engine core hotel ui menus editor app)
# Inside the hotel, each folder may include only the folders before it, but for the ties named below (a folder, a colon,
# the later folder that it may include as well). docs/ARCHITECTURE.md says why each of them is there.
set(VANTOR_HOTEL_FOLDERS effects building fight hero loot progression objects enemies boss quests generation)
set(VANTOR_HOTEL_TIES building:hero building:enemies fight:hero fight:enemies fight:progression)

add_custom_target(check-layers
    COMMAND ${CMAKE_COMMAND} "-DLAYERS=${VANTOR_LAYERS}" "-DHOTEL_FOLDERS=${VANTOR_HOTEL_FOLDERS}"
            "-DHOTEL_TIES=${VANTOR_HOTEL_TIES}" -DSOURCE=${PROJECT_SOURCE_DIR}/src
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    VERBATIM)

function(vantor_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string>
        <string_view> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()

function(vantor_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    add_dependencies(${name} check-layers)
    vantor_precompile(${name})
endfunction()
