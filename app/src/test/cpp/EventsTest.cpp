#include <clocale>
#include <cstdlib>

#include "DeviceDriver.h"
#include "support/DriverTest.h"

using Events = DriverTest;

TEST_F(Events, ATextFromCoreReachesTheHostWhole) {
    const std::u16string gs1 =
        u"0104601234567893\x1D"
        u"91EE06\r\n";
    // Its pairs fall on every offset, wherever a conversion may divide it.
    std::u16string longText(600, u'€');
    while (longText.size() < 4000) longText += u"😀я😀😀";
    const std::pair<SimulatedHost::Param, std::u16string> rows[] = {
        {gs1, gs1},          {u"Я😀\U0010FFFFz", u"Я😀\U0010FFFFz"},   {longText, longText},         {u"", u""},
        {std::nullopt, u""}, {u"a\xD83Dz\xDE00", u"a\uFFFDz\uFFFD"}, {u"ab\0"s + longText, u"ab"},
    };
    for (const auto& [sent, received] : rows) {
        events.clear();
        jvm::recorder("send", {u"Barcode", sent});
        EXPECT_THAT(events, ElementsAre(Event{u"TOVRIN", u"Barcode", received}));
    }
}

TEST_F(Events, ANotificationIsNamedAfterTheDriver) {
    auto& driver = static_cast<DeviceDriver&>(*component);
    driver.notifyBase("узкий");
    driver.notifyBase(L"широкий😀");
    EXPECT_THAT(events,
                ElementsAre(Event{u"TOVRIN", u"TOVRIN", u"узкий"}, Event{u"TOVRIN", u"TOVRIN", u"широкий😀"}));
}

TEST_F(Events, NoneIsRaisedWithoutItsBlocksOrWithoutAMemoryManager) {
    host.blocksLeft = 1;
    jvm::recorder("send", {u"Barcode", u"no block for the data"});
    std::free(host.lastBlock);
    jvm::recorder("send", {u"Barcode", u"no block for the name"});
    EXPECT_THAT(events, IsEmpty());

    host.blocksLeft = -1;
    create();
    component->Init(static_cast<HostConnection*>(&host));
    jvm::recorder("send", {u"Barcode", u"no manager"});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Events, TextsAndLogLinesAreTheSameInAnyLocale) {
    setenv("LOCPATH", LOCALE_FOLDER, 1);
    for (const char* locale : {"ru_RU.KOI8-R", "C"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        forget();
        jvm::recorder("send", {u"Barcode", u"Я😀%s"});
        static_cast<DeviceDriver&>(*component).raiseEvent("DriverError", L"Щ😀");

        EXPECT_THAT(events,
                    ElementsAre(Event{u"TOVRIN", u"Barcode", u"Я😀%s"}, Event{u"TOVRIN", u"DriverError", u"Щ😀"}));
        EXPECT_THAT(system_log::take(),
                    ElementsAre("D/TOVRIN: raiseEvent: eventName: Barcode; eventContent: Я😀%s",
                                "D/TOVRIN: CALL raiseEvent", "D/TOVRIN: GetEventBufferDepth: 3",
                                "D/TOVRIN: raiseEvent: eventName: Barcode; eventContent: Я😀%s",
                                "D/TOVRIN: resultExternalEvent: 1", "D/TOVRIN: CALL raiseEvent",
                                "D/TOVRIN: raiseEvent: eventName: DriverError; eventContent: Щ😀"));
    }
}
