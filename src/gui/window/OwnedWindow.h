#pragma once

#include <QPointer>

#include <functional>

// A window that belongs to another object: made (its Load running) at its first use, kept while
// hidden, and made anew after its close box discarded it. The owner deletes it with itself.
template <class T> class OwnedWindow {
public:
    explicit OwnedWindow(std::function<T *()> make)
        : m_make(std::move(make))
    {
    }
    OwnedWindow(const OwnedWindow &) = delete;
    OwnedWindow &operator=(const OwnedWindow &) = delete;
    ~OwnedWindow() { delete m_window.data(); }

    // The window, made now when it does not exist.
    T *get()
    {
        // One that its close box discarded deletes itself.
        if (!exists())
            m_window = m_make();
        return m_window;
    }

    bool exists() const { return m_window && !m_window->isDiscarded(); }

private:
    std::function<T *()> m_make;
    QPointer<T> m_window;
};
