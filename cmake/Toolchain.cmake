set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(TARVELUND_HOT_FLAGS "" CACHE STRING "Extra compiler flags for the layers that run every frame")
option(TARVELUND_FUZZERS "Build the libFuzzer programs" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_compile_options(-Wno-deprecated-declarations)  # The standard library's own stable_sort trips it.
set(language_flags -pthread -ffp-contract=off -DGLM_FORCE_CTOR_INIT)
add_compile_options(${language_flags})
add_link_options(-fuse-ld=mold)

# These settings let ccache serve precompiled headers, and serve one checkout from another's results.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Programs look for their files beside the folder that holds them, so no path is compiled in.
# What the art build makes is the same for every preset and is kept once.
set(TARVELUND_ART_DIR ${PROJECT_SOURCE_DIR}/build/art)
file(MAKE_DIRECTORY ${TARVELUND_ART_DIR} ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/assets SYMBOLIC)
file(CREATE_LINK ${TARVELUND_ART_DIR} ${PROJECT_BINARY_DIR}/share/art SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/standin/content ${PROJECT_BINARY_DIR}/share/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/assets ${PROJECT_BINARY_DIR}/share/test-assets SYMBOLIC)
