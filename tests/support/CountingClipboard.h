#pragma once
// The system clipboard as a test double that counts how often it is asked what it offers: each
// question is a round trip to the display server in the window program. It offers what the core
// put there last. Installed for the life of the object.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clipboard.h"

class CountingClipboard {
public:
    CountingClipboard() { InstallClipboardMirror(std::make_unique<Mirror>(*this)); }
    ~CountingClipboard() { InstallClipboardMirror(nullptr); }
    CountingClipboard(const CountingClipboard&) = delete;
    CountingClipboard& operator=(const CountingClipboard&) = delete;

    int Reads() const { return reads_; }

private:
    class Mirror : public ClipboardMirror {
    public:
        explicit Mirror(CountingClipboard& owner) : owner_(owner) {}
        bool Publish(const std::map<std::string, std::string>& payloads) override {
            owner_.offered_ = payloads;
            return true;
        }
        std::optional<std::string> Read(const std::string& format) override {
            ++owner_.reads_;
            const auto it = owner_.offered_.find(format);
            if (it == owner_.offered_.end()) return std::nullopt;
            return it->second;
        }

    private:
        CountingClipboard& owner_;
    };

    int reads_ = 0;
    std::map<std::string, std::string> offered_;
};
