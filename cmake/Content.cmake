# The baker decides for itself what is out of date, so it runs with every build.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/bake/main.cpp)
    add_custom_target(content ALL COMMAND tessaril-bake ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/assets
                      COMMENT "Baking content" USES_TERMINAL)
else()
    add_custom_target(content)
endif()
