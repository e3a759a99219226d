#pragma once

// The host calls and is called by virtual-table slot, so the order of the bases and of the virtual
// operations below is the contract. An `unused` operation only holds a slot that we never call.

#include <jni.h>

#include "host/Variant.h"

class IMemoryManager {
public:
    virtual ~IMemoryManager() = default;
    virtual bool AllocMemory(void** block, unsigned long size) = 0;
};

class HostAndroidInterface {
public:
    /// The reference stays the host's.
    virtual jobject CurrentActivity() = 0;

protected:
    ~HostAndroidInterface() = default;
};

enum class HostInterface : int { Android = 2 };

class HostConnection {
public:
    virtual ~HostConnection() = default;
    virtual void unused1() {}
    virtual void unused2() {}
    virtual void unused3() {}
    virtual void unused4() {}
    virtual bool SetEventBufferDepth(long depth) = 0;
    virtual long GetEventBufferDepth() = 0;
    virtual bool ExternalEvent(const WCHAR_T* source, const WCHAR_T* message, const WCHAR_T* data) = 0;
    virtual void unused8() {}
    virtual void unused9() {}
    virtual void unused10() {}
    virtual void* RequestInterface(HostInterface selector) = 0;
};

class IInitDoneBase {
public:
    virtual ~IInitDoneBase() = default;
    virtual bool Init(void* hostConnection) = 0;
    virtual bool setMemManager(void* manager) = 0;
    virtual long GetInfo() = 0;
    virtual void Done() = 0;
};

class ILanguageExtenderBase {
public:
    virtual ~ILanguageExtenderBase() = default;
    virtual bool RegisterExtensionAs(WCHAR_T** name) = 0;
    virtual long GetNProps() = 0;
    virtual long FindProp(const WCHAR_T* name) = 0;
    virtual const WCHAR_T* GetPropName(long number, long alias) = 0;
    virtual bool GetPropVal(long number, _tVariant* value) = 0;
    virtual bool SetPropVal(long number, _tVariant* value) = 0;
    virtual bool IsPropReadable(long number) = 0;
    virtual bool IsPropWritable(long number) = 0;
    virtual long GetNMethods() = 0;
    virtual long FindMethod(const WCHAR_T* name) = 0;
    virtual const WCHAR_T* GetMethodName(long lMethodNum, long lMethodAlias) = 0;
    virtual long GetNParams(long lMethodNum) = 0;
    virtual bool GetParamDefValue(long lMethodNum, long lParamNum, _tVariant* value) = 0;
    virtual bool HasRetVal(long lMethodNum) = 0;
    virtual bool CallAsProc(long lMethodNum, _tVariant* params, long count) = 0;
    virtual bool CallAsFunc(long lMethodNum, _tVariant* result, _tVariant* params, long count) = 0;
};

class LocaleBase {
public:
    virtual ~LocaleBase() = default;
    virtual void SetLocale(const WCHAR_T* locale) = 0;
};

class IComponentBase : public IInitDoneBase, public ILanguageExtenderBase, public LocaleBase {};

extern "C" {
JNIEXPORT const WCHAR_T* GetClassNames();
JNIEXPORT long GetClassObject(const WCHAR_T* className, IComponentBase** slot);
JNIEXPORT long DestroyObject(IComponentBase** slot);
JNIEXPORT int SetPlatformCapabilities(int capabilities);
}
