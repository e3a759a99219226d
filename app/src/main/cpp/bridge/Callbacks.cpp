#include "bridge/Callbacks.h"

#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include "DeviceDriver.h"
#include "Log.h"
#include "bridge/Jni.h"

std::atomic<DeviceDriver*> DEVICE_DRIVER{nullptr};
std::atomic<bool> AGREEMENT_ACCEPTED{false};

namespace {

// A count and not a lock, so that a callback never waits: the two threads may be in the host's
// ExternalEvent together, and either may hold a lock of the host's or of Core's meanwhile.
// A callback counts itself before it reads DEVICE_DRIVER, and a destructor changes DEVICE_DRIVER
// before it reads the count, so at least one of them sees the other.
std::atomic<int> runningCallbacks{0};

struct RunningCallback {
    RunningCallback() { ++runningCallbacks; }
    ~RunningCallback() { --runningCallbacks; }
};

// The initialised components that live, the latest last. Callbacks touch neither the list nor its lock.
std::list<DeviceDriver*> liveDrivers;
std::mutex liveDriversLock;

// Desktop JNI headers declare the two texts without const.
JNINativeMethod nativeMethod(const char* name, const char* signature, void* function) noexcept {
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

}  // namespace

const std::array<JNINativeMethod, 2> NATIVE_METHODS = {
    nativeMethod("send_external_event", "(Ljava/lang/String;Ljava/lang/String;)V",
                 reinterpret_cast<void*>(Java_vx_tovrin_Core_send_external_event)),
    nativeMethod("update_agreement_status", "(Z)V",
                 reinterpret_cast<void*>(Java_vx_tovrin_Core_update_agreement_status)),
};

void deliverEvent(const char* name, const char* data) {
    logDebug(TAG, "raiseEvent: eventName: %s; eventContent: %s", name, data);
    const RunningCallback running;
    if (DeviceDriver* driver = DEVICE_DRIVER) driver->raiseEvent(name, data);
}

void publishDriver(DeviceDriver* driver) {
    const std::lock_guard lock(liveDriversLock);
    liveDrivers.remove(driver);
    liveDrivers.push_back(driver);
    DEVICE_DRIVER = driver;
}

void withdrawDriver(DeviceDriver* driver) {
    {
        const std::lock_guard lock(liveDriversLock);
        liveDrivers.remove(driver);
        DEVICE_DRIVER = liveDrivers.empty() ? nullptr : liveDrivers.back();
    }
    // Also when a newer component has taken over: a callback may have entered this one before that.
    while (runningCallbacks != 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void Java_vx_tovrin_Core_send_external_event(JNIEnv* env, jobject, jstring name, jstring data) {
    deliverEvent(jni::toUtf8(env, name).c_str(), jni::toUtf8(env, data).c_str());
}

void Java_vx_tovrin_Core_update_agreement_status(JNIEnv*, jobject, jboolean accepted) {
    AGREEMENT_ACCEPTED = accepted != JNI_FALSE;
}
