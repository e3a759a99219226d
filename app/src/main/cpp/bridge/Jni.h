#pragma once

// All JNI bookkeeping lives here. References are scoped, no function leaves an exception pending, and
// one that is given a null class, object or method does nothing and answers null or false. So a chain
// of steps needs one test, at its end.

#include <jni.h>

#include <memory>
#include <string>

/// The runtime that loaded the library.
extern JavaVM* VM;

namespace jni {

/// Null on a thread that the runtime does not know: we never attach one.
JNIEnv* currentEnv();

/// Clears a pending exception and answers whether there was one.
bool threw(JNIEnv* env);
/// The same after a call into Java, whose exception leaves its description in the system log.
bool callThrew(JNIEnv* env);

struct LocalDeleter {
    JNIEnv* env;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

struct GlobalDeleter {
    void operator()(jobject reference) const;
};

using Local = std::unique_ptr<_jobject, LocalDeleter>;
using LocalClass = std::unique_ptr<_jclass, LocalDeleter>;
using Global = std::unique_ptr<_jobject, GlobalDeleter>;

/// Takes over the answer of a JNI function; null if it threw.
Local own(JNIEnv* env, jobject answer);
/// The same for the answer of a call into Java.
Local ownResult(JNIEnv* env, jobject answer);
LocalClass asClass(Local object);
Global keep(JNIEnv* env, jobject object);

LocalClass findClass(JNIEnv* env, const char* name);
jmethodID methodId(JNIEnv* env, jclass type, const char* name, const char* signature);
jmethodID staticMethodId(JNIEnv* env, jclass type, const char* name, const char* signature);
jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature);
Local staticObjectField(JNIEnv* env, const char* className, const char* name, const char* signature);
/// 0 when the field cannot be read.
jint staticIntField(JNIEnv* env, const char* className, const char* name);
/// 0 on success.
jint registerNatives(JNIEnv* env, jclass type, const JNINativeMethod* methods, jint count);

// JNI's own "UTF" functions speak modified UTF-8, in which a character above U+FFFF is six bytes and the
// standard four are illegal. These two take and give standard UTF-8, and cross as UTF-16.

Local newString(JNIEnv* env, const char* utf8);
/// Ends at U+0000. An unpaired surrogate becomes U+FFFD, so that the text after it is not lost.
std::string toUtf8(JNIEnv* env, jobject string);

template <class... Args>
Local newObject(JNIEnv* env, jclass type, jmethodID constructor, Args... args) {
    return ownResult(env, constructor != nullptr ? env->NewObject(type, constructor, args...) : nullptr);
}

template <class... Args>
Local callStaticObject(JNIEnv* env, jclass type, jmethodID method, Args... args) {
    return ownResult(env, method != nullptr ? env->CallStaticObjectMethod(type, method, args...) : nullptr);
}

template <class... Args>
Local callObject(JNIEnv* env, jobject object, jmethodID method, Args... args) {
    const bool callable = object != nullptr && method != nullptr;
    return ownResult(env, callable ? env->CallObjectMethod(object, method, args...) : nullptr);
}

/// Answers whether the method ran to its end.
template <class... Args>
bool callVoid(JNIEnv* env, jobject object, jmethodID method, Args... args) {
    if (object == nullptr || method == nullptr) return false;
    env->CallVoidMethod(object, method, args...);
    return !callThrew(env);
}

bool callBoolean(JNIEnv* env, jobject object, jmethodID method);

/// Looks up and calls a method without arguments.
Local callGetter(JNIEnv* env, jobject object, const char* name, const char* signature);

}  // namespace jni
