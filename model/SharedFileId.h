#pragma once
// The file id text of a model object. A project has few files but very many objects, so the
// objects of one file share one counted copy of its id and each holds only that copy's number.
// Like the rest of the model, it is used from one thread.
#include <cstdint>
#include <string>

class SharedFileId {
public:
    SharedFileId() = default;
    SharedFileId(const SharedFileId&) = delete;
    SharedFileId& operator=(const SharedFileId&) = delete;
    ~SharedFileId() { Release(); }

    // The reference shows the copy this id holds now; a later Set does not change it.
    const std::string& Get() const { return slot_ == 0 ? EmptyText() : StoredText(slot_); }
    void Set(const std::string& text);
    void Set(const SharedFileId& other);

private:
    static const std::string& EmptyText();
    static const std::string& StoredText(std::uint32_t slot);
    void Release();

    std::uint32_t slot_ = 0;  // 0 holds the empty text, which is never counted
};
