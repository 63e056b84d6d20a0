# Installs the chart as a CMake package, laid out as Qt lays out its modules:
#
#   lib/libgraphlet.a
#   include/Graphlet/graphlet.h and the headers it includes
#   lib/cmake/Graphlet/GraphletConfig.cmake, GraphletConfigVersion.cmake
#                      and GraphletTargets*.cmake with Graphlet::graphlet
#
# so that find_package(Graphlet 5.4 CONFIG REQUIRED) finds it under the
# install prefix. Included from the library's own folder.

include(CMakePackageConfigHelpers)

# header and every header beside it that it includes in quotes, directly or
# through another one: what a program needs to include header. Read again
# whenever one of them changes, so that a new include is installed too.
function(graphlet_included_headers out header)
    get_filename_component(folder ${header} DIRECTORY)
    set(found ${header})
    set(pending ${header})
    while(pending)
        list(POP_FRONT pending current)
        file(STRINGS ${current} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
            set(path ${folder}/${name})
            if(EXISTS ${path} AND NOT path IN_LIST found)
                list(APPEND found ${path})
                list(APPEND pending ${path})
            endif()
        endforeach()
    endwhile()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${found})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

set(graphlet_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Graphlet)

graphlet_included_headers(graphlet_public_headers ${CMAKE_CURRENT_SOURCE_DIR}/graphlet.h)
install(FILES ${graphlet_public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Graphlet)

install(TARGETS graphlet EXPORT GraphletTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
)
install(EXPORT GraphletTargets NAMESPACE Graphlet:: DESTINATION ${graphlet_package_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GraphletConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/GraphletConfig.cmake
    INSTALL_DESTINATION ${graphlet_package_dir}
)
# A program that asks for 5.4 takes any later 5.x, which keeps the interface
# 5.4 has; it refuses a 6.0, which may change it, as a new major version of
# Qt does (Qt marks it in its package's name).
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/GraphletConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion
)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/GraphletConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/GraphletConfigVersion.cmake
    DESTINATION ${graphlet_package_dir}
)
