#include "DeviceDriver.h"
#include "support/DriverTest.h"

using Dispatch = DriverTest;

TEST_F(Dispatch, EachMethodIsKnownByNumberAndByBothNames) {
    const struct {
        const char16_t* english;
        const char16_t* russian;
        long params;
    } rows[] = {
        {u"GetInterfaceRevision", u"ПолучитьРевизиюИнтерфейса", 0},
        {u"GetDescription", u"ПолучитьОписание", 1},
        {u"GetLastError", u"ПолучитьОшибку", 1},
        {u"EquipmentParameters", u"ПараметрыОборудования", 2},
        {u"ConnectEquipment", u"ПодключитьОборудование", 3},
        {u"DisconnectEquipment", u"ОтключитьОборудование", 1},
        {u"EquipmentTest", u"ТестированиеОборудования", 4},
        {u"EquipmentAutoSetup", u"АвтонастройкаОборудования", 5},
        {u"SetApplicationInformation", u"УстановитьИнформациюПриложения", 1},
        {u"GetAdditionalActions", u"ПолучитьДополнительныеДействия", 1},
        {u"DoAdditionalAction", u"ВыполнитьДополнительноеДействие", 1},
        {u"GetLocalizationPattern", u"ПолучитьШаблонЛокализации", 1},
        {u"SetLocalization", u"УстановитьЛокализацию", 2},
    };
    long number = 0;
    for (const auto& [english, russian, params] : rows) {
        EXPECT_EQ(component->FindMethod(english), number);
        EXPECT_EQ(component->FindMethod(russian), number);
        EXPECT_EQ(host.takeText(component->GetMethodName(number, 0)), english);
        EXPECT_EQ(host.takeText(component->GetMethodName(number, 2)), russian);
        EXPECT_EQ(component->GetNParams(number++), params);
    }
    for (const char16_t* name : {u"", u"connectequipment", u"ConnectEquipment ", u"\xD800"}) {
        EXPECT_EQ(component->FindMethod(name), -1);
    }
}

TEST_F(Dispatch, ANumberOutsideTheTableIsAnErrorThatStaysUntilTheNext) {
    for (const long number : {13L, -1L, 1L << 32}) {
        start();
        EXPECT_EQ(lastError(), Error(0, u"Нет ошибок"));
        EXPECT_EQ(component->GetMethodName(number, 0), nullptr);
        EXPECT_EQ(host.call(*component, number).result.boolean, 0);
        EXPECT_EQ(lastError(), Error(6, u"Вызов неизвестного метода"));
        EXPECT_TRUE(call(u"GetDescription"));
        EXPECT_EQ(lastError().first, 6);
    }
}

TEST_F(Dispatch, WithoutTheAgreementEveryCallIsRefusedAndAsksForIt) {
    jvm::recorder("agree", {u"false"});
    for (const long number : {0, 2, 4, 99}) {
        forget();
        const SimulatedHost::Reply reply = host.call(*component, number);
        EXPECT_EQ(reply.result.type, VariantType::Boolean);
        EXPECT_EQ(reply.result.boolean, 0);
        EXPECT_THAT(events, ElementsAre(Event{
                                u"TOVRIN", u"DriverError",
                                u"Драйвер TOVRIN отключен, так как лицензионное соглашение не было принято.\n"
                                u"Примите лицензионное соглашение для возможности использовать драйвер TOVRIN."}));
        EXPECT_EQ(coreCalls(), u"showAgreementDialog");
        EXPECT_EQ(system_log::take().back(), "I/TOVRIN_INFO: agreement not accepted");
    }

    jvm::recorder("agree", {u"true"});
    EXPECT_EQ(lastError().first, 0);
    EXPECT_EQ(host.call(*component, 0).result.int32, 4006);
    EXPECT_EQ(system_log::take().back(), "D/TOVRIN: Вызов GetInterfaceRevision завершен, результат Целое 4006");
}

TEST_F(Dispatch, ARefusedMethodWritesNothingAndCallsNothing) {
    const Error wrongType(2, u"Неверный тип оборудования");
    const Error wrongId(3, u"Неверный идентификатор устройства");
    const Error unsupported(5, u"Не поддерживается");
    const struct {
        const char16_t* method;
        std::vector<SimulatedHost::Param> params;
        Error error;
    } rows[] = {
        {u"EquipmentParameters", {u"barcodescanner", {}}, wrongType},
        {u"DisconnectEquipment", {u"tovrin"}, wrongId},
        {u"ConnectEquipment", {{}, u"BarcodeScanner ", u"<Parameters/>"}, wrongType},
        {u"GetLocalizationPattern", {std::nullopt}, unsupported},
        {u"EquipmentTest", {u"BarcodeScanner\xD800", u"<Parameters/>", {}, {}}, wrongType},
        {u"SetLocalization", {u"ru", u""}, unsupported},
    };
    for (const auto& [method, params, error] : rows) {
        EXPECT_FALSE(call(method, params));
        EXPECT_EQ(out, params);
        EXPECT_EQ(lastError(), error);
        EXPECT_EQ(coreCalls(), u"");
    }
}

TEST_F(Dispatch, AnInputThatIsNoHostStringReadsAsEmpty) {
    const std::pair<VariantType, const char*> rows[] = {
        {VariantType::HostString, nullptr}, {VariantType::NarrowString, "TOVRIN"}, {VariantType::Int32, "\1"}};
    for (const auto& [type, value] : rows) {
        start();
        _tVariant param{};
        param.type = type;
        param.narrowString = value;
        EXPECT_TRUE(component->CallAsProc(5, &param, 1));
        EXPECT_EQ(lastError().first, 3);
    }
}

TEST_F(Dispatch, TooFewParametersAreAnError) {
    for (long method = 1; method < 13; ++method) {
        call(u"SetLocalization");
        std::vector<_tVariant> params(component->GetNParams(method) - 1);
        _tVariant result{};
        EXPECT_TRUE(component->CallAsFunc(method, &result, params.data(), static_cast<long>(params.size())));
        EXPECT_EQ(result.type, VariantType::Boolean);
        EXPECT_EQ(result.boolean, 0);
        EXPECT_EQ(lastError(), Error(1, u"Передано недостаточно параметров"));
    }
}

TEST_F(Dispatch, AnOutputWithoutABlockIsAnError) {
    const std::pair<const char16_t*, std::vector<SimulatedHost::Param>> rows[] = {
        {u"GetDescription", {std::nullopt}},
        {u"GetLastError", {std::nullopt}},
        {u"EquipmentParameters", {SCANNER, {}}},
        {u"ConnectEquipment", {{}, SCANNER, u"<Parameters/>"}},
        {u"EquipmentTest", {SCANNER, u"<Parameters/>", {}, {}}},
        {u"EquipmentAutoSetup", {{}, u"<Parameters/>", {}, {}, {}}},
        {u"GetAdditionalActions", {std::nullopt}},
    };
    for (const auto& [method, params] : rows) {
        call(u"SetLocalization");
        host.blocksLeft = 0;
        EXPECT_FALSE(call(method, params));
        EXPECT_EQ(out, params);
        host.blocksLeft = -1;
        EXPECT_EQ(lastError(), Error(1, u"Не удалось выделить память для результата"));
    }

    create();
    WCHAR_T* name = nullptr;
    EXPECT_FALSE(component->RegisterExtensionAs(&name));
    EXPECT_EQ(component->GetMethodName(0, 0), nullptr);
}

TEST_F(Dispatch, AVariantIsDescribedInRussian) {
    _tVariant value{};
    const auto as = [&](VariantType type) {
        value.type = type;
        return variantToString(&value);
    };
    value.int32 = -5;
    EXPECT_EQ(as(VariantType::Int32), "Целое -5");
    EXPECT_EQ(as(VariantType::Boolean), "Логическое,1");
    EXPECT_EQ(as(VariantType::Int16), "Тип 2");
    value.float32 = 1.5F;
    EXPECT_EQ(as(VariantType::Float), "Дробное (4 байта), 1.500000");
    value.float64 = -1234.25;
    EXPECT_EQ(as(VariantType::Double), "Дробное (8 байт), -1234.250000");
    value.narrowString = "да";
    EXPECT_EQ(as(VariantType::NarrowString), "Строка CString, 'да'");
    value.hostString = u"да";
    EXPECT_EQ(as(VariantType::HostString), "Строка WCHAR_T, 'да'");
}
