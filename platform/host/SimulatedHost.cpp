/*
 * Plays the host for an add-in component: attach hands over the memory manager and connection, and
 * call then runs methods by number. Strings the component returns or sends with events should sit
 * in blocks from AllocMemory, because takeText copies them and releases them with free.
 */
#include "SimulatedHost.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

bool SimulatedHost::attach(IComponentBase& component) {
    // The memory manager goes first, so Init can already allocate; if it is refused, Init is not
    // run.
    return component.setMemManager(static_cast<IMemoryManager*>(this)) &&
           component.Init(static_cast<HostConnection*>(this));
}

SimulatedHost::Reply SimulatedHost::call(IComponentBase& component, long method, std::vector<Param> params) {
    const long count = component.GetNParams(method);
    params.resize(count);
    std::vector<_tVariant> variants(count);
    for (long i = 0; i < count; ++i) {
        if (!params[i]) continue;
        variants[i].type = VariantType::HostString;
        // Points into params, which must not change until the method has returned.
        variants[i].hostString = params[i]->c_str();
        variants[i].length = params[i]->size();
    }

    _tVariant result{};
    if (!component.CallAsFunc(method, &result, variants.data(), count)) {
        throw std::logic_error("CallAsFunc answered false");
    }

    for (long i = 0; i < count; ++i) {
        const _tVariant& variant = variants[i];
        if (variant.type != VariantType::HostString) continue;
        // A changed pointer means the method put its own block there, which is now owned here.
        if (!params[i] || variant.hostString != params[i]->c_str()) params[i] = takeText(variant.hostString);
        // For "abc" the length must be 3; counting the terminator would give 4 and throw.
        if (params[i]->size() != variant.length) throw std::logic_error("a string's length is wrong");
    }
    return {result, std::move(params)};
}

std::u16string SimulatedHost::takeText(const WCHAR_T* block) {
    std::u16string text = block;
    std::free(const_cast<WCHAR_T*>(block));
    return text;
}

bool SimulatedHost::AllocMemory(void** block, unsigned long size) {
    // True even without a block: the driver must look at the pointer.
    if (blocksLeft == 0) return true;
    // From 1, one block is given and later requests leave *block untouched.
    if (blocksLeft > 0) --blocksLeft;
    // Not zeroes, so that a missing terminator shows.
    *block = std::memset(std::malloc(size), 0xAB, size);
    lastBlock.store(*block, std::memory_order_relaxed);
    return true;
}

bool SimulatedHost::SetEventBufferDepth(long depth) {
    eventBufferDepth = depth;
    return true;
}

bool SimulatedHost::ExternalEvent(const WCHAR_T* source, const WCHAR_T* message, const WCHAR_T* data) {
    // A message that is the source itself is the driver's constant, not a block.
    const Event event{source, message == source ? message : takeText(message), takeText(data)};
    // Both blocks are already freed, even with no handler set.
    if (onEvent) onEvent(event);
    return true;
}

void* SimulatedHost::RequestInterface(HostInterface selector) {
    const bool offered = hasAndroidInterface && selector == HostInterface::Android;
    // The cast selects the right base address before the type is lost in void*.
    return offered ? static_cast<HostAndroidInterface*>(this) : nullptr;
}
