// What the component offers, and the operations through which the host finds it out.

#include "DeviceDriver.h"
#include "Log.h"
#include "text/StrUtils.h"
#include "text/WChar.h"

// A method's number is its place in this table.
const std::vector<DeviceDriver::Method> DeviceDriver::METHODS = {
    {"GetInterfaceRevision", "ПолучитьРевизиюИнтерфейса", 0, &DeviceDriver::GetInterfaceRevision},
    {"GetDescription", "ПолучитьОписание", 1, &DeviceDriver::GetDescription},
    {"GetLastError", "ПолучитьОшибку", 1, &DeviceDriver::GetLastError},
    {"EquipmentParameters", "ПараметрыОборудования", 2, &DeviceDriver::EquipmentParameters},
    {"ConnectEquipment", "ПодключитьОборудование", 3, &DeviceDriver::ConnectEquipment},
    {"DisconnectEquipment", "ОтключитьОборудование", 1, &DeviceDriver::DisconnectEquipment},
    {"EquipmentTest", "ТестированиеОборудования", 4, &DeviceDriver::EquipmentTest},
    {"EquipmentAutoSetup", "АвтонастройкаОборудования", 5, &DeviceDriver::EquipmentAutoSetup},
    {"SetApplicationInformation", "УстановитьИнформациюПриложения", 1, &DeviceDriver::SetApplicationInformation},
    {"GetAdditionalActions", "ПолучитьДополнительныеДействия", 1, &DeviceDriver::GetAdditionalActions},
    {"DoAdditionalAction", "ВыполнитьДополнительноеДействие", 1, &DeviceDriver::DoAdditionalAction},
    {"GetLocalizationPattern", "ПолучитьШаблонЛокализации", 1, &DeviceDriver::refuseLocalization},
    {"SetLocalization", "УстановитьЛокализацию", 2, &DeviceDriver::refuseLocalization},
};

// The values are Android's log priorities.
const std::vector<DeviceDriver::ChoiceItem> DeviceDriver::LOG_LEVEL_CHOICES = {
    {6, "Ошибки"},
    {5, "Предупреждения"},
    {4, "Информация"},
    {3, "Отладка"},
};

// Shown and applied in this order. Custom keys go to the catcher that "Keyboard" makes, so they follow it.
const std::vector<DeviceDriver::Setting> DeviceDriver::SETTINGS = {
    // False leaves the scanner as it is; callers rely on that.
    {"Scanner", "Включение сканера штрихкодов", &Parameters::Scanner, CoreMethod::enableScanner},
    {"BarcodeBase64", "Включение передачи штрихкодов в формате Base64", &Parameters::BarcodeBase64,
     CoreMethod::enableBase64, CoreMethod::disableBase64},
    {"Keyboard", "Включение отслеживания нажатия аппаратных клавиш", &Parameters::Keyboard,
     CoreMethod::enableKeyHandler, CoreMethod::disableKeyHandler},
    {"Logger", "Включение записи лога устройства в файл", &Parameters::Logger, CoreMethod::enableLoggerWriter,
     CoreMethod::disableLoggerWriter},
    {"LogLevel", "Уровень логирования", &Parameters::LogLevel, CoreMethod::setLoggerWriterLevel, std::nullopt,
     &LOG_LEVEL_CHOICES},
    {"CustomIntentAction", "Отслеживание пользовательского Intent Action", &Parameters::CustomIntentAction,
     CoreMethod::setCustomIntentAction},
    {"CustomExtrasFlag", "Флаг для получения данных из Intent", &Parameters::CustomExtrasFlag,
     CoreMethod::setCustomExtrasFlag},
    {"CustomKeyboard", "Отслеживание нажатия пользовательских аппаратных клавиш", &Parameters::CustomKeyboard,
     CoreMethod::addCustomKey},
};

const std::vector<DeviceDriver::Action> DeviceDriver::ACTIONS = {
    {"EnableScanner", "Включение сканера штрихкодов", CoreMethod::enableScanner},
    {"DisableScanner", "Выключение сканера штрихкодов", CoreMethod::disableScanner},
    {"EnableBarcodeBase64", "Включение передачи штрихкодов в формате Base64", CoreMethod::enableBase64},
    {"DisableBarcodeBase64", "Отключение передачи штрихкодов в формате Base64", CoreMethod::disableBase64},
    {"EnableKeyboard", "Включение отслеживания нажатия аппаратных клавиш", CoreMethod::enableKeyHandler},
    {"DisableKeyboard", "Выключение отслеживания нажатия аппаратных клавиш", CoreMethod::disableKeyHandler},
    {"ClearCustomKeyboard", "Очистить список пользовательских клавиш", CoreMethod::clearCustomKey},
};

const DeviceDriver::Method* DeviceDriver::methodAt(long number) {
    const auto index = static_cast<size_t>(number);
    return index < METHODS.size() ? &METHODS[index] : nullptr;
}

long DeviceDriver::GetNProps() {
    logCall("GetNProps");
    return 0;
}

long DeviceDriver::FindProp(const WCHAR_T*) {
    logCall("FindProp");
    return -1;
}

const WCHAR_T* DeviceDriver::GetPropName(long, long) {
    logCall("GetPropName");
    return nullptr;
}

bool DeviceDriver::GetPropVal(long, _tVariant*) {
    logCall("GetPropVal");
    return false;
}

bool DeviceDriver::SetPropVal(long, _tVariant*) {
    logCall("SetPropVal");
    return false;
}

bool DeviceDriver::IsPropReadable(long) {
    logCall("IsPropReadable");
    return false;
}

bool DeviceDriver::IsPropWritable(long) {
    logCall("IsPropWritable");
    return false;
}

long DeviceDriver::GetNMethods() {
    logCall("GetNMethods");
    return static_cast<long>(METHODS.size());
}

long DeviceDriver::FindMethod(const WCHAR_T* name) {
    logCall("FindMethod");
    const WChar wanted(name != nullptr ? name : u"");
    logDebug(TAG, "Looking for %s", wanted.utf8);
    for (const Method& method : METHODS) {
        if (wanted == method.englishName || wanted == method.russianName) return &method - METHODS.data();
    }
    logDebug(TAG, "ERROR!, not found method %s", wanted.utf8);
    return -1;
}

const WCHAR_T* DeviceDriver::GetMethodName(long lMethodNum, long lMethodAlias) {
    logDebug(TAG, "CALL %s, lMethodNum: %ld, lMethodAlias: %ld", "GetMethodName", lMethodNum, lMethodAlias);
    const Method* method = methodAt(lMethodNum);
    if (method == nullptr) return nullptr;
    const WChar name(lMethodAlias == 0 ? method->englishName : method->russianName);
    logDebug(TAG, "Name of %ld is %s", lMethodNum, name.utf8);
    return name.alloc(memoryManager);
}

long DeviceDriver::GetNParams(long lMethodNum) {
    logCall("GetNParams");
    const Method* method = methodAt(lMethodNum);
    if (method == nullptr) return 0;
    logDebug(TAG, "Params of %s is %ld", method->englishName, method->paramCount);
    return method->paramCount;
}

bool DeviceDriver::GetParamDefValue(long, long, _tVariant*) {
    logCall("GetParamDefValue");
    return false;
}

bool DeviceDriver::HasRetVal(long) {
    logCall("HasRetVal");
    return true;
}

void DeviceDriver::SetLocale(const WCHAR_T*) { logCall("SetLocale"); }

bool DeviceDriver::RegisterExtensionAs(WCHAR_T** name) {
    logCall("RegisterExtensionAs");
    WCHAR_T* copy = StrUtils(MODULE_NAME).alloc_WCHAR_T(memoryManager);
    if (copy == nullptr) return false;
    *name = copy;
    return true;
}
