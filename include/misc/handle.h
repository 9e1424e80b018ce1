// Handle is the shared owner of a formula node: the node lives until its last handle goes.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* a_ptr) : m_ptr(a_ptr) {}
    explicit Handle(std::shared_ptr<T> a_ptr) : m_ptr(std::move(a_ptr)) {}

    Handle& operator=(T* a_ptr) {
        m_ptr.reset(a_ptr);
        return *this;
    }

    T* data() const { return m_ptr.get(); }
    T* operator->() const { return m_ptr.get(); }
    explicit operator bool() const { return m_ptr != nullptr; }

    // The number of handles that hold the object. Copies of a null handle are not counted.
    int count() const {
        const int holders = static_cast<int>(m_ptr.use_count());
        return m_ptr ? holders : std::min(holders, 1);
    }

private:
    std::shared_ptr<T> m_ptr;
};
