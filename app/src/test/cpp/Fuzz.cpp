// The first byte of an input chooses a method or the conversions, and the rest is their data.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SimulatedHost.h"
#include "support/Jvm.h"
#include "text/HostStrings.h"
#include "text/StrUtils.h"
#include "text/WChar.h"

namespace {

SimulatedHost host;
IComponentBase* component = nullptr;
std::u16string lastEventData;

#define REQUIRE(condition) ((condition) ? void() : (std::fputs("Failed: " #condition "\n", stderr), std::abort()))

std::u16string asUnits(const std::string& bytes) {
    std::u16string units(bytes.size() / 2, 0);
    std::memcpy(units.data(), bytes.data(), 2 * units.size());
    return units;
}

/// Chance alone would hardly get past the equipment type, or as far as a parameter's value.
std::u16string takeText(FuzzedDataProvider& input) {
    static const char16_t* const PIECES[] = {
        u"BarcodeScanner",
        u"TOVRIN",
        u"EnableScanner",
        u"<Parameters>",
        u"</Parameters>",
        u"true",
        u"'/>",
        u"<Parameter Name='Scanner' Value='",
        u"<Parameter Name='Logger' Value='",
        u"<Parameter Name='LogLevel' Value='",
        u"<Parameter Name='CustomIntentAction' Value='",
        u"<Parameter Name='CustomKeyboard'><KeyList><KeyItem Value='7' Caption='",
        u"'/></KeyList></Parameter>",
        u"<ApplicationSettings ApplicationName='",
        u"' ApplicationVersion='",
        u"&#x",
        u"D800;",
        u"110000;"};
    std::u16string text;
    do {
        text += input.ConsumeBool() ? input.PickValueInArray(PIECES) : asUnits(input.ConsumeRandomLengthString(64));
    } while (input.ConsumeBool());
    return text;
}

void callMethod(long method, FuzzedDataProvider& input) {
    const long count = std::max(0L, component->GetNParams(method) - (input.ConsumeIntegralInRange(0, 15) == 15));
    std::vector<std::u16string> texts(count);
    std::vector<_tVariant> params(count);
    for (long i = 0; i < count; ++i) {
        if (input.ConsumeIntegralInRange(0, 7) == 7) {
            params[i].type = static_cast<VariantType>(input.ConsumeIntegral<uint16_t>());
            if (params[i].type != VariantType::HostString) input.ConsumeData(&params[i].float64, sizeof(double));
            getInt(&params[i]);
        } else {
            texts[i] = takeText(input);
            params[i].type = VariantType::HostString;
            params[i].hostString = texts[i].c_str();
        }
    }

    _tVariant result{};
    REQUIRE(component->CallAsFunc(method, &result, params.data(), count));
    REQUIRE(result.type == VariantType::Boolean || result.type == VariantType::Int32);
    for (long i = 0; i < count; ++i) {
        const _tVariant& param = params[i];
        if (param.type != VariantType::HostString || !param.hostString || param.hostString == texts[i].c_str()) {
            continue;
        }
        REQUIRE(host.takeText(param.hostString).size() == param.length);
    }
    jvm::recorder("takeCalls");
}

void convert(const std::string& bytes) {
    const StrUtils decoded(bytes);
    const StrUtils encoded(decoded.text_WCHAR_T.c_str());
    REQUIRE(bytes.compare(0, encoded.text_char.size(), encoded.text_char) == 0);
    const WChar other(bytes.c_str());
    if (encoded.text_char == bytes.c_str()) REQUIRE(other.utf16 != nullptr && decoded.text_WCHAR_T == other.utf16);

    const std::u16string units = asUnits(bytes).c_str();
    const StrUtils narrowed(units.c_str());
    const StrUtils widened(narrowed.text_char);
    REQUIRE(units.compare(0, widened.text_WCHAR_T.size(), widened.text_WCHAR_T) == 0);
    REQUIRE(std::string(WChar(units.c_str()).utf8).rfind(narrowed.text_char, 0) == 0);

    jvm::recorder("send", {u"Barcode", units});
    REQUIRE(lastEventData.size() == units.size());
    if (widened.text_WCHAR_T == units) REQUIRE(lastEventData == units);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    JNI_OnLoad(jvm::vm(), nullptr);
    host.activity = jvm::activity();
    host.onEvent = [](const SimulatedHost::Event& event) { lastEventData = event.data; };
    GetClassObject(u"TOVRIN", &component);
    host.attach(*component);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider input(data + 1, size - 1);
    // 13 is the number of no method.
    if (const long choice = data[0] % 16; choice <= 13) {
        callMethod(choice, input);
    } else {
        convert(input.ConsumeRemainingBytesAsString());
    }
    return 0;
}
