# cmake -DLIBRARY=<library> -DNM=<nm> -DREADELF=<readelf> -P LibraryFileTest.cmake

execute_process(COMMAND "${NM}" --dynamic --defined-only --just-symbols "${LIBRARY}"
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
list(SORT symbols)
set(expected
    DestroyObject GetClassNames GetClassObject JNI_OnLoad JNI_OnUnload Java_vx_tovrin_Core_send_external_event
    Java_vx_tovrin_Core_update_agreement_status SetPlatformCapabilities classes_dex classes_dex_len dexClass
    getContext getFilesDir now storeLibrary)
if(NOT symbols STREQUAL expected)
    message(FATAL_ERROR "The library exports ${symbols}")
endif()

execute_process(COMMAND "${READELF}" --wide --segments --dynamic "${LIBRARY}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n +LOAD[^\n]+" segments "${headers}")
list(TRANSFORM segments REPLACE ".* " "")
list(REMOVE_DUPLICATES segments)
if(NOT segments STREQUAL "0x4000")
    message(FATAL_ERROR "The segments are aligned to ${segments}, not to 16 KB")
endif()
if(headers MATCHES "NEEDED[^\n]*pugixml")
    message(FATAL_ERROR "pugixml is not linked statically")
endif()
