#pragma once

#include <gmock/gmock.h>

#include "SimulatedHost.h"
#include "SystemLog.h"
#include "support/Jvm.h"

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char16_t* SCANNER = u"BarcodeScanner";

/// A component, initialised by the simulated host, in front of the recording Core.
class DriverTest : public testing::Test {
protected:
    using Event = SimulatedHost::Event;
    using Error = std::pair<int32_t, std::u16string>;

    void SetUp() override {
        jvm::recorder("reset");
        JNI_OnLoad(jvm::vm(), nullptr);
        system_log::record(true);
        host.activity = jvm::activity();
        host.onEvent = [this](const Event& event) { events.push_back(event); };
        start();
    }

    void TearDown() override {
        DestroyObject(&component);
        EXPECT_FALSE(jvm::env()->ExceptionCheck());
    }

    /// Replaces the component by one that is not initialised yet.
    void create() {
        DestroyObject(&component);
        GetClassObject(u"TOVRIN", &component);
        forget();
    }

    void start() {
        create();
        ASSERT_TRUE(host.attach(*component));
        forget();
    }

    void forget() {
        coreCalls();
        system_log::take();
        events.clear();
    }

    /// Whether the method succeeded. Its parameters are in `out` afterwards.
    bool call(const char16_t* method, std::vector<SimulatedHost::Param> params = {}) {
        SimulatedHost::Reply reply = host.call(*component, component->FindMethod(method), std::move(params));
        out = std::move(reply.params);
        EXPECT_EQ(reply.result.type, VariantType::Boolean);
        return reply.result.boolean == 1;
    }

    bool connect(const std::u16string& parameters) { return call(u"ConnectEquipment", {{}, SCANNER, parameters}); }

    Error lastError() {
        const SimulatedHost::Reply reply = host.call(*component, component->FindMethod(u"GetLastError"));
        EXPECT_EQ(reply.result.type, VariantType::Int32);
        return {reply.result.int32, reply.params[0].value_or(u"(not written)")};
    }

    /// The calls into Core since this was last asked.
    static std::u16string coreCalls() { return jvm::recorder("takeCalls"); }

    static void makeCore(const char16_t* method, const char16_t* manner) {
        jvm::recorder("make", {method, manner});
    }

    static std::u16string parameters(const std::vector<std::pair<std::u16string, std::u16string>>& values,
                                     const std::u16string& further = u"") {
        std::u16string text = u"<Parameters>";
        for (const auto& [name, value] : values)
            text += u"<Parameter Name='" + name + u"' Value='" + value + u"'/>";
        return text + further + u"</Parameters>";
    }

    SimulatedHost host;
    IComponentBase* component = nullptr;
    std::vector<Event> events;
    std::vector<SimulatedHost::Param> out;
};
