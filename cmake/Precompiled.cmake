# The library headers that nearly every file needs, precompiled once for each set of flags in use.
# CMake's own support writes the checkout's path into the result, which keeps ccache from serving a second
# checkout; these are made from no file of ours, and come out the same everywhere.
set(precompiled_headers algorithm array atomic chrono cmath coroutine cstdint deque filesystem functional map memory
    mutex optional ranges set span stdexcept string string_view thread unordered_map unordered_set utility variant
    vector fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)

function(add_precompiled name)
    cmake_parse_arguments(extra "" "" "FLAGS;HEADERS" ${ARGN})
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    set(includes ${precompiled_headers} ${extra_HEADERS})
    list(TRANSFORM includes PREPEND --include=)
    set(file ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${file} DEPFILE ${file}.d WORKING_DIRECTORY / VERBATIM
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${language_flags} ${extra_FLAGS} ${includes}
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${file}.d
                -x c++-header /usr/include/stdc-predef.h -o ${file})
    add_custom_target(precompiled_${name} DEPENDS ${file})
endfunction()

function(use_precompiled target name)
    set(file ${PROJECT_BINARY_DIR}/${name}.pch)
    add_dependencies(${target} precompiled_${name})
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang \"${file}\"")
endfunction()

add_precompiled(plain)
add_precompiled(hot FLAGS ${TARVELUND_HOT_FLAGS})
add_precompiled(tests HEADERS gmock/gmock.h gtest/gtest.h)
