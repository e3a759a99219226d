#pragma once

#include <array>
#include <atomic>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CoreMethods.h"
#include "ErrorCodes.h"
#include "bridge/Jni.h"
#include "host/AddIn.h"

class StrUtils;
namespace pugi {
class xml_node;
}

inline constexpr const char* MODULE_NAME = "TOVRIN";
/// The class name and the event source. The host keeps these pointers, so the text is a constant.
inline constexpr const WCHAR_T* HOST_MODULE_NAME = u"TOVRIN";
inline constexpr const char* EQUIPMENT_TYPE = "СканерШтрихкода";
inline constexpr const char* DRIVER_VERSION = TOVRIN_VERSION;
inline constexpr int32_t COMPONENT_VERSION = TOVRIN_VERSION_NUMBER;

/// The component. The host calls it on its own thread; only the narrow raiseEvent is also entered
/// on the Android main thread.
class DeviceDriver final : public IComponentBase {
public:
    struct KeyItem {
        int32_t value;
        std::string caption;
    };

    struct ChoiceItem {
        int32_t value;
        const char* caption;
    };

    /// The connection parameters. The defaults here are also those that the host is told.
    struct Parameters {
        bool Scanner = true;
        bool BarcodeBase64 = false;
        bool Keyboard = false;
        bool Logger = false;
        int32_t LogLevel = 4;
        std::string CustomIntentAction;
        std::string CustomExtrasFlag;
        std::vector<KeyItem> CustomKeyboard;
        /// By parameter name; "XML" stands for the document as a whole.
        std::map<std::string, std::string> errors;
    };

    // The order of declaration below is the order of the component's own virtual table.

    // Lifecycle.cpp
    ~DeviceDriver() override;
    bool Init(void* hostConnection) override;
    bool setMemManager(void* manager) override;
    long GetInfo() override;
    void Done() override;

    // Tables.cpp
    long GetNProps() override;
    long FindProp(const WCHAR_T* name) override;
    const WCHAR_T* GetPropName(long number, long alias) override;
    bool GetPropVal(long number, _tVariant* value) override;
    bool SetPropVal(long number, _tVariant* value) override;
    bool IsPropReadable(long number) override;
    bool IsPropWritable(long number) override;
    long GetNMethods() override;
    long FindMethod(const WCHAR_T* name) override;
    const WCHAR_T* GetMethodName(long lMethodNum, long lMethodAlias) override;
    long GetNParams(long lMethodNum) override;
    bool GetParamDefValue(long lMethodNum, long lParamNum, _tVariant* value) override;
    bool HasRetVal(long lMethodNum) override;

    // Dispatch.cpp
    bool CallAsProc(long lMethodNum, _tVariant* params, long count) override;
    bool CallAsFunc(long lMethodNum, _tVariant* result, _tVariant* params, long count) override;

    // Tables.cpp
    void SetLocale(const WCHAR_T* locale) override;
    bool RegisterExtensionAs(WCHAR_T** name) override;

    // Events.cpp
    virtual void raiseEvent(const char* name, const char* data);
    virtual void raiseEvent(const char* name, const wchar_t* data);
    void notifyBase(const char* text);
    void notifyBase(const wchar_t* text);

    // Parameters.cpp
    Parameters parseParameters(const std::string& text) const;
    std::optional<bool> parseBool(const std::string& text) const;
    std::optional<int32_t> parseInt(const std::string& text) const;

private:
    /// What a method answers: its success, or a number.
    using Result = std::variant<bool, int32_t>;

    struct Method {
        const char* englishName;
        const char* russianName;
        long paramCount;
        Result (DeviceDriver::*perform)(_tVariant* params);
    };

    /// A connection parameter. The type of `member` decides how it is offered, read and applied.
    struct Setting {
        using Flag = bool Parameters::*;
        using Number = int32_t Parameters::*;
        using Text = std::string Parameters::*;
        using Keys = std::vector<KeyItem> Parameters::*;

        const char* name;
        const char* caption;
        std::variant<Flag, Number, Text, Keys> member;
        /// Takes the value; for a flag, is called when it is true.
        CoreMethod apply;
        /// Is called when a flag is false.
        std::optional<CoreMethod> switchOff = std::nullopt;
        const std::vector<ChoiceItem>* choices = nullptr;

        bool hasAutoSetup() const {
            return std::holds_alternative<Flag>(member) || std::holds_alternative<Number>(member);
        }
    };

    struct Action {
        const char* name;
        const char* caption;
        CoreMethod method;
    };

    // Tables.cpp
    static const std::vector<Method> METHODS;
    static const std::vector<Setting> SETTINGS;
    static const std::vector<Action> ACTIONS;
    static const std::vector<ChoiceItem> LOG_LEVEL_CHOICES;
    /// Null for a number outside the table.
    static const Method* methodAt(long number);

    // Lifecycle.cpp
    void createCore(JNIEnv* env);
    void lookUpCoreMethods(JNIEnv* env, jclass coreClass);
    void switchInputOff();

    // CoreCalls.cpp. A call that cannot be made, or that throws, counts as a false answer.
    jmethodID coreMethod(CoreMethod method) const { return coreMethods[static_cast<size_t>(method)]; }
    ErrorCode callCore(CoreMethod method);
    void callCore(CoreMethod method, int32_t number);
    void callCore(CoreMethod method, const std::string& text);
    void callCore(CoreMethod method, const KeyItem& key);

    // Dispatch.cpp. Those that answer bool have recorded the error when they answer false.
    Result dispatch(const Method* method, _tVariant* params, long count);
    Result GetLastError(_tVariant* params);
    bool fail(ErrorCode code);
    bool fail(const std::string& description);
    bool testEquipmentType(const _tVariant& param);
    bool testDeviceId(const _tVariant& param);
    bool writeText(_tVariant& param, const StrUtils& text);
    static StrUtils readText(const _tVariant& param);

    // EquipmentMethods.cpp
    Result GetInterfaceRevision(_tVariant* params);
    Result GetDescription(_tVariant* params);
    Result EquipmentParameters(_tVariant* params);
    Result ConnectEquipment(_tVariant* params);
    Result DisconnectEquipment(_tVariant* params);
    Result EquipmentTest(_tVariant* params);
    Result EquipmentAutoSetup(_tVariant* params);
    Result SetApplicationInformation(_tVariant* params);
    Result GetAdditionalActions(_tVariant* params);
    Result DoAdditionalAction(_tVariant* params);
    Result refuseLocalization(_tVariant* params);
    /// False when the device failed; faults in the text alone only show in the error state.
    bool applyParameters(const std::string& text);
    ErrorCode applySetting(const Setting& setting, const Parameters& values);
    static void logSetting(const Setting& setting, const Parameters& values);

    // Parameters.cpp
    /// Answers what is wrong with the parameter, or the empty text.
    std::string readParameter(const pugi::xml_node& parameter, Parameters& values) const;

    // Documents.cpp
    std::string descriptionDocument() const;
    static std::string settingsDocument();
    static std::string actionsDocument();
    static std::string autoSetupDocument(const std::vector<const Setting*>& settings);
    static void CreateChoiceList(pugi::xml_node& parameter, const std::vector<ChoiceItem>& items);
    static void appendDefault(pugi::xml_node& parameter, const char* attribute, const Setting& setting);

    // Events.cpp
    bool knowsHost() const { return connection != nullptr && memoryManager != nullptr; }
    bool sendNamed(const StrUtils& name, const StrUtils& data);
    bool sendToHost(const WCHAR_T* message, const StrUtils& data);

    std::atomic<HostConnection*> connection{nullptr};
    std::atomic<IMemoryManager*> memoryManager{nullptr};
    jni::Global core;
    std::array<jmethodID, std::size(CORE_METHODS)> coreMethods{};
    const bool agreementMode = true;
    const wchar_t* const agreementRequiredMessage =
        L"Драйвер TOVRIN отключен, так как лицензионное соглашение не было принято.\n"
        L"Примите лицензионное соглашение для возможности использовать драйвер TOVRIN.";
    const bool logIsEnabled = false;
    std::wstring logPath;
    ErrorCode lastError = NO_ERROR;
    std::wstring lastErrorDescription;
    std::string applicationName;
    std::string applicationVersion;
};

/// A Russian description of the variant, for the log.
std::string variantToString(const _tVariant* value);

/// Whether the text holds a `Parameter` of that name.
bool parse_have_node_Parameters(const std::string& text, const std::string& name);

/// Reads one attribute of `ApplicationSettings`; on false, `output` is left as it was.
bool pugiXmlAppSettingsSingleNodeXPath(const std::string& text, const std::string& attribute, std::string* output);
