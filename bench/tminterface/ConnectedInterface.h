/*
 * Builds a CVornakIF connected to a loopback peer, logging at a given level into a fresh temporary
 * folder. The constructor sets the folders and log level before the interface exists, connects,
 * waits for the opening traffic and leaves the interface idle. The destructor tears the interface
 * down before deleting its log folder.
 */
#pragma once
// The interface connected to a loopback peer, logging at the level into a folder of its own, and
// waiting in the state where the user works.
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/CommandLineSettings.h"
#include "platform/UserFolders.h"
#include "tests/tminterface/LoopbackPeer.h"
#include "tminterface/VornakIF.h"

class ConnectedInterface {
public:
    explicit ConnectedInterface(int logLevel)
        : logs_(std::filesystem::temp_directory_path() / "kavro_bench_vornak_logs") {
        // Clears logs left by an earlier run, so each instance starts with an empty folder.
        std::filesystem::remove_all(logs_);
        std::filesystem::create_directories(logs_);
        UserFolders folders;
        folders.logs = logs_;
        SetUserFolders(folders);
        GetCommandLineSettings().interfaceLogLevel = logLevel;
        VornakSocketOptions options;
        options.localPort = 0;
        vornak_.emplace(posts_, options);
        if (vornak_->StartThread(peer_.Port()) != 1 || !peer_.Accept()) throw std::runtime_error("connect");
        // Throws unless the peer reads two messages and one post arrives on the queue.
        if (!peer_.ReadMessage() || !peer_.ReadMessage() || !posts_.Take(kPatience))
            throw std::runtime_error("first commands");
        vornak_->SetState(kVornakIdle);
    }
    ~ConnectedInterface() {
        // Ends the interface first, so the folder is removed only once nothing holds it.
        vornak_.reset();
        std::filesystem::remove_all(logs_);
    }
    ConnectedInterface(const ConnectedInterface&) = delete;
    ConnectedInterface& operator=(const ConnectedInterface&) = delete;

    LoopbackPeer& Peer() { return peer_; }
    VornakPostQueue& Posts() { return posts_; }
    CVornakIF& Interface() { return *vornak_; }

private:
    std::filesystem::path logs_;
    LoopbackPeer peer_;
    VornakPostQueue posts_;
    std::optional<CVornakIF> vornak_;
};
