# The baker decides for itself what is out of date, so it runs with every build.
add_custom_target(content ALL COMMAND tessaril-bake ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/assets
                  COMMENT "Baking content" USES_TERMINAL)
