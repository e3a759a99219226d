// Plays the host against the built library by slot numbers and byte offsets alone, so that a change to
// our own declarations of the host's interface cannot pass unnoticed. Include no header of the product.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <list>

#include "support/Jvm.h"

namespace {

/// Slots 0 and 1 of a table with a virtual destructor are that destructor.
template <class Result, class... Args>
Result slot(void* object, int index, Args... args) {
    void* function = (*static_cast<void***>(object))[index];
    return reinterpret_cast<Result (*)(void*, Args...)>(function)(object, args...);
}

template <class Result, class... Args>
Result exported(void* library, const char* name, Args... args) {
    return reinterpret_cast<Result (*)(Args...)>(dlsym(library, name))(args...);
}

/// An object of the host's; calling a slot that was not filled ends the test.
struct RawObject {
    void** table = slots;
    void* slots[16] = {};

    template <class Lambda>
    void fill(int index, Lambda function) {
        slots[index] = reinterpret_cast<void*>(+function);
    }
};

struct RawVariant {
    alignas(8) std::array<unsigned char, 64> bytes{};

    template <class T>
    T get(size_t offset) const {
        T value;
        std::memcpy(&value, &bytes[offset], sizeof value);
        return value;
    }

    void setText(const char16_t* text) {
        std::memcpy(&bytes[0], &text, sizeof text);
        bytes[60] = 22;
    }
};

RawObject memory;
RawObject connection;
RawObject android;
std::list<std::vector<char>> blocks;
long bufferDepth = 0;
std::u16string events;

void buildHost() {
    memory.fill(2, [](void*, void** block, unsigned long size) {
        *block = blocks.emplace_back(size, '?').data();
        return true;
    });
    connection.fill(6, [](void*, long depth) { return (bufferDepth = depth) != 0; });
    connection.fill(7, [](void*) { return bufferDepth; });
    connection.fill(8, [](void*, const char16_t* source, const char16_t* name, const char16_t* data) {
        events.append(source).append(u"|").append(name).append(u"|").append(data);
        return true;
    });
    connection.fill(12, [](void*, int selector) -> void* { return selector == 2 ? &android : nullptr; });
    android.fill(0, [](void*) { return jvm::activity(); });
}

}  // namespace

TEST(RawSlots, AHostThatKnowsOnlyTheBinaryLayoutConnectsAndReceivesAScan) {
    buildHost();
    void* library = dlopen(DRIVER_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(exported<int>(library, "JNI_OnLoad", jvm::vm(), static_cast<void*>(nullptr)), 65542);
    EXPECT_EQ(std::u16string(exported<const char16_t*>(library, "GetClassNames")), u"TOVRIN");
    EXPECT_EQ(exported<int>(library, "SetPlatformCapabilities", 3), 1);

    void* component = nullptr;
    const long answer = exported<long>(library, "GetClassObject", u"TOVRIN", &component);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(answer, reinterpret_cast<long>(component));
    EXPECT_TRUE(slot<bool>(component, 3, &memory));
    EXPECT_TRUE(slot<bool>(component, 2, &connection));
    EXPECT_EQ(slot<long>(component, 4), 1401);
    EXPECT_EQ(bufferDepth, 3);

    void* extender = static_cast<void**>(component) + 1;
    char16_t* extension = nullptr;
    ASSERT_TRUE(slot<bool>(extender, 2, &extension));
    EXPECT_EQ(std::u16string(extension), u"TOVRIN");
    RawVariant result;
    EXPECT_EQ(slot<long>(extender, 3), 0);
    EXPECT_EQ(slot<long>(extender, 4, u"Name"), -1);
    EXPECT_EQ(slot<void*>(extender, 5, 0L, 0L), nullptr);
    for (const int index : {6, 7}) EXPECT_FALSE(slot<bool>(extender, index, 0L, &result));
    for (const int index : {8, 9}) EXPECT_FALSE(slot<bool>(extender, index, 0L));
    EXPECT_EQ(slot<long>(extender, 10), 13);
    EXPECT_EQ(slot<long>(extender, 11, u"ПодключитьОборудование"), 4);
    EXPECT_EQ(std::u16string(slot<const char16_t*>(extender, 12, 4L, 0L)), u"ConnectEquipment");
    EXPECT_EQ(slot<long>(extender, 13, 4L), 3);
    EXPECT_FALSE(slot<bool>(extender, 14, 4L, 0L, &result));
    EXPECT_TRUE(slot<bool>(extender, 15, 4L));
    slot<void>(static_cast<void**>(component) + 2, 2, u"ru_RU");

    EXPECT_TRUE(slot<bool>(extender, 17, 0L, &result, static_cast<void*>(nullptr), 0L));
    EXPECT_EQ(result.get<uint16_t>(60), 3);
    EXPECT_EQ(result.get<int32_t>(0), 4006);

    RawVariant params[3];
    params[1].setText(u"СканерШтрихкода");
    params[2].setText(u"<Parameters/>");
    EXPECT_TRUE(slot<bool>(extender, 17, 4L, &result, params, 3L));
    EXPECT_EQ(result.get<uint16_t>(60), 11);
    EXPECT_EQ(result.get<uint8_t>(0), 1);
    ASSERT_EQ(params[0].get<uint16_t>(60), 22);
    EXPECT_EQ(params[0].get<uint32_t>(8), 6U);
    EXPECT_EQ(std::u16string(params[0].get<const char16_t*>(0)), u"TOVRIN");

    jvm::recorder("send", {u"Barcode", u"Я😀"});
    EXPECT_EQ(events, u"TOVRIN|Barcode|Я😀");

    jvm::recorder("takeCalls");
    EXPECT_TRUE(slot<bool>(extender, 16, 5L, params, 1L));
    EXPECT_EQ(jvm::recorder("takeCalls"), u"disableScanner disableBase64 disableKeyHandler disableLoggerWriter");
    slot<void>(component, 5);
    EXPECT_EQ(jvm::recorder("takeCalls"), u"disableScanner disableKeyHandler disableLoggerWriter");
    EXPECT_EQ(exported<long>(library, "DestroyObject", &component), 0);
    exported<void>(library, "JNI_OnUnload", jvm::vm(), static_cast<void*>(nullptr));
}
