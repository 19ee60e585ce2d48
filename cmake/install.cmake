# Installation: the static library, the headers in their framework/<subsystem>/ folders, a
# CMake package (find_package(framework) gives framework::framework) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(FRAMEWORK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/framework)
set(FRAMEWORK_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The target's include directory for installs is <prefix>/include (framework/CMakeLists.txt).
install(TARGETS framework EXPORT frameworkTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The public headers only: the internal ones in the rooms' detail/ folders stay out.
set(FRAMEWORK_PUBLIC_HEADERS
  framework.h
  audio/audio.h
  camera/camera.h
  canvas/canvas.h
  color/blending.h
  color/color.h
  color/conversion.h
  display/display.h
  display/frame_loop.h
  display/input.h
  display/scaled_screen.h
  draw/draw.h
  draw/shapes.h
  image/bitmap.h
  image/image.h
  image/image_transform.h
  math/matrix3x3.h
  math/rotation.h
  math/vector3d.h
  text/font.h
  text/glyph_table.h
  text/numbers.h
  text/text.h
  text/text_input.h
  text/typed_keys.h
)
foreach(header IN LISTS FRAMEWORK_PUBLIC_HEADERS)
  get_filename_component(headerDir ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/framework/${header}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/framework/${headerDir})
endforeach()

# The package: the exported target, a config file that first finds the libraries the target's
# usage requirements name (SDL::SDL, SDL_image::SDL_image, SDL_ttf::SDL_ttf, PNG::PNG,
# GIF::GIF, SDL_mixer::SDL_mixer and the pkg-config targets of the sound decoders;
# cmake/dependencies.cmake),
# and a version file.
install(EXPORT frameworkTargets
  NAMESPACE framework::
  DESTINATION ${FRAMEWORK_CMAKE_DIR})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/frameworkConfig.cmake @ONLY CONTENT [[
# CMake package of the pixel-graphics framework: defines the target framework::framework.
include(${CMAKE_CURRENT_LIST_DIR}/frameworkDependencies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/frameworkTargets.cmake)
]])
write_basic_package_version_file(${PROJECT_BINARY_DIR}/frameworkConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/dependencies.cmake
  DESTINATION ${FRAMEWORK_CMAKE_DIR} RENAME frameworkDependencies.cmake)
install(FILES
  ${PROJECT_BINARY_DIR}/frameworkConfig.cmake
  ${PROJECT_BINARY_DIR}/frameworkConfigVersion.cmake
  DESTINATION ${FRAMEWORK_CMAKE_DIR})

# The .pc file finds its prefix from its own folder, so it stays right when
# `cmake --install --prefix` chooses another prefix than the configured one.
file(RELATIVE_PATH pcToPrefix /prefix/${FRAMEWORK_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" pcToPrefix ${pcToPrefix})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/framework.pc @ONLY CONTENT [[
prefix=${pcfiledir}/@pcToPrefix@
libdir=${prefix}/@CMAKE_INSTALL_LIBDIR@
includedir=${prefix}/@CMAKE_INSTALL_INCLUDEDIR@

Name: framework
Description: Pixel-graphics framework on SDL 1.2
Version: @PROJECT_VERSION@
Requires: sdl SDL_image SDL_ttf libpng libgif SDL_mixer flac vorbisfile samplerate
Cflags: -I${includedir}
Libs: -L${libdir} -lframework -lm
]])
install(FILES ${PROJECT_BINARY_DIR}/framework.pc DESTINATION ${FRAMEWORK_PKGCONFIG_DIR})
