#include "support/Jvm.h"

#include <cstdlib>
#include <stdexcept>

#include "JavaText.h"

namespace {

/// Ends the local references made during its life, and the test if one of its calls threw.
class Frame {
public:
    explicit Frame(JNIEnv* environment) : env(environment) { env->PushLocalFrame(16); }
    ~Frame() { env->PopLocalFrame(nullptr); }

    void expectNoException() const {
        if (!env->ExceptionCheck()) return;
        env->ExceptionDescribe();
        throw std::runtime_error("a Java exception is pending");
    }

    JNIEnv* const env;
};

struct Runtime {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jobject activity = nullptr;

    Runtime() {
        std::vector<JavaVMOption> options = {{const_cast<char*>("-Djava.class.path=" RECORDING_CLASSPATH), nullptr},
                                             {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                             {const_cast<char*>("-XX:-UsePerfData"), nullptr},
                                             {const_cast<char*>("-Xmx128m"), nullptr}};
        if (jvm::checked) options.push_back({const_cast<char*>("-Xcheck:jni"), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();

        const Frame frame(env);
        jclass app = env->FindClass("com/e1c/mobile/App");
        frame.expectNoException();
        env->SetStaticObjectField(app, env->GetStaticFieldID(app, "sActivity", "Lcom/e1c/mobile/App;"),
                                  env->AllocObject(app));
        activity = env->NewGlobalRef(env->AllocObject(app));
    }
};

const Runtime& runtime() {
    static const Runtime started;
    return started;
}

void runWork(JNIEnv*, jclass, jlong work) { (*reinterpret_cast<const std::function<void()>*>(work))(); }

}  // namespace

JavaVM* jvm::vm() { return runtime().vm; }
JNIEnv* jvm::env() { return runtime().env; }
jobject jvm::activity() { return runtime().activity; }

std::u16string jvm::recorder(const char* method, const std::vector<std::optional<std::u16string>>& arguments) {
    const Frame frame(env());
    frame.expectNoException();
    std::string signature = "(";
    std::vector<jvalue> values(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
        signature += "Ljava/lang/String;";
        values[i].l = arguments[i] ? toJava(env(), *arguments[i]) : nullptr;
    }
    signature += ")Ljava/lang/String;";

    jclass type = env()->FindClass("recording/Recorder");
    jmethodID id = env()->GetStaticMethodID(type, method, signature.c_str());
    jobject answer = env()->CallStaticObjectMethodA(type, id, values.data());
    frame.expectNoException();
    return fromJava(env(), answer).value_or(u"");
}

void jvm::withAlteredCore(const std::u16string& from, const std::u16string& to, const std::function<void()>& work) {
    const Frame frame(env());
    jclass loader = env()->FindClass("recording/AlteredCore");
    jmethodID make =
        env()->GetStaticMethodID(loader, "entry", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
    auto* entry =
        static_cast<jclass>(env()->CallStaticObjectMethod(loader, make, toJava(env(), from), toJava(env(), to)));
    frame.expectNoException();

    const JNINativeMethod run{const_cast<char*>("run"), const_cast<char*>("(J)V"),
                              reinterpret_cast<void*>(runWork)};
    env()->RegisterNatives(entry, &run, 1);
    env()->CallStaticVoidMethod(entry, env()->GetStaticMethodID(entry, "run", "(J)V"),
                                reinterpret_cast<jlong>(&work));
    frame.expectNoException();
}
