#include "DeviceDriver.h"
#include "Log.h"
#include "text/StrUtils.h"

void DeviceDriver::raiseEvent(const char* name, const char* data) {
    logCall("raiseEvent");
    if (!knowsHost()) return;
    logDebug(TAG, "GetEventBufferDepth: %ld", connection.load()->GetEventBufferDepth());
    logDebug(TAG, "resultExternalEvent: %d", sendNamed(StrUtils(name), StrUtils(data)));
}

void DeviceDriver::raiseEvent(const char* name, const wchar_t* data) {
    logCall("raiseEvent");
    if (knowsHost()) sendNamed(StrUtils(name), StrUtils(data));
}

void DeviceDriver::notifyBase(const char* text) {
    logCall("notifyBase");
    if (knowsHost()) sendToHost(HOST_MODULE_NAME, StrUtils(text));
}

void DeviceDriver::notifyBase(const wchar_t* text) {
    logCall("notifyBase");
    if (knowsHost()) sendToHost(HOST_MODULE_NAME, StrUtils(text));
}

bool DeviceDriver::sendNamed(const StrUtils& name, const StrUtils& data) {
    logDebug(TAG, "raiseEvent: eventName: %s; eventContent: %s", name.text_char.c_str(), data.text_char.c_str());
    const WCHAR_T* message = name.alloc_WCHAR_T(memoryManager);
    return message != nullptr && sendToHost(message, data);
}

bool DeviceDriver::sendToHost(const WCHAR_T* message, const StrUtils& data) {
    const WCHAR_T* block = data.alloc_WCHAR_T(memoryManager);
    return block != nullptr && connection.load()->ExternalEvent(HOST_MODULE_NAME, message, block);
}
