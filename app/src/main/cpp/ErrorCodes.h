#pragma once

#include <cstdint>

/// What GetLastError answers; hosts rely on the numbers.
enum ErrorCode : int32_t {
    NO_ERROR,
    ERROR_WITH_DESCRIPTION,
    INCORRECT_EQUIPMENT,
    INCORRECT_DEVICE_ID,
    XML_READ_ERROR,
    NOT_SUPPORTED,
    UNKNOWN_METHOD,
    LOG_FILE_ERROR,
    SCANNER_ENABLE_ERROR,
    KEYBOARD_ENABLE_ERROR,
};

inline constexpr const char* ERROR_MESSAGES[KEYBOARD_ENABLE_ERROR + 1] = {
    "Нет ошибок",
    "Ошибка с дополнительным описанием",
    "Неверный тип оборудования",
    "Неверный идентификатор устройства",
    "Ошибка чтения XML-документа",
    "Не поддерживается",
    "Вызов неизвестного метода",
    "Не удалось создать файл для записи лога",
    "Не удалось включить сканер",
    "Не удалось включить отслеживание нажатия аппаратных клавиш",
};
