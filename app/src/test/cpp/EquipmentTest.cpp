#include <climits>

#include "DeviceDriver.h"
#include "support/DriverTest.h"

namespace {

const std::u16string DEFAULT_CALLS =
    u"enableScanner disableBase64 disableKeyHandler disableLoggerWriter setLoggerWriterLevel(4)";

}  // namespace

using Equipment = DriverTest;

TEST_F(Equipment, ConnectingAppliesTheSettingsInOneOrderWhateverTheDocuments) {
    const std::pair<std::u16string, std::u16string> rows[] = {
        {u"<?xml version='1.0' encoding='windows-1251'?><Parameters><Other/></Parameters>", DEFAULT_CALLS},
        {parameters({{u"Scanner", u"false"}, {u"CustomIntentAction", u""}, {u"LogLevel", u"-3"}}),
         u"disableBase64 disableKeyHandler disableLoggerWriter setLoggerWriterLevel(-3)"},
        {parameters({{u"CustomExtrasFlag", u"код📦"},
                     {u"CustomIntentAction", u"a; b&amp;c"},
                     {u"Logger", u"true"},
                     {u"Keyboard", u"true"},
                     {u"BarcodeBase64", u"true"}},
                    u"<Parameter Name='CustomKeyboard'><KeyList><KeyItem Value='1' Caption='replaced'/></KeyList>"
                    u"</Parameter><Parameter Name='CustomKeyboard'><KeyList><KeyItem Value='520' Caption='😀я'/>"
                    u"<KeyItem Value='17'/><KeyItem Caption='x'/></KeyList></Parameter>"),
         u"enableScanner enableBase64 enableKeyHandler enableLoggerWriter setLoggerWriterLevel(4) "
         u"setCustomIntentAction(a; b&c) setCustomExtrasFlag(код📦) "
         u"addCustomKey(520,😀я) addCustomKey(17,) addCustomKey(0,x)"},
    };
    for (const auto& [document, calls] : rows) {
        call(u"SetLocalization");
        EXPECT_TRUE(connect(document));
        EXPECT_EQ(out[0], u"TOVRIN");
        EXPECT_EQ(coreCalls(), calls);
        EXPECT_EQ(lastError().first, 0);
    }
}

TEST_F(Equipment, ABadParameterTextConnectsWithTheDefaultsAndIsDescribed) {
    const std::pair<std::u16string, const char16_t*> rows[] = {
        {u"", u"XML: Failed to parse XML: No document element found\n"},
        {u"<Settings><Parameters/></Settings>", u"XML: No Parameters node found\n"},
        {parameters({{u"Keyboard", u"True"}}), u"Keyboard: Invalid boolean value: True\n"},
        {parameters({{u"LogLevel", u"да😀"}}), u"LogLevel: Invalid integer value: да😀\n"},
        {parameters({{u"Logger", u"1"}, {u"Logger", u" true"}, {u"Logger", u"false"}}),
         u"Logger: Invalid boolean value:  true\n"},
        {parameters({{u"scanner", u"false"}}, u"<Parameter/><Parameter Name='Scanner'/>"),
         u": Missing Value attribute\nScanner: Missing Value attribute\nscanner: Unknown parameter name\n"},
    };
    for (const auto& [document, lines] : rows) {
        EXPECT_TRUE(connect(document));
        EXPECT_EQ(coreCalls(), DEFAULT_CALLS);
        EXPECT_EQ(lastError(), Error(1, u"Ошибки париснга XML: \n"s + lines));
    }
}

TEST_F(Equipment, ALevelIsTheNumberThatItsTextBeginsWith) {
    const std::pair<const char*, std::optional<int32_t>> rows[] = {
        {" \t7abc", 7}, {"+7.9", 7}, {"0x10", 0}, {"-2147483648", INT_MIN}, {"2147483648", {}}, {"", {}}, {" ", {}},
        {"+", {}},      {"+-1", {}}, {"- 1", {}},
    };
    const auto& driver = static_cast<DeviceDriver&>(*component);
    for (const auto& [text, number] : rows) EXPECT_EQ(driver.parseInt(text), number) << text;
}

TEST_F(Equipment, ADeviceThatRefusesOrThrowsFailsTheConnectionButTheRestIsApplied) {
    for (const char16_t* manner : {u"refuses", u"throws"}) {
        for (const char16_t* method : {u"enableScanner", u"disableBase64", u"enableLoggerWriter"}) {
            makeCore(method, manner);
        }
        EXPECT_FALSE(connect(parameters({{u"Logger", u"true"}, {u"Colour", u"red"}})));
        EXPECT_EQ(out[0], u"TOVRIN");
        EXPECT_EQ(coreCalls(),
                  u"enableScanner disableBase64 disableKeyHandler enableLoggerWriter setLoggerWriterLevel(4)");
        EXPECT_EQ(lastError(), Error(1,
                                     u"Ошибки париснга XML: \nColour: Unknown parameter name\n"
                                     u"Ошибки инициализации устройства: \nНе удалось включить сканер\n"
                                     u"Не удалось создать файл для записи лога\n"));
    }
}

TEST_F(Equipment, AKeyCatcherThatThrowsFailsEachMethodThatStartsItButTheRestIsApplied) {
    const std::u16string noKeys = u"Не удалось включить отслеживание нажатия аппаратных клавиш";
    const std::u16string report = u"Ошибки инициализации устройства: \n" + noKeys + u"\n";
    const std::u16string document = parameters({{u"Keyboard", u"true"}});
    makeCore(u"enableKeyHandler", u"throws");

    EXPECT_FALSE(connect(document));
    EXPECT_EQ(coreCalls(),
              u"enableScanner disableBase64 enableKeyHandler disableLoggerWriter setLoggerWriterLevel(4)");
    EXPECT_EQ(lastError(), Error(1, report));

    EXPECT_FALSE(call(u"DoAdditionalAction", {u"EnableKeyboard"}));
    EXPECT_EQ(lastError(), Error(9, noKeys));

    EXPECT_FALSE(call(u"EquipmentTest", {SCANNER, document}));
    EXPECT_EQ(out[2], report);
}

TEST_F(Equipment, TheTestReportsAndAlwaysResets) {
    const struct {
        std::u16string document;
        const char16_t* scanner;
        bool passes;
        const char16_t* report;
    } rows[] = {
        {parameters({{u"Colour", u"red"}}), u"", false, u"Ошибки париснга XML: \nColour: Unknown parameter name\n"},
        {parameters({}), u"", true, u"Тест успешно пройден"},
        {parameters({}), u"refuses", false, u"Ошибки инициализации устройства: \nНе удалось включить сканер\n"},
    };
    for (const auto& [document, scanner, passes, report] : rows) {
        makeCore(u"enableScanner", scanner);
        EXPECT_EQ(call(u"EquipmentTest", {SCANNER, document}), passes);
        EXPECT_THAT(out, ElementsAre(SCANNER, document, report, std::nullopt));
        EXPECT_EQ(coreCalls(), DEFAULT_CALLS + u" resetSettings");
        EXPECT_EQ(lastError().first, passes ? 0 : 1);
    }
}

TEST_F(Equipment, AutoSetupStopsAtAScannerThatFails) {
    makeCore(u"enableScanner", u"refuses");
    EXPECT_FALSE(call(u"EquipmentAutoSetup", {{}, parameters({{u"Logger", u""}, {u"Scanner", u""}})}));
    EXPECT_EQ(out[2], std::nullopt);
    EXPECT_EQ(coreCalls(), u"enableScanner");
    EXPECT_EQ(lastError(), Error(8, u"Не удалось включить сканер"));
}

TEST_F(Equipment, DisconnectingAndAnUnknownActionLeaveTheLastErrorAlone) {
    call(u"SetLocalization");
    EXPECT_FALSE(call(u"DoAdditionalAction", {u"enablescanner"}));
    EXPECT_TRUE(call(u"DisconnectEquipment", {u"TOVRIN"}));
    EXPECT_EQ(coreCalls(), u"disableScanner disableBase64 disableKeyHandler disableLoggerWriter");
    EXPECT_EQ(lastError().first, 5);
}

TEST_F(Equipment, ApplicationInformationNeedsBothAttributesOnItsRoot) {
    const std::pair<const char16_t*, bool> rows[] = {
        {u"<ApplicationSettings ApplicationName='' ApplicationVersion='8.3'/>", true},
        {u"<ApplicationSettings ApplicationName='Склад'/>", false},
        {u"<ApplicationSettings ApplicationVersion='8.3'/>", false},
        {u"<A><ApplicationSettings ApplicationName='Склад' ApplicationVersion='8.3'/></A>", false},
        {u"<ApplicationSettings", false},
    };
    for (const auto& [document, accepted] : rows) {
        start();
        EXPECT_EQ(call(u"SetApplicationInformation", {document}), accepted);
        EXPECT_EQ(lastError(), accepted ? Error(0, u"Нет ошибок") : Error(4, u"Ошибка чтения XML-документа"));
    }
}
