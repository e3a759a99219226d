#pragma once

// A real JVM with the classes of recording/. It starts at the first use, on the calling thread.
// Nothing of the product is included here.

#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jvm {

/// `-Xcheck:jni`; the benchmark switches it off before the first use.
inline bool checked = true;

JavaVM* vm();
JNIEnv* env();

/// What the host gives as its current activity; App.sActivity is another object.
jobject activity();

/// Calls a method of Recorder; null comes back as the empty text.
std::u16string recorder(const char* method, const std::vector<std::optional<std::u16string>>& arguments = {});

/// While `work` runs, "vx/tovrin/Core" is a class in whose file `from` is replaced by `to`.
void withAlteredCore(const std::u16string& from, const std::u16string& to, const std::function<void()>& work);

}  // namespace jvm
