// The frame that every method call passes through, and the error state.

#include <locale>
#include <sstream>

#include "DeviceDriver.h"
#include "Log.h"
#include "bridge/Callbacks.h"
#include "text/StrUtils.h"

namespace {

void store(_tVariant& variant, bool flag) {
    variant.type = VariantType::Boolean;
    variant.boolean = flag ? 1 : 0;
}

void store(_tVariant& variant, int32_t number) {
    variant.type = VariantType::Int32;
    variant.int32 = number;
}

}  // namespace

bool DeviceDriver::CallAsProc(long lMethodNum, _tVariant* params, long count) {
    logCall("CallAsProc");
    logDebug(TAG, "Call as proc %ld", lMethodNum);
    _tVariant discarded{};
    return CallAsFunc(lMethodNum, &discarded, params, count);
}

// Always true: the host reads a method's failure from `result` and GetLastError.
bool DeviceDriver::CallAsFunc(long lMethodNum, _tVariant* result, _tVariant* params, long count) {
    logCall("CallAsFunc");
    const Method* method = methodAt(lMethodNum);
    const std::string name = method != nullptr ? method->englishName : "#" + std::to_string(lMethodNum);
    logDebug(TAG, "=== Call as func %s ===", name.c_str());

    if (agreementMode && !AGREEMENT_ACCEPTED) {
        raiseEvent("DriverError", agreementRequiredMessage);
        store(*result, false);
        callCore(CoreMethod::showAgreementDialog);
        logInfo("agreement not accepted");
        return true;
    }

    std::visit([&](auto value) { store(*result, value); }, dispatch(method, params, count));
    logDebug(TAG, "Вызов %s завершен, результат %s", name.c_str(), variantToString(result).c_str());
    return true;
}

DeviceDriver::Result DeviceDriver::dispatch(const Method* method, _tVariant* params, long count) {
    if (method == nullptr) return fail(UNKNOWN_METHOD);
    if (method->paramCount > 0 && (params == nullptr || count < method->paramCount)) {
        return fail("Передано недостаточно параметров");
    }
    return (this->*method->perform)(params);
}

DeviceDriver::Result DeviceDriver::GetLastError(_tVariant* params) {
    const StrUtils text = lastError == ERROR_WITH_DESCRIPTION ? StrUtils(lastErrorDescription.c_str())
                                                              : StrUtils(ERROR_MESSAGES[lastError]);
    if (!writeText(params[0], text)) return false;
    return static_cast<int32_t>(lastError);
}

bool DeviceDriver::fail(ErrorCode code) {
    lastError = code;
    return false;
}

bool DeviceDriver::fail(const std::string& description) {
    lastErrorDescription = StrUtils(description).text_wchar_t;
    return fail(ERROR_WITH_DESCRIPTION);
}

// The two tests compare wide texts: UTF-8 would hide whatever follows an unpaired surrogate.

bool DeviceDriver::testEquipmentType(const _tVariant& param) {
    const std::wstring type = readText(param).text_wchar_t;
    return type == StrUtils(EQUIPMENT_TYPE).text_wchar_t || type == L"BarcodeScanner" || fail(INCORRECT_EQUIPMENT);
}

bool DeviceDriver::testDeviceId(const _tVariant& param) {
    return readText(param).text_wchar_t == StrUtils(MODULE_NAME).text_wchar_t || fail(INCORRECT_DEVICE_ID);
}

bool DeviceDriver::writeText(_tVariant& param, const StrUtils& text) {
    return text.pack_WCHAR_T(&param, memoryManager) || fail("Не удалось выделить память для результата");
}

StrUtils DeviceDriver::readText(const _tVariant& param) {
    return StrUtils(param.type == VariantType::HostString ? param.hostString : nullptr);
}

std::string variantToString(const _tVariant* value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed;
    switch (value->type) {
        case VariantType::Int32: text << "Целое " << value->int32; break;
        case VariantType::Float: text << "Дробное (4 байта), " << value->float32; break;
        case VariantType::Double: text << "Дробное (8 байт), " << value->float64; break;
        case VariantType::Boolean: text << "Логическое," << (value->boolean & 1); break;
        case VariantType::NarrowString:
            text << "Строка CString, '" << StrUtils(value->narrowString).text_char << "'";
            break;
        case VariantType::HostString:
            text << "Строка WCHAR_T, '" << StrUtils(value->hostString).text_char << "'";
            break;
        default: text << "Тип " << static_cast<int>(value->type);
    }
    return text.str();
}
