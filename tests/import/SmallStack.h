#pragma once
// Runs a piece of a test on a thread with a small stack of a fixed size, so that a walk that
// nests one call per level of a model shows itself with a model of a few thousand levels,
// whatever stack the process is given.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <functional>

inline constexpr std::size_t kSmallStack = 1 << 20;

inline void RunOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kSmallStack), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const int created = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(created, 0);
    pthread_join(thread, nullptr);
}
