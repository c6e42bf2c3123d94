include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)

# Every .cpp file in the given folders (relative to the calling list file) and below them.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target, and whatever links to it, include "<prefix>/<folder>/...".
function(expose_folder target folder prefix)
    string(REGEX REPLACE "_objects$" "" name ${target})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(APPEND include_dir ${prefix} ${folder} OUTPUT_VARIABLE link)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include_dir})
endfunction()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# add_layer(<name> [HOT] [PREFIX <dir>] FOLDERS <folder>... [USES <layer>...] [LIBRARIES <library>...])
#
# A layer sees the headers of its own folders and of the layers it uses, and no others: its include path holds
# links to just those folders. Linking to <name> brings in all of its objects, so types that register themselves
# are never dropped.
function(add_layer name)
    cmake_parse_arguments(layer "HOT" "PREFIX" "FOLDERS;USES;LIBRARIES" ${ARGN})
    find_sources(sources ${layer_FOLDERS})
    add_library(${name}_objects OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    foreach(folder ${layer_FOLDERS})
        expose_folder(${name}_objects ${folder} "${layer_PREFIX}")
    endforeach()
    target_link_libraries(${name}_objects PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    if(layer_HOT)
        target_compile_options(${name}_objects PRIVATE ${TARVELUND_HOT_FLAGS})
        use_precompiled(${name}_objects hot)
    else()
        use_precompiled(${name}_objects plain)
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
