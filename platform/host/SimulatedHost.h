#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/AddIn.h"

/// The host's side of the add-in interface: connection, Android interface and memory manager.
class SimulatedHost : public HostConnection, public HostAndroidInterface, public IMemoryManager {
public:
    struct Event {
        std::u16string source;
        std::u16string name;
        std::u16string data;

        bool operator==(const Event& other) const {
            return source == other.source && name == other.name && data == other.data;
        }
    };

    /// A text, or nothing for a parameter that the host leaves undefined.
    using Param = std::optional<std::u16string>;

    struct Reply {
        _tVariant result;
        /// The parameters as the method left them.
        std::vector<Param> params;
    };

    /// Runs on the thread that raised the event.
    std::function<void(const Event&)> onEvent;
    jobject activity = nullptr;
    bool hasAndroidInterface = true;
    /// How many more blocks are given; negative for no limit.
    long blocksLeft = -1;
    /// The block given last, for a test in which the driver cannot hand it over.
    std::atomic<void*> lastBlock{nullptr};

    /// Gives the component this memory manager and connection.
    bool attach(IComponentBase& component);

    /// Calls a method with as many parameters as it announces; those not given are undefined.
    Reply call(IComponentBase& component, long method, std::vector<Param> params = {});

    /// Reads and frees a block that the driver handed over.
    static std::u16string takeText(const WCHAR_T* block);

    bool AllocMemory(void** block, unsigned long size) override;
    bool SetEventBufferDepth(long depth) override;
    long GetEventBufferDepth() override { return eventBufferDepth; }
    bool ExternalEvent(const WCHAR_T* source, const WCHAR_T* message, const WCHAR_T* data) override;
    void* RequestInterface(HostInterface selector) override;
    jobject CurrentActivity() override { return activity; }

private:
    std::atomic<long> eventBufferDepth{0};
};
