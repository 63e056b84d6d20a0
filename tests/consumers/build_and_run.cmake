# Configures, builds and runs one of the consumer projects beside this file,
# then its program draw_chart, which must succeed:
#
#   cmake -D SOURCE=<project> -D BINARY=<build folder> -D GENERATOR=<generator>
#         -D CXX=<compiler> [-D INSTALL_FROM=<build> -D PREFIX=<folder> [-D CONFIG=<config>]]
#         [-D GRAPHLET_SOURCE_DIR=<checkout>] -P build_and_run.cmake
#
# With INSTALL_FROM it first installs that build into PREFIX, emptied first so
# that nothing of an earlier install can stand in for a file the package now
# lacks, and the project finds the package there. GRAPHLET_SOURCE_DIR tells
# the project where the checkout it adds is.

function(run)
    execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(options -G ${GENERATOR} -D CMAKE_CXX_COMPILER=${CXX})
if(DEFINED INSTALL_FROM)
    file(REMOVE_RECURSE ${PREFIX})
    set(config)
    if(CONFIG)
        set(config --config ${CONFIG})
    endif()
    run(${CMAKE_COMMAND} --install ${INSTALL_FROM} --prefix ${PREFIX} ${config})
    list(APPEND options -D CMAKE_PREFIX_PATH=${PREFIX})
endif()
if(DEFINED GRAPHLET_SOURCE_DIR)
    list(APPEND options -D GRAPHLET_SOURCE_DIR=${GRAPHLET_SOURCE_DIR})
endif()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} ${options})
run(${CMAKE_COMMAND} --build ${BINARY} --parallel 4)

# A home of its own, so that nothing the program does touches the real one.
file(MAKE_DIRECTORY ${BINARY}/home/runtime)
file(CHMOD ${BINARY}/home/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} ${BINARY}/home)
set(ENV{XDG_RUNTIME_DIR} ${BINARY}/home/runtime)
run(${BINARY}/draw_chart)
