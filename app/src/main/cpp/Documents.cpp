// The XML that the driver hands to the host.

#include <pugixml.hpp>
#include <sstream>

#include "DeviceDriver.h"
#include "text/StrUtils.h"

namespace {

constexpr unsigned ATTRIBUTE_PER_LINE = pugi::format_indent | pugi::format_indent_attributes;

/// Writes the declaration and answers the root element.
pugi::xml_node begin(pugi::xml_document& document, const char* root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return document.append_child(root);
}

pugi::xml_node appendNamed(pugi::xml_node parent, const char* element, const char* name) {
    pugi::xml_node child = parent.append_child(element);
    child.append_attribute("Name") = name;
    return child;
}

std::string save(const pugi::xml_document& document, unsigned flags) {
    std::ostringstream text;
    document.save(text, "\t", flags, pugi::encoding_auto);
    return text.str();
}

}  // namespace

std::string DeviceDriver::descriptionDocument() const {
    pugi::xml_document document;
    pugi::xml_node root = begin(document, "DriverDescription");
    root.append_attribute("Name") = MODULE_NAME;
    root.append_attribute("Description") = "Brovask: Сканер штрихкода";
    root.append_attribute("EquipmentType") = EQUIPMENT_TYPE;
    root.append_attribute("IntegrationComponent") = false;
    root.append_attribute("MainDriverInstalled") = true;
    root.append_attribute("DriverVersion") = DRIVER_VERSION;
    root.append_attribute("IntegrationComponentVersion") = DRIVER_VERSION;
    root.append_attribute("LocalizationSupported") = false;
    root.append_attribute("AutoSetup") = true;
    root.append_attribute("LogIsEnabled") = logIsEnabled;
    root.append_attribute("LogPath") = StrUtils(logPath.c_str()).text_char.c_str();
    return save(document, ATTRIBUTE_PER_LINE);
}

std::string DeviceDriver::settingsDocument() {
    // In the order of the alternatives of Setting::member; a list of keys has no type to offer.
    static constexpr const char* TYPE_NAMES[] = {"Boolean", "Number", "String", nullptr};
    static_assert(std::size(TYPE_NAMES) == std::variant_size_v<decltype(Setting::member)>);

    pugi::xml_document document;
    pugi::xml_node page = begin(document, "Settings").append_child("Page");
    page.append_attribute("Caption") = "Параметры";
    pugi::xml_node group = page.append_child("Group");
    group.append_attribute("Caption") = "Параметры подключения";

    for (const Setting& setting : SETTINGS) {
        pugi::xml_node parameter = appendNamed(group, "Parameter", setting.name);
        parameter.append_attribute("Caption") = setting.caption;
        if (const char* type = TYPE_NAMES[setting.member.index()]) {
            parameter.append_attribute("TypeValue") = type;
            appendDefault(parameter, "DefaultValue", setting);
        }
        if (setting.choices != nullptr) CreateChoiceList(parameter, *setting.choices);
    }
    return save(document, ATTRIBUTE_PER_LINE);
}

std::string DeviceDriver::actionsDocument() {
    pugi::xml_document document;
    const pugi::xml_node root = begin(document, "Actions");
    for (const Action& action : ACTIONS) {
        appendNamed(root, "Action", action.name).append_attribute("Caption") = action.caption;
    }
    return save(document, ATTRIBUTE_PER_LINE);
}

std::string DeviceDriver::autoSetupDocument(const std::vector<const Setting*>& settings) {
    pugi::xml_document document;
    const pugi::xml_node root = begin(document, "Parameters");
    for (const Setting* setting : settings) {
        pugi::xml_node parameter = appendNamed(root, "Parameter", setting->name);
        appendDefault(parameter, "Value", *setting);
    }
    return save(document, pugi::format_indent);
}

void DeviceDriver::CreateChoiceList(pugi::xml_node& parameter, const std::vector<ChoiceItem>& items) {
    pugi::xml_node list = parameter.append_child("ChoiceList");
    for (const ChoiceItem& choice : items) {
        pugi::xml_node item = list.append_child("Item");
        item.append_attribute("Value") = choice.value;
        item.append_attribute("Caption") = choice.caption;
    }
}

void DeviceDriver::appendDefault(pugi::xml_node& parameter, const char* attribute, const Setting& setting) {
    const Parameters defaults;
    pugi::xml_attribute value = parameter.append_attribute(attribute);
    if (const auto* flag = std::get_if<Setting::Flag>(&setting.member)) value = defaults.**flag;
    if (const auto* number = std::get_if<Setting::Number>(&setting.member)) value = defaults.**number;
    if (const auto* text = std::get_if<Setting::Text>(&setting.member)) value = (defaults.**text).c_str();
}
