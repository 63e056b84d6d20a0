#pragma once

#include <memory>

// The one T of the calling thread, made when nothing holds one.
//
// The thread keeps only a weak reference: the object lives while something
// holds it (a chart, a drawing context) and goes with the last holder, so it
// never outlives the Qt objects it keeps, whatever order a thread or the
// application ends in.
template <typename T>
std::shared_ptr<T> perThread()
{
    thread_local std::weak_ptr<T> current;
    std::shared_ptr<T> object = current.lock();
    if (!object) {
        object = std::make_shared<T>();
        current = object;
    }
    return object;
}
