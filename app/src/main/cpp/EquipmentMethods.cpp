#include <algorithm>

#include "DeviceDriver.h"
#include "Log.h"
#include "text/StrUtils.h"

namespace {

constexpr int32_t INTERFACE_REVISION = 4006;

std::string describeParseErrors(const std::map<std::string, std::string>& errors) {
    if (errors.empty()) {
        logDebug(TAG, "No errors in parsing parameters");
        return {};
    }
    logDebug(TAG, "\nErrors:");
    // Hosts match this text, misspelling included.
    std::string text = "Ошибки париснга XML: \n";
    for (const auto& [name, message] : errors) {
        logDebug(TAG, "%s: %s", name.c_str(), message.c_str());
        text.append(name).append(": ").append(message).append("\n");
    }
    return text;
}

std::string describeDeviceErrors(const std::vector<ErrorCode>& errors) {
    if (errors.empty()) return {};
    std::string text = "Ошибки инициализации устройства: \n";
    for (const ErrorCode code : errors) text.append(ERROR_MESSAGES[code]).append("\n");
    return text;
}

}  // namespace

DeviceDriver::Result DeviceDriver::GetInterfaceRevision(_tVariant*) { return INTERFACE_REVISION; }

DeviceDriver::Result DeviceDriver::GetDescription(_tVariant* params) {
    return writeText(params[0], StrUtils(descriptionDocument()));
}

DeviceDriver::Result DeviceDriver::EquipmentParameters(_tVariant* params) {
    if (!testEquipmentType(params[0])) return false;
    const StrUtils page(settingsDocument());
    logDebug(TAG, "EquipmentParameters:\n%s", page.text_char.c_str());
    return writeText(params[1], page);
}

DeviceDriver::Result DeviceDriver::ConnectEquipment(_tVariant* params) {
    return testEquipmentType(params[1]) && writeText(params[0], StrUtils(MODULE_NAME)) &&
           applyParameters(readText(params[2]).text_char);
}

DeviceDriver::Result DeviceDriver::DisconnectEquipment(_tVariant* params) {
    if (!testDeviceId(params[0])) return false;
    callCore(CoreMethod::disableScanner);
    callCore(CoreMethod::disableBase64);
    callCore(CoreMethod::disableKeyHandler);
    callCore(CoreMethod::disableLoggerWriter);
    return true;
}

DeviceDriver::Result DeviceDriver::EquipmentTest(_tVariant* params) {
    if (!testEquipmentType(params[0])) {
        logDebug(TAG, "INCORRECT_EQUIPMENT");
        return false;
    }
    applyParameters(readText(params[1]).text_char);
    const bool passed = lastError == NO_ERROR;
    const bool reported =
        writeText(params[2], StrUtils(passed ? L"Тест успешно пройден" : lastErrorDescription.c_str()));
    callCore(CoreMethod::resetSettings);
    return passed && reported;
}

DeviceDriver::Result DeviceDriver::EquipmentAutoSetup(_tVariant* params) {
    if (!writeText(params[0], StrUtils(EQUIPMENT_TYPE))) return false;
    const std::string text = readText(params[1]).text_char;
    logDebug(TAG, "pEquipmentAutoSetup: paramsIn: \n%s", text.c_str());

    std::vector<const Setting*> named;
    for (const Setting& setting : SETTINGS) {
        if (!setting.hasAutoSetup()) continue;
        const bool present = parse_have_node_Parameters(text, setting.name);
        logDebug(TAG, "have%s: %d", setting.name, present);
        if (present) named.push_back(&setting);
    }

    const Parameters defaults;
    for (const Setting* setting : named) {
        const ErrorCode error = applySetting(*setting, defaults);
        if (error != NO_ERROR) return fail(error);
    }

    const StrUtils answer(autoSetupDocument(named));
    logDebug(TAG, "EquipmentAutoSetupXML_OUT:\n%s", answer.text_char.c_str());
    return writeText(params[2], answer);
}

DeviceDriver::Result DeviceDriver::SetApplicationInformation(_tVariant* params) {
    const std::string text = readText(params[0]).text_char;
    const auto read = [&](const char* attribute, std::string& field) {
        field.clear();
        return pugiXmlAppSettingsSingleNodeXPath(text, attribute, &field) || fail(XML_READ_ERROR);
    };
    return read("ApplicationName", applicationName) && read("ApplicationVersion", applicationVersion);
}

DeviceDriver::Result DeviceDriver::GetAdditionalActions(_tVariant* params) {
    const StrUtils list(actionsDocument());
    logDebug(TAG, "additionalActionsXML_OUT:\n%s", list.text_char.c_str());
    return writeText(params[0], list);
}

DeviceDriver::Result DeviceDriver::DoAdditionalAction(_tVariant* params) {
    const std::string name = readText(params[0]).text_char;
    const auto action =
        std::find_if(ACTIONS.begin(), ACTIONS.end(), [&](const Action& row) { return name == row.name; });
    // An unknown action leaves lastError alone; callers rely on that.
    if (action == ACTIONS.end()) return false;
    const ErrorCode error = callCore(action->method);
    return error == NO_ERROR || fail(error);
}

DeviceDriver::Result DeviceDriver::refuseLocalization(_tVariant*) { return fail(NOT_SUPPORTED); }

bool DeviceDriver::applyParameters(const std::string& text) {
    lastError = NO_ERROR;
    logDebug(TAG, "pConnectEquipment: paramsIn: %s", text.c_str());
    const Parameters values = parseParameters(text);
    logDebug(TAG, "Parsed parameters:");

    std::vector<ErrorCode> deviceErrors;
    for (const Setting& setting : SETTINGS) {
        logSetting(setting, values);
        const ErrorCode error = applySetting(setting, values);
        if (error != NO_ERROR) deviceErrors.push_back(error);
    }

    const std::string description = describeParseErrors(values.errors) + describeDeviceErrors(deviceErrors);
    if (!description.empty()) fail(description);
    return deviceErrors.empty();
}

ErrorCode DeviceDriver::applySetting(const Setting& setting, const Parameters& values) {
    if (const auto* flag = std::get_if<Setting::Flag>(&setting.member)) {
        if (values.**flag) return callCore(setting.apply);
        if (setting.switchOff) return callCore(*setting.switchOff);
    } else if (const auto* number = std::get_if<Setting::Number>(&setting.member)) {
        callCore(setting.apply, values.**number);
    } else if (const auto* text = std::get_if<Setting::Text>(&setting.member)) {
        // An empty text leaves the list of an earlier call in force.
        if (!(values.**text).empty()) callCore(setting.apply, values.**text);
    } else if (const auto* keys = std::get_if<Setting::Keys>(&setting.member)) {
        for (const KeyItem& key : values.**keys) callCore(setting.apply, key);
    }
    return NO_ERROR;
}

void DeviceDriver::logSetting(const Setting& setting, const Parameters& values) {
    if (const auto* flag = std::get_if<Setting::Flag>(&setting.member)) {
        logDebug(TAG, "%s: %d", setting.name, values.**flag);
    } else if (const auto* number = std::get_if<Setting::Number>(&setting.member)) {
        logDebug(TAG, "%s: %d", setting.name, values.**number);
    } else if (const auto* text = std::get_if<Setting::Text>(&setting.member)) {
        logDebug(TAG, "%s: %s", setting.name, (values.**text).c_str());
    } else if (const auto* keys = std::get_if<Setting::Keys>(&setting.member)) {
        logDebug(TAG, "params.%s.empty(): %d", setting.name, (values.**keys).empty());
    }
}
