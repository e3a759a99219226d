# The target `pugixml`, always static: built from source for Android, else the system's package.

set(PUGIXML_SOURCE_DIR "" CACHE PATH "An unpacked pugixml release to build, in place of the package or the download")

if(PUGIXML_SOURCE_DIR)
    set(pugixml_root "${PUGIXML_SOURCE_DIR}")
elseif(ANDROID)
    include(FetchContent)
    FetchContent_Declare(pugixml_release
        URL https://github.com/zeux/pugixml/archive/refs/tags/v1.13.tar.gz
        URL_HASH SHA256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
        # No CMakeLists.txt there, so the release is only unpacked.
        SOURCE_SUBDIR src)
    FetchContent_MakeAvailable(pugixml_release)
    set(pugixml_root "${pugixml_release_SOURCE_DIR}")
endif()

if(pugixml_root)
    add_library(pugixml STATIC "${pugixml_root}/src/pugixml.cpp")
    target_include_directories(pugixml SYSTEM INTERFACE "${pugixml_root}/src")
else()
    find_library(PUGIXML_ARCHIVE libpugixml.a REQUIRED)
    find_path(PUGIXML_HEADERS pugixml.hpp REQUIRED)
    add_library(pugixml STATIC IMPORTED)
    set_target_properties(pugixml PROPERTIES IMPORTED_LOCATION "${PUGIXML_ARCHIVE}")
    target_include_directories(pugixml SYSTEM INTERFACE "${PUGIXML_HEADERS}")
endif()
