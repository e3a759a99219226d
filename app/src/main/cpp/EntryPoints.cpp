#include "DeviceDriver.h"
#include "Log.h"

const WCHAR_T* GetClassNames() {
    logCall("GetClassNames");
    return HOST_MODULE_NAME;
}

long GetClassObject(const WCHAR_T*, IComponentBase** slot) {
    logCall("GetClassObject");
    if (slot == nullptr || *slot != nullptr) return 0;
    *slot = new DeviceDriver;
    return reinterpret_cast<long>(*slot);
}

long DestroyObject(IComponentBase** slot) {
    logCall("DestroyObject");
    if (slot == nullptr || *slot == nullptr) return -1;
    delete *slot;
    *slot = nullptr;
    return 0;
}

int SetPlatformCapabilities(int) {
    logCall("SetPlatformCapabilities");
    return 1;
}
