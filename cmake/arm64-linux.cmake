# 64-bit ARM Linux, run under qemu-user. This is not Android: it shows that the sources hold on ARM.
# `scripts/setup arm64` unpacks the libraries.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

get_filename_component(ARM64_ROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-packages/root" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH "${ARM64_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(TEST_JVM_HOME "${ARM64_ROOT}/usr/lib/jvm/java-17-openjdk-arm64")
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64 -L /usr/aarch64-linux-gnu -E "LD_LIBRARY_PATH=${ARM64_ROOT}/lib/aarch64-linux-gnu")
