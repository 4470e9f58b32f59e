# Makes the same commit build into the same bytes in any folder at any time:
# one time stamp for the whole build, and no build folder in the program.
#
# The time stamp is SOURCE_DATE_EPOCH as Debian's reproducible builds define
# it: the environment's, when a package build sets it; otherwise the time of
# the last commit; outside a git checkout, the time of this project's top
# CMakeLists.txt (a `git archive` tarball carries the commit's time on it).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KURSSIRALLI_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE KURSSIRALLI_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_result ERROR_QUIET)
    execute_process(COMMAND git rev-parse --absolute-git-dir
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_result EQUAL 0 AND KURSSIRALLI_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        # A new commit configures the build again, for its own time stamp.
        if(EXISTS "${git_dir}/logs/HEAD")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
        endif()
    else()
        file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" KURSSIRALLI_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()
message(STATUS "Kurssiralli: SOURCE_DATE_EPOCH ${KURSSIRALLI_SOURCE_DATE_EPOCH}")

# string(TIMESTAMP) reads it from the environment: dates for the changelog
# and the manual page.
set(ENV{SOURCE_DATE_EPOCH} "${KURSSIRALLI_SOURCE_DATE_EPOCH}")
string(TIMESTAMP KURSSIRALLI_SOURCE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP KURSSIRALLI_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# In the optimised builds, the packaged ones, every custom build step sees it
# too, as under dpkg-buildpackage: Qt's resource compiler stamps the embedded
# pictures with it instead of the time they were drawn. A new commit thus
# draws and links them again there, and only there. (CTest's launchers would
# use the same property; this build does not enable them.)
string(REPLACE "," ";" optimised_configs "${KURSSIRALLI_OPTIMISED_CONFIGS}")
if(CMAKE_BUILD_TYPE IN_LIST optimised_configs)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
                 "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KURSSIRALLI_SOURCE_DATE_EPOCH}")
endif()

# Optimised builds, the ones packaged, name source files relative to the
# source and build folders, wherever those are.
add_compile_options(
    "$<$<CONFIG:${KURSSIRALLI_OPTIMISED_CONFIGS}>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
