find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer libunibreak fontconfig sqlite3 pugixml libcurl)
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3)

# Vectors start at zero, like every other field.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
