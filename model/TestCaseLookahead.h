#pragma once
// Writers read every test case once, in order, and its objects (steps, block records, their
// parameters and texts) lie scattered over the heap: read as they come, each one waits for
// memory in turn. Walked through this range, the test cases ahead are brought into the cache in
// stages, each stage reading only pointers that the stage before brought in, so that the waits
// overlap instead of adding up. It reads the test cases and changes nothing.
//
//     for (const CTestCase* testCase : TestCaseLookahead(testCases)) ...
#include <cstddef>
#include <vector>

class CTestCase;

class TestCaseLookahead {
public:
    explicit TestCaseLookahead(const std::vector<CTestCase*>& testCases) : testCases_(testCases) {}

    class Iterator {
    public:
        Iterator(const TestCaseLookahead& owner, std::size_t index) : owner_(&owner), index_(index) {}
        CTestCase* operator*() const { return owner_->testCases_[index_]; }
        Iterator& operator++() {
            owner_->Before(++index_);
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const TestCaseLookahead* owner_;
        std::size_t index_;
    };

    Iterator begin() const {
        Before(0);
        return {*this, 0};
    }
    Iterator end() const { return {*this, testCases_.size()}; }

private:
    // Fetches ahead of testCases_[index], which is read next.
    void Before(std::size_t index) const;

    const std::vector<CTestCase*>& testCases_;
};
