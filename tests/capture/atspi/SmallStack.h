#pragma once
// Runs work on a stack of a few KiB: however deep a program nests what it shows, reading it needs
// no more.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <functional>

inline void OnSmallStack(std::size_t kibibytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kibibytes << 10);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}
