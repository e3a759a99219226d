#include "bridge/Loader.h"

#include <android/log.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Log.h"
#include "bridge/Jni.h"

const WChar DRIVER_NAME(TAG);

namespace {

/// From Android 14 on, the runtime refuses a class file that can be written to.
constexpr int FIRST_READ_ONLY_API = 34;

using Path = char[PATH_SIZE];

/// False, with a log line and an empty path, when the text does not fit.
[[gnu::format(printf, 2, 3)]] bool formatPath(char* path, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(path, PATH_SIZE, format, arguments);
    va_end(arguments);
    if (length >= 0 && static_cast<size_t>(length) < PATH_SIZE) return true;
    logDebug(TAG, "Path too long %s", path);
    path[0] = 0;
    return false;
}

/// What the one write reported; nothing, with errno set, when the file cannot be opened.
std::optional<ssize_t> writeFile(const char* path, const unsigned char* data, size_t len, mode_t mode) {
    const int file = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file < 0) return std::nullopt;
    const ssize_t written = write(file, data, len);
    return close(file) == 0 ? written : -1;
}

struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

void removeEarlierFiles(const char* folder) {
    const std::unique_ptr<DIR, FolderCloser> entries(opendir(folder));
    if (!entries) return;
    while (const dirent* entry = readdir(entries.get())) {
        if (std::strncmp(entry->d_name, DRIVER_NAME.utf8, std::strlen(DRIVER_NAME.utf8)) != 0) continue;
        Path path;
        if (!formatPath(path, "%s/%s", folder, entry->d_name)) continue;
        logDebug(TAG, "Cleanup %s", path);
        unlink(path);
    }
}

bool writeClassFile(JNIEnv* env, const unsigned char* dex, size_t len, Path& dexPath, Path& outputPath) {
    Path files;
    Path folder;
    getFilesDir(env, files);
    if (files[0] == 0 || !formatPath(folder, "%s/dex", files) ||
        !formatPath(dexPath, "%s/%s-%d.dex", folder, DRIVER_NAME.utf8, getpid()) ||
        !formatPath(outputPath, "%s/%s-%d.odex", folder, DRIVER_NAME.utf8, getpid())) {
        return false;
    }
    mkdir(folder, 0777);
    // This takes a file of our own name too, so the one below is always new and gets its mode.
    removeEarlierFiles(folder);
    // Android 8 and 9 ignore the output path and compile into this folder.
    Path compiled;
    if (formatPath(compiled, "%s/oat/arm64", folder)) removeEarlierFiles(compiled);

    logDebug(TAG, "Dexing %s to %s", dexPath, outputPath);
    const int api = jni::staticIntField(env, "android/os/Build$VERSION", "SDK_INT");
    const auto written = writeFile(dexPath, dex, len, api >= FIRST_READ_ONLY_API ? 0444 : 0644);
    if (!written) {
        logDebug(TAG, "FD dex fail %s", dexPath);
        return false;
    }
    if (*written != static_cast<ssize_t>(len)) {
        logDebug(TAG, "Write dex fail %s, %zd of %zu bytes", dexPath, *written, len);
        return false;
    }
    return true;
}

jni::Local loadDex(JNIEnv* env, const char* dexPath, const char* outputPath) {
    const jni::LocalClass type = jni::findClass(env, "dalvik/system/DexFile");
    jmethodID load = jni::staticMethodId(env, type.get(), "loadDex",
                                         "(Ljava/lang/String;Ljava/lang/String;I)Ldalvik/system/DexFile;");
    return jni::callStaticObject(env, type.get(), load, jni::newString(env, dexPath).get(),
                                 jni::newString(env, outputPath).get(), 0);
}

jni::LocalClass defineClasses(JNIEnv* env, jobject dexFile, const char* const* names) {
    const jni::Local activity = jni::own(env, getContext(env));
    const jni::Local hostClass = jni::callGetter(env, activity.get(), "getClass", "()Ljava/lang/Class;");
    const jni::Local loader = jni::callGetter(env, hostClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass =
        jni::methodOf(env, dexFile, "loadClass", "(Ljava/lang/String;Ljava/lang/ClassLoader;)Ljava/lang/Class;");
    const auto define = [&](const char* name) {
        return jni::asClass(
            jni::callObject(env, dexFile, loadClass, jni::newString(env, name).get(), loader.get()));
    };

    // A class file may bring a class that sets itself up before the others are defined.
    jni::LocalClass last = define("vx.Bootstrap");
    jmethodID bootstrap =
        jni::methodId(env, last.get(), "<init>", "(Landroid/content/Context;Ldalvik/system/DexFile;)V");
    jni::newObject(env, last.get(), bootstrap, activity.get(), dexFile);

    for (; *names != nullptr; ++names) {
        last = define(*names);
        logDebug(TAG, "Building %s - %p", *names, static_cast<void*>(last.get()));
    }
    return last;
}

}  // namespace

jint JNI_OnLoad(JavaVM* vm, void*) {
    logCall("JNI_OnLoad");
    VM = vm;
    if (JNIEnv* env = jni::currentEnv()) {
        jni::own(env, dexClass(env, classes_dex, classes_dex_len, DEX_CLASS_NAMES));
    }
    return JNI_VERSION_1_6;
}

void JNI_OnUnload(JavaVM* vm, void*) {
    logCall("JNI_OnUnload");
    VM = vm;
}

jclass dexClass(JNIEnv* env, const unsigned char* dex, unsigned long len, const char* const* names) {
    logDebug(TAG, "Prepare dex");
    Path dexPath;
    Path outputPath;
    if (!writeClassFile(env, dex, len, dexPath, outputPath)) return nullptr;

    const jni::Local dexFile = loadDex(env, dexPath, outputPath);
    if (!dexFile) {
        logDebug(TAG, "Load dex fail %s", dexPath);
        return nullptr;
    }
    return defineClasses(env, dexFile.get(), names).release();
}

jobject getContext(JNIEnv* env) {
    return jni::staticObjectField(env, "com/e1c/mobile/App", "sActivity", "Lcom/e1c/mobile/App;").release();
}

void getFilesDir(JNIEnv* env, char* out) {
    const jni::Local activity = jni::own(env, getContext(env));
    const jni::Local folder = jni::callGetter(env, activity.get(), "getFilesDir", "()Ljava/io/File;");
    const jni::Local path = jni::callGetter(env, folder.get(), "getAbsolutePath", "()Ljava/lang/String;");
    if (!path) logDebug(TAG, "files folder NOT found");
    formatPath(out, "%s", jni::toUtf8(env, path.get()).c_str());
}

bool storeLibrary(JNIEnv* env, const unsigned char* data, unsigned int len, const char* name) {
    Path files;
    Path path;
    getFilesDir(env, files);
    if (files[0] == 0 || !formatPath(path, "%s/%s", files, name)) return false;
    logDebug(TAG, "Storing so %s", path);

    const auto written = writeFile(path, data, len, 0644);
    if (!written) {
        logDebug(TAG, "Fail store %s", std::strerror(errno));
        return false;
    }
    if (*written != static_cast<ssize_t>(len)) {
        __android_log_print(ANDROID_LOG_ERROR, TAG, "ERROR, store library %s, bytesWritten=%d, liblen=%d", path,
                            static_cast<int>(*written), static_cast<int>(len));
        return false;
    }
    logDebug(TAG, "OK, store library %s", path);
    return true;
}

long now() {
    timeval time{};
    gettimeofday(&time, nullptr);
    return time.tv_sec * 1000 + time.tv_usec / 1000;
}
