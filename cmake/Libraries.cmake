find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name fmt icu-i18n libcrypto fribidi freetype2 harfbuzz sdl2 glesv2 egl stb imgui pugixml yaml-cpp sqlite3
        libcurl cpp-httplib gtest gmock)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_library(BZIP2 bz2 REQUIRED)
find_library(SQUISH squish REQUIRED)
find_library(SDL_MIXER SDL2_mixer REQUIRED)  # Its pkg-config file defines feature macros that are not ours to change.

# The JNI headers and the virtual machine come from the same JDK as the Java compiler.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} javac_file)
get_filename_component(jdk ${javac_file}/../.. ABSOLUTE)
find_library(JVM jvm PATHS ${jdk}/lib/server NO_DEFAULT_PATH REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${jdk}/include ${jdk}/include/linux)

# The shaper is opened while the game runs, the first time a text needs it, so only its headers are used here.
add_library(harfbuzz_headers INTERFACE)
target_include_directories(harfbuzz_headers SYSTEM INTERFACE ${harfbuzz_INCLUDE_DIRS})
