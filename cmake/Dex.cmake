# The Android part: Java and AIDL sources to one class file.

find_program(AIDL aidl REQUIRED)

function(tovrin_escape_java variable text)
    string(REGEX REPLACE "([\\\"])" "\\\\\\1" text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Builds <folder>/classes.dex, and <folder>/classes_dex.cpp that holds it as an array.
# With a `meferi_jar`, its classes take the place of our Meferi client.
function(tovrin_add_dex folder meferi_jar agreement_text agreement_address)
    set(main "${PROJECT_SOURCE_DIR}/app/src/main")
    set(work "${folder}/dex")

    tovrin_escape_java(paragraph "${agreement_text}")
    tovrin_escape_java(address "${agreement_address}")
    set(settings "${work}/compile-only/vx/tovrin/agreement/AgreementText.java")
    configure_file("${main}/compile-only/vx/tovrin/agreement/AgreementText.java.in" "${settings}" @ONLY)

    file(GLOB_RECURSE compile_only CONFIGURE_DEPENDS "${main}/compile-only/*.java")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${main}/java/vx/*.java")
    if(NOT meferi_jar)
        list(APPEND sources "${main}/java/com/meferi/sdk/ScanManager.java")
        foreach(interface IN ITEMS com/meferi/sdk/IProfileManager com/meferi/sdk/IScanManager)
            add_custom_command(
                OUTPUT "${work}/aidl/${interface}.java"
                COMMAND "${AIDL}" --lang=java "--out=${work}/aidl" "${main}/aidl/${interface}.aidl"
                DEPENDS "${main}/aidl/${interface}.aidl"
                VERBATIM)
            list(APPEND sources "${work}/aidl/${interface}.java")
        endforeach()
    endif()

    tovrin_add_jar("${work}/classes"
        SOURCES ${sources}
        CLASSPATH "${ANDROID_API_JAR}" ${meferi_jar}
        FLAGS --release 8 -implicit:none -Xprefer:source -sourcepath "${main}/compile-only:${work}/compile-only"
        DEPENDS ${compile_only} "${settings}" ${meferi_jar})

    # API modelling would move calls into classes of D8's own, which DEX_CLASS_NAMES does not define.
    add_custom_command(
        OUTPUT "${folder}/classes.dex"
        COMMAND "${Java_JAVA_EXECUTABLE}" -Dcom.android.tools.r8.disableApiModeling=1 -classpath "${D8_JAR}"
                com.android.tools.r8.D8 --release --min-api 21 --lib "${ANDROID_API_JAR}" --lib "${JDK_HOME}"
                --output "${folder}" "${work}/classes.jar" ${meferi_jar}
        DEPENDS "${work}/classes.jar" ${meferi_jar}
        VERBATIM)

    set(embed "${PROJECT_SOURCE_DIR}/cmake/EmbedDex.cmake")
    add_custom_command(
        OUTPUT "${folder}/classes_dex.cpp"
        COMMAND "${CMAKE_COMMAND}" "-DDEX=${folder}/classes.dex" "-DSOURCE=${folder}/classes_dex.cpp" -P "${embed}"
        DEPENDS "${folder}/classes.dex" "${embed}"
        VERBATIM)
endfunction()
