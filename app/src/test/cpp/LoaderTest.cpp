// The loader's work on files. This JVM cannot load a class file: InstallationTest takes over from there.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "bridge/Loader.h"
#include "support/DriverTest.h"

namespace fs = std::filesystem;

class Loader : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        fs::create_directories(files);
        jvm::recorder("setFilesFolder", {files.u16string()});
    }

    void TearDown() override {
        fs::remove_all(files);
        DriverTest::TearDown();
    }

    /// The last line of the log.
    static std::string load() {
        EXPECT_EQ(JNI_OnLoad(jvm::vm(), nullptr), 65542);
        return system_log::take().back();
    }

    static bool store(const char* name) {
        return storeLibrary(jvm::env(), reinterpret_cast<const unsigned char*>("0123456789"), 10, name);
    }

    static std::string contentOf(const fs::path& path) {
        std::ostringstream content;
        content << std::ifstream(path).rdbuf();
        return content.str();
    }

    static std::set<std::string> namesIn(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    /// A file cannot grow beyond four bytes while `work` runs.
    template <class Work>
    static auto onAFullDisk(Work work) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const auto result = work();
        setrlimit(RLIMIT_FSIZE, &before);
        return result;
    }

    const std::string pid = std::to_string(getpid());
    const fs::path files = fs::temp_directory_path() / ("tovrin-files-" + pid);
    const std::string classFile = files / "dex" / ("TOVRIN-" + pid + ".dex");
};

TEST_F(Loader, OnlyFilesThatBeginWithTheDriversNameMakeWayForTheNewOne) {
    fs::create_directories(files / "dex/TOVRIN-folder");
    for (const char* name : {"TOVRIN-0.dex", "TOVRIN-0.odex", "notes.txt", "x-TOVRIN.dex", ".TOVRIN", "tovrin"}) {
        std::ofstream(files / "dex" / name) << "old";
    }
    std::ofstream(classFile) << std::string(2 * classes_dex_len, '.');

    EXPECT_EQ(load(), "D/TOVRIN: Load dex fail " + classFile);
    EXPECT_THAT(namesIn(files / "dex"), ElementsAre(".TOVRIN", "TOVRIN-" + pid + ".dex", "TOVRIN-folder",
                                                    "notes.txt", "tovrin", "x-TOVRIN.dex"));
    EXPECT_TRUE(contentOf(classFile) == std::string(classes_dex, classes_dex + classes_dex_len));
}

TEST_F(Loader, WhatAndroidCompiledForEarlierProcessesGoesByTheSameRule) {
    const fs::path compiled = files / "dex/oat/arm64";
    fs::create_directories(compiled);
    for (const char* name : {"TOVRIN-0.odex", "TOVRIN-0.vdex", "x-TOVRIN.odex"}) std::ofstream(compiled / name);
    load();
    EXPECT_THAT(namesIn(compiled), ElementsAre("x-TOVRIN.odex"));
}

TEST_F(Loader, AClassFileThatCannotBeWrittenWholeIsNotLoaded) {
    EXPECT_THAT(onAFullDisk(load), HasSubstr("Write dex fail " + classFile + ", 4 of "));

    fs::remove_all(files / "dex");
    std::ofstream(files / "dex") << "a file in the folder's place";
    EXPECT_EQ(load(), "D/TOVRIN: FD dex fail " + classFile);

    for (const size_t length : {1005, 1020, 3000}) {
        jvm::recorder("setFilesFolder", {u"/" + std::u16string(length, 'x')});
        EXPECT_THAT(load(), HasSubstr("Path too long")) << length;
    }
    jvm::recorder("reset");
    EXPECT_EQ(load(), "D/TOVRIN: files folder NOT found");
}

TEST_F(Loader, StoringALibraryTellsWhetherAllOfItWasWritten) {
    const std::string path = files / "a.so";
    std::ofstream(path) << "longer than the new content";
    EXPECT_TRUE(store("a.so"));
    EXPECT_EQ(contentOf(path), "0123456789");

    EXPECT_FALSE(store("missing/a.so"));
    EXPECT_THAT(system_log::take().back(), HasSubstr("Fail store "));
    EXPECT_FALSE(onAFullDisk([] { return store("a.so"); }));
    EXPECT_EQ(system_log::take().back(), "E/TOVRIN: ERROR, store library " + path + ", bytesWritten=4, liblen=10");
}

TEST_F(Loader, NowCountsMillisecondsSinceTheEpoch) {
    using namespace std::chrono;
    const auto clock = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    const auto before = clock();
    const long answer = now();
    EXPECT_LE(before, answer);
    EXPECT_LE(answer, clock());
}
