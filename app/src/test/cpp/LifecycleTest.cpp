#include <algorithm>
#include <array>
#include <thread>

#include "support/DriverTest.h"

using Lifecycle = DriverTest;

TEST_F(Lifecycle, ASlotHoldsOneComponent) {
    IComponentBase* const first = component;
    EXPECT_EQ(GetClassObject(u"TOVRIN", &component), 0);
    EXPECT_EQ(component, first);
    EXPECT_EQ(DestroyObject(&component), 0);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(DestroyObject(&component), -1);
}

TEST_F(Lifecycle, InitMakesCoreWhichMayAlreadyCallBack) {
    create();
    makeCore(u"Core", u"complains");
    ASSERT_TRUE(host.attach(*component));

    EXPECT_EQ(coreCalls(), u"Core(currentActivity,sActivity,true) getLoggerWriterDir");
    EXPECT_THAT(events, ElementsAre(Event{u"TOVRIN", u"DriverError", u"Core"}));
    EXPECT_EQ(host.GetEventBufferDepth(), 3);
    const auto lines = system_log::take();
    EXPECT_THAT(lines, IsSupersetOf({"D/TOVRIN: driver version " TOVRIN_VERSION,
                                     "D/TOVRIN: Registred natives androidCore: 0", "D/TOVRIN: _core was created",
                                     "D/TOVRIN: logPath: /склад/📦/logs", "D/TOVRIN: setLoggerLevel was found"}));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("NOT"))));
}

TEST_F(Lifecycle, InitAnswersTrueWhateverIsMissingAndTheScannerThenFails) {
    const auto expectNoCore = [&](const char* lastLine) {
        SCOPED_TRACE(lastLine);
        create();
        EXPECT_TRUE(host.attach(*component));
        EXPECT_EQ(system_log::take().back(), "D/TOVRIN: "s + lastLine);
        forget();
        EXPECT_FALSE(call(u"DoAdditionalAction", {u"EnableScanner"}));
        EXPECT_EQ(lastError().first, 8);
        DestroyObject(&component);
        EXPECT_EQ(coreCalls(), u"");
    };
    jvm::withAlteredCore(u"vx/tovrin/Core", u"vx/tovrin/Cora", [&] { expectNoCore("coreClass NOT found"); });
    jvm::withAlteredCore(u"Context;Z)V", u"Context;I)V", [&] { expectNoCore("<init> NOT found"); });
    makeCore(u"Core", u"throws");
    expectNoCore("_core NOT created");
    host.hasAndroidInterface = false;
    expectNoCore("main: Init: helper: 1");
}

TEST_F(Lifecycle, AMethodThatCoreLacksIsSkippedAndCountsAsFalse) {
    const struct {
        const char16_t* method;
        const char16_t* renamed;
        const char* line;
        bool connects;
    } rows[] = {
        {u"enableLoggerWriter", u"enableLoggerWrite_", "D/TOVRIN: enableLoggerWriter NOT found", false},
        {u"setLoggerWriterLevel", u"setLoggerWriterLeve_", "I/TOVRIN_INFO: setLoggerLevel NOT found", true},
        {u"getLoggerWriterDir", u"getLoggerWriterDi_", "I/TOVRIN_INFO: getLoggerWriterDir NOT found", true},
    };
    for (const auto& row : rows) {
        jvm::withAlteredCore(row.method, row.renamed, [&] {
            create();
            host.attach(*component);
            EXPECT_THAT(system_log::take(), IsSupersetOf({row.line, "D/TOVRIN: showAgreementDialog was found"}));
            EXPECT_EQ(connect(parameters({{u"Logger", u"true"}})), row.connects);
            EXPECT_EQ(coreCalls().find(row.renamed), std::u16string::npos);
        });
    }
}

TEST_F(Lifecycle, AThreadUnknownToTheRuntimeReachesNoCore) {
    std::thread([&] {
        EXPECT_FALSE(connect(parameters({{u"CustomIntentAction", u"a"}})));
        component->Done();
    }).join();
    EXPECT_EQ(coreCalls(), u"");
}

TEST_F(Lifecycle, DoneAndTheDestructorSwitchEverythingOffAndMayRaiseEvents) {
    makeCore(u"disableScanner", u"complains");
    component->Done();
    EXPECT_EQ(coreCalls(), u"disableScanner disableKeyHandler disableLoggerWriter");
    DestroyObject(&component);
    EXPECT_EQ(coreCalls(), u"disableScanner disableKeyHandler disableLoggerWriter");
    EXPECT_EQ(events.size(), 2U);

    jvm::recorder("send", {u"Barcode", u"late"});
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(Lifecycle, EventsGoToTheLatestInitialisedComponentThatLivesWhateverTheOrderOfDestruction) {
    // The fixture's own component lives on, but is never initialised.
    create();
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        SimulatedHost hosts[3];
        IComponentBase* components[3] = {};
        std::vector<int> receivers;
        for (const int i : {2, 0, 1, 2}) {
            hosts[i].onEvent = [&receivers, i](const Event&) { receivers.push_back(i); };
            GetClassObject(u"TOVRIN", &components[i]);
            hosts[i].attach(*components[i]);
        }

        std::vector<int> living = {0, 1, 2};
        for (const int i : order) {
            jvm::recorder("send", {u"Barcode", u"1"});
            EXPECT_THAT(std::exchange(receivers, {}), ElementsAre(living.back()));
            DestroyObject(&components[i]);
            living.erase(std::find(living.begin(), living.end(), i));
        }
        jvm::recorder("send", {u"Barcode", u"late"});
        EXPECT_THAT(receivers, IsEmpty());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Lifecycle, AnExceptionFromCoreLeavesOneLineWithItsDescription) {
    for (const std::string method :
         {"Core", "getLoggerWriterDir", "enableScanner", "enableKeyHandler", "setLoggerWriterLevel"}) {
        create();
        jvm::recorder("reset");
        makeCore(std::u16string(method.begin(), method.end()).c_str(), u"throws");
        host.attach(*component);
        connect(parameters({{u"Keyboard", u"true"}}));
        EXPECT_THAT(system_log::take(),
                    Contains("E/TOVRIN: Call threw java.lang.IllegalStateException: " + method).Times(1));
    }

    // Asking for the description throws in its turn.
    makeCore(u"enableScanner", u"stammers");
    EXPECT_FALSE(call(u"DoAdditionalAction", {u"EnableScanner"}));
    EXPECT_THAT(system_log::take(), Contains(HasSubstr("Call threw")).Times(1));
}

TEST_F(Lifecycle, ASecondInitSwitchesTheEarlierCoreOffAndReleasesIt) {
    host.attach(*component);
    EXPECT_EQ(coreCalls(),
              u"disableScanner disableKeyHandler Core(currentActivity,sActivity,true) getLoggerWriterDir");
    EXPECT_EQ(jvm::recorder("countHeldCores"), u"1");
    DestroyObject(&component);
    EXPECT_EQ(jvm::recorder("countHeldCores"), u"0");
}
