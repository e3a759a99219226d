#include "support/DriverTest.h"

namespace {

const std::u16string DECLARATION = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// Each element on one line, without indentation.
std::u16string compact(const std::u16string& document) {
    std::u16string text;
    for (const char16_t unit : document) {
        if (unit == '\t') continue;
        if (!text.empty() && text.back() == '\n' && unit != '<') text.back() = ' ';
        text += unit;
    }
    return text;
}

}  // namespace

using Documents = DriverTest;

TEST_F(Documents, TheDescriptionNamesTheLogFolderThatInitFound) {
    const auto description = [](const std::u16string& logPath) {
        return DECLARATION +
               u"<DriverDescription\n\tName=\"TOVRIN\"\n\tDescription=\"Brovask: Сканер штрихкода\"\n"
               u"\tEquipmentType=\"СканерШтрихкода\"\n\tIntegrationComponent=\"false\"\n"
               u"\tMainDriverInstalled=\"true\"\n\tDriverVersion=\"" TOVRIN_VERSION
               u"\"\n\tIntegrationComponentVersion=\"" TOVRIN_VERSION
               u"\"\n\tLocalizationSupported=\"false\"\n\tAutoSetup=\"true\"\n\tLogIsEnabled=\"false\"\n"
               u"\tLogPath=\"" +
               logPath + u"\" />\n";
    };
    EXPECT_TRUE(call(u"GetDescription"));
    EXPECT_EQ(out[0], description(u"/склад/📦/logs"));

    for (const char16_t* manner : {u"refuses", u"throws"}) {
        makeCore(u"getLoggerWriterDir", manner);
        start();
        EXPECT_TRUE(call(u"GetDescription"));
        EXPECT_EQ(out[0], description(u""));
    }
}

TEST_F(Documents, TheSettingsPageOffersEveryParameterWithItsDefault) {
    ASSERT_TRUE(call(u"EquipmentParameters", {u"СканерШтрихкода"}));
    EXPECT_EQ(compact(out[1].value()), DECLARATION +
                                           uR"(<Settings>
<Page Caption="Параметры">
<Group Caption="Параметры подключения">
<Parameter Name="Scanner" Caption="Включение сканера штрихкодов" TypeValue="Boolean" DefaultValue="true" />
<Parameter Name="BarcodeBase64" Caption="Включение передачи штрихкодов в формате Base64" TypeValue="Boolean" DefaultValue="false" />
<Parameter Name="Keyboard" Caption="Включение отслеживания нажатия аппаратных клавиш" TypeValue="Boolean" DefaultValue="false" />
<Parameter Name="Logger" Caption="Включение записи лога устройства в файл" TypeValue="Boolean" DefaultValue="false" />
<Parameter Name="LogLevel" Caption="Уровень логирования" TypeValue="Number" DefaultValue="4">
<ChoiceList>
<Item Value="6" Caption="Ошибки" />
<Item Value="5" Caption="Предупреждения" />
<Item Value="4" Caption="Информация" />
<Item Value="3" Caption="Отладка" />
</ChoiceList>
</Parameter>
<Parameter Name="CustomIntentAction" Caption="Отслеживание пользовательского Intent Action" TypeValue="String" DefaultValue="" />
<Parameter Name="CustomExtrasFlag" Caption="Флаг для получения данных из Intent" TypeValue="String" DefaultValue="" />
<Parameter Name="CustomKeyboard" Caption="Отслеживание нажатия пользовательских аппаратных клавиш" />
</Group>
</Page>
</Settings>
)");
}

TEST_F(Documents, EveryActionThatIsOfferedMakesItsOneCall) {
    const struct {
        std::u16string name;
        const char16_t* caption;
        const char16_t* coreCall;
    } rows[] = {
        {u"EnableScanner", u"Включение сканера штрихкодов", u"enableScanner"},
        {u"DisableScanner", u"Выключение сканера штрихкодов", u"disableScanner"},
        {u"EnableBarcodeBase64", u"Включение передачи штрихкодов в формате Base64", u"enableBase64"},
        {u"DisableBarcodeBase64", u"Отключение передачи штрихкодов в формате Base64", u"disableBase64"},
        {u"EnableKeyboard", u"Включение отслеживания нажатия аппаратных клавиш", u"enableKeyHandler"},
        {u"DisableKeyboard", u"Выключение отслеживания нажатия аппаратных клавиш", u"disableKeyHandler"},
        {u"ClearCustomKeyboard", u"Очистить список пользовательских клавиш", u"clearCustomKey"},
    };
    std::u16string list = DECLARATION + u"<Actions>\n";
    for (const auto& [name, caption, coreCall] : rows) {
        list += u"\t<Action\n\t\tName=\"" + name + u"\"\n\t\tCaption=\"" + caption + u"\" />\n";
        EXPECT_TRUE(call(u"DoAdditionalAction", {name}));
        EXPECT_EQ(coreCalls(), coreCall);
    }
    EXPECT_TRUE(call(u"GetAdditionalActions"));
    EXPECT_EQ(out[0], list + u"</Actions>\n");
}

TEST_F(Documents, AutoSetupAppliesAndAnswersTheDefaultsOfTheNamesGiven) {
    const struct {
        std::u16string input;
        const char16_t* calls;
        const char16_t* answer;
    } rows[] = {
        {parameters({{u"LogLevel", u"6"},
                     {u"CustomIntentAction", u"a"},
                     {u"Logger", u"true"},
                     {u"Keyboard", u"?"},
                     {u"BarcodeBase64", u"true"}},
                    u"<Parameter Name='Scanner'/>"),
         u"enableScanner disableBase64 disableKeyHandler disableLoggerWriter setLoggerWriterLevel(4)",
         u"<Parameters>\n\t<Parameter Name=\"Scanner\" Value=\"true\" />\n"
         u"\t<Parameter Name=\"BarcodeBase64\" Value=\"false\" />\n"
         u"\t<Parameter Name=\"Keyboard\" Value=\"false\" />\n\t<Parameter Name=\"Logger\" Value=\"false\" />\n"
         u"\t<Parameter Name=\"LogLevel\" Value=\"4\" />\n</Parameters>\n"},
        {parameters({{u"Keyboard", u"true"}}), u"disableKeyHandler",
         u"<Parameters>\n\t<Parameter Name=\"Keyboard\" Value=\"false\" />\n</Parameters>\n"},
        {u"<Parameters><Parameter Name='Scanner'/>", u"", u"<Parameters />\n"},
    };
    for (const auto& [input, calls, answer] : rows) {
        EXPECT_TRUE(call(u"EquipmentAutoSetup", {{}, input}));
        EXPECT_EQ(coreCalls(), calls);
        EXPECT_THAT(out, ElementsAre(u"СканерШтрихкода", input, DECLARATION + answer, std::nullopt, std::nullopt));
    }
}
