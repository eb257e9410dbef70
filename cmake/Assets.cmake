# The asset tool knows what has changed, so it runs on every build. It wants the system's Python and its modules.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(MELODRIFT_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

add_custom_target(assets ALL
    COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/assets/build.py --out ${MELODRIFT_ASSET_DIR}
    USES_TERMINAL
    COMMENT "Building art and sound")
