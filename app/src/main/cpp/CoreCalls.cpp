#include "DeviceDriver.h"

namespace {

ErrorCode failureOf(CoreMethod method) {
    for (const CoreMethodRow& row : CORE_METHODS) {
        if (row.method == method) return row.failure;
    }
    return NO_ERROR;
}

}  // namespace

ErrorCode DeviceDriver::callCore(CoreMethod method) {
    const ErrorCode failure = failureOf(method);
    JNIEnv* env = jni::currentEnv();
    if (env == nullptr) return failure;
    if (failure != NO_ERROR) return jni::callBoolean(env, core.get(), coreMethod(method)) ? NO_ERROR : failure;
    jni::callVoid(env, core.get(), coreMethod(method));
    return NO_ERROR;
}

void DeviceDriver::callCore(CoreMethod method, int32_t number) {
    if (JNIEnv* env = jni::currentEnv()) jni::callVoid(env, core.get(), coreMethod(method), number);
}

void DeviceDriver::callCore(CoreMethod method, const std::string& text) {
    if (JNIEnv* env = jni::currentEnv()) {
        jni::callVoid(env, core.get(), coreMethod(method), jni::newString(env, text.c_str()).get());
    }
}

void DeviceDriver::callCore(CoreMethod method, const KeyItem& key) {
    if (JNIEnv* env = jni::currentEnv()) {
        jni::callVoid(env, core.get(), coreMethod(method), key.value,
                      jni::newString(env, key.caption.c_str()).get());
    }
}
