#include "bridge/Jni.h"

#include <android/log.h>

#include <algorithm>

#include "Log.h"
#include "text/StrUtils.h"
#include "text/Unicode.h"

JavaVM* VM = nullptr;

namespace jni {
namespace {

template <class Id>
Id lookUp(JNIEnv* env, Id (JNIEnv::*find)(jclass, const char*, const char*), jclass type, const char* name,
          const char* signature) {
    if (type == nullptr) return nullptr;
    Id id = (env->*find)(type, name, signature);
    return threw(env) ? nullptr : id;
}

}  // namespace

JNIEnv* currentEnv() {
    void* env = nullptr;
    if (VM == nullptr || VM->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

bool threw(JNIEnv* env) {
    if (env->ExceptionCheck() == JNI_FALSE) return false;
    env->ExceptionClear();
    return true;
}

bool callThrew(JNIEnv* env) {
    const Local error(env->ExceptionOccurred(), {env});
    if (!threw(env)) return false;
    // Not through callGetter: an exception that cannot describe itself would bring us here without end.
    jmethodID toString = methodOf(env, error.get(), "toString", "()Ljava/lang/String;");
    const Local description =
        own(env, toString != nullptr ? env->CallObjectMethod(error.get(), toString) : nullptr);
    __android_log_print(ANDROID_LOG_ERROR, TAG, "Call threw %s", toUtf8(env, description.get()).c_str());
    return true;
}

void GlobalDeleter::operator()(jobject reference) const {
    if (JNIEnv* env = currentEnv()) env->DeleteGlobalRef(reference);
}

Local own(JNIEnv* env, jobject answer) { return {threw(env) ? nullptr : answer, {env}}; }

Local ownResult(JNIEnv* env, jobject answer) { return {callThrew(env) ? nullptr : answer, {env}}; }

LocalClass asClass(Local object) { return {static_cast<jclass>(object.release()), object.get_deleter()}; }

Global keep(JNIEnv* env, jobject object) { return Global(object != nullptr ? env->NewGlobalRef(object) : nullptr); }

LocalClass findClass(JNIEnv* env, const char* name) { return asClass(own(env, env->FindClass(name))); }

jmethodID methodId(JNIEnv* env, jclass type, const char* name, const char* signature) {
    return lookUp(env, &JNIEnv::GetMethodID, type, name, signature);
}

jmethodID staticMethodId(JNIEnv* env, jclass type, const char* name, const char* signature) {
    return lookUp(env, &JNIEnv::GetStaticMethodID, type, name, signature);
}

jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    if (object == nullptr) return nullptr;
    return methodId(env, asClass(own(env, env->GetObjectClass(object))).get(), name, signature);
}

Local staticObjectField(JNIEnv* env, const char* className, const char* name, const char* signature) {
    const LocalClass type = findClass(env, className);
    jfieldID field = lookUp(env, &JNIEnv::GetStaticFieldID, type.get(), name, signature);
    return own(env, field != nullptr ? env->GetStaticObjectField(type.get(), field) : nullptr);
}

jint staticIntField(JNIEnv* env, const char* className, const char* name) {
    const LocalClass type = findClass(env, className);
    jfieldID field = lookUp(env, &JNIEnv::GetStaticFieldID, type.get(), name, "I");
    return field != nullptr ? env->GetStaticIntField(type.get(), field) : 0;
}

jint registerNatives(JNIEnv* env, jclass type, const JNINativeMethod* methods, jint count) {
    const jint result = env->RegisterNatives(type, methods, count);
    threw(env);
    return result;
}

Local newString(JNIEnv* env, const char* utf8) {
    const StrUtils text(utf8);
    return own(env, env->NewString(reinterpret_cast<const jchar*>(text.text_WCHAR_T.data()),
                                   static_cast<jsize>(text.text_WCHAR_T.size())));
}

std::string toUtf8(JNIEnv* env, jobject string) {
    if (string == nullptr) return {};
    auto* text = static_cast<jstring>(string);
    const jsize length = env->GetStringLength(text);

    // Through the stack, piece by piece: an ordinary barcode then costs no allocation.
    constexpr jsize PIECE = 256;
    char16_t units[PIECE + 1];
    char piece[3 * PIECE];
    std::string bytes;
    for (jsize start = 0, count = 0; start < length; start += count) {
        count = std::min(PIECE, length - start);
        env->GetStringRegion(text, start, count, reinterpret_cast<jchar*>(units));
        if (count == PIECE && unicode::isHighSurrogate(units[count - 1])) --count;
        units[count] = 0;

        const char16_t* rest = units;
        char* out = piece;
        while (*rest != 0) {
            const char32_t code = unicode::takeUtf16(rest);
            out = unicode::putUtf8(out, unicode::isCharacter(code) ? code : unicode::REPLACEMENT);
        }
        bytes.append(piece, static_cast<size_t>(out - piece));
        if (rest != units + count) break;
    }
    return bytes;
}

bool callBoolean(JNIEnv* env, jobject object, jmethodID method) {
    if (object == nullptr || method == nullptr) return false;
    const jboolean answer = env->CallBooleanMethod(object, method);
    return !callThrew(env) && answer != JNI_FALSE;
}

Local callGetter(JNIEnv* env, jobject object, const char* name, const char* signature) {
    return callObject(env, object, methodOf(env, object, name, signature));
}

}  // namespace jni
