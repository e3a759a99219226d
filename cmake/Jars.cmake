# The JDK, and the jars that pom.xml pins. All presets share one copy of the jars.

find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
get_filename_component(JDK_HOME "${javac}/../.." ABSOLUTE)
find_program(MAVEN mvn REQUIRED)
set(JARS "${PROJECT_SOURCE_DIR}/build/jars")
set(POM "${PROJECT_SOURCE_DIR}/pom.xml")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${POM}")

# Fills ${JARS}/<id> by the execution of that id, unless this very pom.xml has filled it before.
function(tovrin_fetch_jars goal id)
    file(MAKE_DIRECTORY "${JARS}")
    file(LOCK "${JARS}" DIRECTORY GUARD FUNCTION)
    file(MD5 "${POM}" digest)
    set(stamp "${JARS}/${id}/${digest}.stamp")
    if(EXISTS "${stamp}")
        return()
    endif()

    message(STATUS "Fetching jars: ${id}")
    file(REMOVE_RECURSE "${JARS}/${id}")
    set(fetch "${MAVEN}" --batch-mode --quiet --update-snapshots --file "${POM}" dependency:${goal}@${id})
    execute_process(COMMAND ${fetch} RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(failed AND log MATCHES "com\\.android\\.tools|androidx\\.")
        message(STATUS "The default repository lacks some; adding Google's")
        execute_process(COMMAND ${fetch} -Pgoogle RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
    endif()
    if(failed)
        message(FATAL_ERROR "Maven could not fetch ${id}:\n${log}")
    endif()

    file(GLOB archives "${JARS}/${id}/*.aar")
    foreach(archive IN LISTS archives)
        file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${JARS}/${id}" PATTERNS classes.jar)
        file(RENAME "${JARS}/${id}/classes.jar" "${archive}.jar")
    endforeach()
    file(TOUCH "${stamp}")
endfunction()

tovrin_fetch_jars(copy tools)
set(ANDROID_API_JAR "${JARS}/tools/android-all.jar")
set(D8_JAR "${JARS}/tools/r8.jar")

# Compiles SOURCES into <folder>.jar; the class files stay in <folder>.
function(tovrin_add_jar folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;CLASSPATH;FLAGS;DEPENDS")
    list(JOIN arg_CLASSPATH ":" classpath)
    if(TOVRIN_WARNINGS_AS_ERRORS)
        list(APPEND arg_FLAGS -Werror)
    endif()
    add_custom_command(
        OUTPUT "${folder}.jar"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${folder}"
        COMMAND "${Java_JAVAC_EXECUTABLE}" -encoding UTF-8 -proc:none -Xlint:all,-classfile,-deprecation,-path
                ${arg_FLAGS} -classpath "${classpath}" -d "${folder}" ${arg_SOURCES}
        COMMAND "${Java_JAR_EXECUTABLE}" --create --file "${folder}.jar" -C "${folder}" .
        DEPENDS ${arg_SOURCES} ${arg_DEPENDS} "${POM}"
        VERBATIM)
endfunction()
