#include <algorithm>
#include <string_view>

#include "DeviceDriver.h"

namespace {

const CoreMethodRow& rowOf(CoreMethod method) {
    return *std::find_if(std::begin(CORE_METHODS), std::end(CORE_METHODS),
                         [&](const CoreMethodRow& row) { return row.method == method; });
}

}  // namespace

ErrorCode DeviceDriver::callCore(CoreMethod method) {
    const CoreMethodRow& row = rowOf(method);
    JNIEnv* env = jni::currentEnv();
    if (env == nullptr) return row.failure;
    const bool succeeded = std::string_view(row.signature) == "()Z"
                               ? jni::callBoolean(env, core.get(), coreMethod(method))
                               : jni::callVoid(env, core.get(), coreMethod(method));
    return succeeded ? NO_ERROR : row.failure;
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
