# The libraries the framework links: SDL 1.2, SDL_image 1.2 (decoding), SDL_ttf 2.0 (TrueType
# fonts), libpng (PNG screenshots, 16-bit keyed PNGs), giflib (GIF), SDL_mixer 1.2 (sound)
# and, for sound files, libFLAC, libvorbisfile and libsamplerate. The build includes this
# file, and so does the installed package's config, so that a consumer finds the same
# libraries the framework's usage requirements name.
# FindSDL_image and FindSDL_ttf give variables only; the imported targets SDL_image::SDL_image
# and SDL_ttf::SDL_ttf are made here.
find_package(SDL REQUIRED)
find_package(SDL_image REQUIRED)
find_package(SDL_ttf REQUIRED)
find_package(PNG REQUIRED)
find_package(GIF REQUIRED)
if(NOT TARGET SDL_image::SDL_image)
  add_library(SDL_image::SDL_image UNKNOWN IMPORTED)
  set_target_properties(SDL_image::SDL_image PROPERTIES
    IMPORTED_LOCATION "${SDL_IMAGE_LIBRARIES}"
    INTERFACE_INCLUDE_DIRECTORIES "${SDL_IMAGE_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES SDL::SDL)
endif()
if(NOT TARGET SDL_ttf::SDL_ttf)
  add_library(SDL_ttf::SDL_ttf UNKNOWN IMPORTED)
  set_target_properties(SDL_ttf::SDL_ttf PROPERTIES
    IMPORTED_LOCATION "${SDL_TTF_LIBRARIES}"
    INTERFACE_INCLUDE_DIRECTORIES "${SDL_TTF_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES SDL::SDL)
endif()

# FindSDL_mixer gives variables only as well; the sound decoders come through pkg-config.
find_package(SDL_mixer REQUIRED)
if(NOT TARGET SDL_mixer::SDL_mixer)
  add_library(SDL_mixer::SDL_mixer UNKNOWN IMPORTED)
  set_target_properties(SDL_mixer::SDL_mixer PROPERTIES
    IMPORTED_LOCATION "${SDL_MIXER_LIBRARIES}"
    INTERFACE_INCLUDE_DIRECTORIES "${SDL_MIXER_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES SDL::SDL)
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLAC REQUIRED IMPORTED_TARGET flac)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
