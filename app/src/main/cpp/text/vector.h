#pragma once

#include <cstdint>
#include <memory>
#include <utility>

/// A first-in-first-out queue; nothing to do with std::vector.
template <class T>
class vector {
public:
    vector() = default;
    vector(const vector&) = delete;
    vector& operator=(const vector&) = delete;

    // Node by node: left to the chain of owners, a long queue would overflow the stack.
    virtual ~vector() {
        while (head) pop();
    }

    void push_back(T value) {
        std::unique_ptr<_entry>& link = tail != nullptr ? tail->next : head;
        link = std::make_unique<_entry>(value);
        tail = link.get();
        ++count;
    }

    /// The oldest value, or 0 when the queue is empty.
    T pop() {
        if (!head) return 0;
        const std::unique_ptr<_entry> oldest = std::move(head);
        head = std::move(oldest->next);
        if (!head) tail = nullptr;
        --count;
        return oldest->value;
    }

    uint64_t size() const { return count; }

private:
    struct _entry {
        explicit _entry(T queued) : value(queued) {}
        T value;
        std::unique_ptr<_entry> next;
    };

    std::unique_ptr<_entry> head;
    _entry* tail = nullptr;
    uint64_t count = 0;
};
