// The native methods of com.e1c.mobile.AddIn. Each simulated process loads its own copy of this library.

#include <dlfcn.h>

#include "JavaText.h"
#include "SimulatedHost.h"
#include "SystemLog.h"

namespace {

JavaVM* runtime = nullptr;
void* driver = nullptr;
SimulatedHost host;
IComponentBase* component = nullptr;

template <class Function>
Function* entry(const char* name) {
    return reinterpret_cast<Function*>(dlsym(driver, name));
}

void create(IComponentBase*& slot) {
    const WCHAR_T* name = entry<decltype(GetClassNames)>("GetClassNames")();
    entry<decltype(GetClassObject)>("GetClassObject")(name, &slot);
}

void destroy(IComponentBase*& slot) {
    if (slot != nullptr) slot->Done();
    entry<decltype(DestroyObject)>("DestroyObject")(&slot);
}

void passEvent(jobject addIn, jmethodID onEvent, const SimulatedHost::Event& event) {
    JNIEnv* env = nullptr;
    runtime->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    env->PushLocalFrame(3);
    env->CallVoidMethod(addIn, onEvent, toJava(env, event.source), toJava(env, event.name),
                        toJava(env, event.data));
    if (env->ExceptionCheck()) env->FatalError("The host could not take an event");
    env->PopLocalFrame(nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    runtime = vm;
    system_log::record(true);
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_e1c_mobile_AddIn_open(JNIEnv* env, jobject self, jstring path, jobject activity) {
    const char* file = env->GetStringUTFChars(path, nullptr);
    driver = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    env->ReleaseStringUTFChars(path, file);

    host.activity = env->NewGlobalRef(activity);
    jmethodID onEvent = env->GetMethodID(env->GetObjectClass(self), "onEvent",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    host.onEvent = [addIn = env->NewGlobalRef(self), onEvent](const SimulatedHost::Event& event) {
        passEvent(addIn, onEvent, event);
    };
}

JNIEXPORT jboolean Java_com_e1c_mobile_AddIn_init(JNIEnv*, jobject) {
    if (component == nullptr) create(component);
    return host.attach(*component);
}

JNIEXPORT void Java_com_e1c_mobile_AddIn_destroy(JNIEnv*, jobject) { destroy(component); }

JNIEXPORT void Java_com_e1c_mobile_AddIn_openAndCloseSettings(JNIEnv*, jobject) {
    IComponentBase* passing = nullptr;
    create(passing);
    host.attach(*passing);
    host.call(*passing, passing->FindMethod(u"GetDescription"));
    destroy(passing);
}

JNIEXPORT jstring Java_com_e1c_mobile_AddIn_call(JNIEnv* env, jobject, jstring method, jobjectArray texts) {
    const jsize count = env->GetArrayLength(texts);
    std::vector<SimulatedHost::Param> params;
    for (jsize i = 0; i < count; ++i) params.push_back(fromJava(env, env->GetObjectArrayElement(texts, i)));

    const auto [result, left] =
        host.call(*component, component->FindMethod(fromJava(env, method)->c_str()), params);
    for (jsize i = 0; i < count; ++i) {
        if (left.at(i)) env->SetObjectArrayElement(texts, i, toJava(env, *left[i]));
    }
    if (result.type == VariantType::Int32) return env->NewStringUTF(std::to_string(result.int32).c_str());
    return env->NewStringUTF(result.boolean != 0 ? "true" : "false");
}

JNIEXPORT jbyteArray Java_com_e1c_mobile_AddIn_takeNativeLog(JNIEnv* env, jobject) {
    std::string all;
    for (const std::string& line : system_log::take()) all.append(line).append("\n");
    const auto size = static_cast<jsize>(all.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(all.data()));
    return bytes;
}
}
