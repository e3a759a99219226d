#include <chrono>
#include <thread>

#include "DeviceDriver.h"
#include "Log.h"
#include "bridge/Callbacks.h"
#include "bridge/Loader.h"
#include "text/StrUtils.h"

namespace {

constexpr long EVENT_BUFFER_DEPTH = 3;
constexpr std::chrono::milliseconds CORE_START_PAUSE{50};

bool logLookUp(const char* name, bool found) {
    logDebug(TAG, found ? "%s was found" : "%s NOT found", name);
    return found;
}

}  // namespace

DeviceDriver::~DeviceDriver() {
    logCall("~DeviceDriver");
    Done();
    withdrawDriver(this);
}

bool DeviceDriver::Init(void* hostConnection) {
    logCall("Init");
    auto* host = static_cast<HostConnection*>(hostConnection);
    connection = host;
    logDebug(TAG, "resultSetEventBufferDepth: %d",
             host != nullptr && host->SetEventBufferDepth(EVENT_BUFFER_DEPTH));
    logDebug(TAG, "driver version %s", DRIVER_VERSION);

    // Before Core exists: its constructor already calls back.
    publishDriver(this);
    if (JNIEnv* env = jni::currentEnv()) createCore(env);
    return true;
}

bool DeviceDriver::setMemManager(void* manager) {
    memoryManager = static_cast<IMemoryManager*>(manager);
    return true;
}

long DeviceDriver::GetInfo() { return COMPONENT_VERSION; }

void DeviceDriver::Done() {
    logCall("Done");
    switchInputOff();
    callCore(CoreMethod::disableLoggerWriter);
}

void DeviceDriver::switchInputOff() {
    callCore(CoreMethod::disableScanner);
    callCore(CoreMethod::disableKeyHandler);
}

void DeviceDriver::createCore(JNIEnv* env) {
    // The Core of an earlier Init would go on listening beside the new one, and double every scan.
    switchInputOff();
    core.reset();

    const jni::LocalClass coreClass = jni::findClass(env, "vx/tovrin/Core");
    if (!logLookUp("coreClass", coreClass != nullptr)) return;
    logDebug(TAG, "Registred natives androidCore: %d",
             jni::registerNatives(env, coreClass.get(), NATIVE_METHODS.data(),
                                  static_cast<jint>(NATIVE_METHODS.size())));

    jmethodID constructor =
        jni::methodId(env, coreClass.get(), "<init>", "(Landroid/app/Activity;Landroid/content/Context;Z)V");
    if (!logLookUp("<init>", constructor != nullptr)) return;

    HostConnection* host = connection;
    auto* helper = static_cast<HostAndroidInterface*>(
        host != nullptr ? host->RequestInterface(HostInterface::Android) : nullptr);
    logDebug(TAG, "main: Init: helper: %d", helper == nullptr);
    if (helper == nullptr) return;

    jobject activity = helper->CurrentActivity();
    const jni::Local context = jni::own(env, getContext(env));
    const jni::Local created = jni::newObject(env, coreClass.get(), constructor, activity, context.get(),
                                              static_cast<jboolean>(agreementMode));
    core = jni::keep(env, created.get());
    std::this_thread::sleep_for(CORE_START_PAUSE);
    logDebug(TAG, core ? "_core was created" : "_core NOT created");
    if (core) lookUpCoreMethods(env, coreClass.get());
}

void DeviceDriver::lookUpCoreMethods(JNIEnv* env, jclass coreClass) {
    for (const CoreMethodRow& row : CORE_METHODS) {
        jmethodID id = jni::methodId(env, coreClass, row.name, row.signature);
        coreMethods[static_cast<size_t>(row.method)] = id;
        if (id == nullptr && row.method > CoreMethod::disableLoggerWriter) {
            logInfo("%s NOT found", row.nameInLog);
        } else {
            logLookUp(row.nameInLog, id != nullptr);
        }

        if (row.method == CoreMethod::getLoggerWriterDir) {
            const jni::Local answer = jni::callObject(env, core.get(), id);
            const StrUtils folder(jni::toUtf8(env, answer.get()));
            logPath = folder.text_wchar_t;
            if (answer) logDebug(TAG, "logPath: %s", folder.text_char.c_str());
        }
    }
}
