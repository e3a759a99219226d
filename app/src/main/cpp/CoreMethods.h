#pragma once

// The methods of vx.tovrin.Core that the component looks up.

#include <cstddef>

#include "ErrorCodes.h"

/// The index in DeviceDriver::coreMethods.
enum class CoreMethod : size_t {
    resetSettings,
    enableLoggerWriter,
    disableLoggerWriter,
    getLoggerFilePath,
    getLoggerWriterDir,
    setLoggerWriterLevel,
    getLoggerWriterLevel,
    enableScanner,
    disableScanner,
    enableBase64,
    disableBase64,
    enableKeyHandler,
    disableKeyHandler,
    setCustomIntentAction,
    setCustomExtrasFlag,
    addCustomKey,
    clearCustomKey,
    showAgreementDialog,
};

struct CoreMethodRow {
    CoreMethod method;
    const char* name;
    const char* signature;
    /// The error that an exception stands for, and false from a boolean method.
    ErrorCode failure = NO_ERROR;
    const char* nameInLog = name;
};

/// In the order of look-up, which shows in the log.
inline constexpr CoreMethodRow CORE_METHODS[] = {
    {CoreMethod::resetSettings, "resetSettings", "()V"},
    {CoreMethod::enableLoggerWriter, "enableLoggerWriter", "()Z", LOG_FILE_ERROR},
    {CoreMethod::disableLoggerWriter, "disableLoggerWriter", "()V"},
    {CoreMethod::getLoggerFilePath, "getLoggerFilePath", "()Ljava/lang/String;"},
    {CoreMethod::getLoggerWriterDir, "getLoggerWriterDir", "()Ljava/lang/String;"},
    {CoreMethod::setLoggerWriterLevel, "setLoggerWriterLevel", "(I)V", NO_ERROR, "setLoggerLevel"},
    {CoreMethod::getLoggerWriterLevel, "getLoggerWriterLevel", "()I"},
    {CoreMethod::enableScanner, "enableScanner", "()Z", SCANNER_ENABLE_ERROR},
    {CoreMethod::disableScanner, "disableScanner", "()V"},
    {CoreMethod::enableBase64, "enableBase64", "()V"},
    {CoreMethod::disableBase64, "disableBase64", "()V"},
    {CoreMethod::setCustomIntentAction, "setCustomIntentAction", "(Ljava/lang/String;)V"},
    {CoreMethod::setCustomExtrasFlag, "setCustomExtrasFlag", "(Ljava/lang/String;)V"},
    {CoreMethod::enableKeyHandler, "enableKeyHandler", "()V", KEYBOARD_ENABLE_ERROR},
    {CoreMethod::disableKeyHandler, "disableKeyHandler", "()V"},
    {CoreMethod::addCustomKey, "addCustomKey", "(ILjava/lang/String;)V"},
    {CoreMethod::clearCustomKey, "clearCustomKey", "()V"},
    {CoreMethod::showAgreementDialog, "showAgreementDialog", "()V"},
};
