// The XML that the host sends in.

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "DeviceDriver.h"
#include "Log.h"

namespace {

std::vector<DeviceDriver::KeyItem> parseKeyList(const pugi::xml_node& list) {
    std::vector<DeviceDriver::KeyItem> keys;
    for (const pugi::xml_node& item : list.children("KeyItem")) {
        keys.push_back({item.attribute("Value").as_int(), item.attribute("Caption").as_string()});
        logDebug(TAG, "parseKeyList: node %d: value: %d; caption: %s", static_cast<int>(keys.size()),
                 keys.back().value, keys.back().caption.c_str());
    }
    return keys;
}

}  // namespace

DeviceDriver::Parameters DeviceDriver::parseParameters(const std::string& text) const {
    Parameters values;
    pugi::xml_document document;
    const pugi::xml_parse_result loaded = document.load_string(text.c_str());
    if (!loaded) {
        values.errors["XML"] = std::string("Failed to parse XML: ") + loaded.description();
        return values;
    }

    const pugi::xml_node root = document.child("Parameters");
    if (!root) values.errors["XML"] = "No Parameters node found";
    for (const pugi::xml_node& parameter : root.children("Parameter")) {
        const std::string error = readParameter(parameter, values);
        if (!error.empty()) values.errors[parameter.attribute("Name").value()] = error;
    }
    return values;
}

std::string DeviceDriver::readParameter(const pugi::xml_node& parameter, Parameters& values) const {
    const std::string name = parameter.attribute("Name").value();
    const auto setting =
        std::find_if(SETTINGS.begin(), SETTINGS.end(), [&](const Setting& row) { return name == row.name; });
    const auto* member = setting != SETTINGS.end() ? &setting->member : nullptr;

    if (const auto* keys = std::get_if<Setting::Keys>(member)) {
        values.** keys = parseKeyList(parameter.child("KeyList"));
        return {};
    }

    const pugi::xml_attribute attribute = parameter.attribute("Value");
    if (!attribute) return "Missing Value attribute";
    const std::string value = attribute.value();

    if (const auto* flag = std::get_if<Setting::Flag>(member)) {
        const std::optional<bool> parsed = parseBool(value);
        if (!parsed) return "Invalid boolean value: " + value;
        values.** flag = *parsed;
    } else if (const auto* number = std::get_if<Setting::Number>(member)) {
        const std::optional<int32_t> parsed = parseInt(value);
        if (!parsed) return "Invalid integer value: " + value;
        values.** number = *parsed;
    } else if (const auto* text = std::get_if<Setting::Text>(member)) {
        values.** text = value;
    } else {
        return "Unknown parameter name";
    }
    return {};
}

std::optional<bool> DeviceDriver::parseBool(const std::string& text) const {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The rules of std::stoi, without its exceptions and whatever the locale.
std::optional<int32_t> DeviceDriver::parseInt(const std::string& text) const {
    size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) return std::nullopt;
    if (text[start] == '+' && text[start + 1] != '-') ++start;

    int32_t number = 0;
    const auto outcome = std::from_chars(text.data() + start, text.data() + text.size(), number);
    return outcome.ec == std::errc() ? std::optional(number) : std::nullopt;
}

bool parse_have_node_Parameters(const std::string& text, const std::string& name) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return false;
    const auto parameters = document.child("Parameters").children("Parameter");
    return std::any_of(parameters.begin(), parameters.end(), [&](const pugi::xml_node& parameter) {
        return name == parameter.attribute("Name").value();
    });
}

bool pugiXmlAppSettingsSingleNodeXPath(const std::string& text, const std::string& attribute, std::string* output) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return false;
    const pugi::xml_attribute found =
        document.select_node("/ApplicationSettings").node().attribute(attribute.c_str());
    if (!found) return false;
    *output = found.value();
    return true;
}
