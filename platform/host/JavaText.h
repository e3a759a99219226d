#pragma once

// Java strings for the simulated host and the tests, unit for unit and without the product's conversions.

#include <jni.h>

#include <optional>
#include <string>

/// A local reference.
inline jstring toJava(JNIEnv* env, const std::u16string& text) {
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

inline std::optional<std::u16string> fromJava(JNIEnv* env, jobject string) {
    if (string == nullptr) return std::nullopt;
    auto* text = static_cast<jstring>(string);
    std::u16string units(env->GetStringLength(text), 0);
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return units;
}
