#pragma once

// The way back from the Android part to the component. It is entered on the Android main thread and,
// from inside a call into `Core`, on the host's thread.

#include <jni.h>

#include <array>
#include <atomic>

class DeviceDriver;

/// The component that receives events: of those that live, the one initialised last.
extern std::atomic<DeviceDriver*> DEVICE_DRIVER;

/// The user's answer, as `Core` reported it last.
extern std::atomic<bool> AGREEMENT_ACCEPTED;

extern const std::array<JNINativeMethod, 2> NATIVE_METHODS;

/// Raises the event through DEVICE_DRIVER, if there is one.
void deliverEvent(const char* name, const char* data);

/// Makes `driver` the DEVICE_DRIVER.
void publishDriver(DeviceDriver* driver);

/// On return no callback is inside `driver`, and none will enter it: events go to the latest of the others.
void withdrawDriver(DeviceDriver* driver);

extern "C" {
JNIEXPORT void Java_vx_tovrin_Core_send_external_event(JNIEnv* env, jobject core, jstring name, jstring data);
JNIEXPORT void Java_vx_tovrin_Core_update_agreement_status(JNIEnv* env, jobject core, jboolean accepted);
}
