#pragma once
// One building block (task) that a generated test step lies in: its texts as they were when
// the test case was generated, its nesting depth and copies of its parameters. A generation's
// walks make and free one for each block they enter: they come from a pool of their own.
#include <string>

#include "model/AttributeKav.h"
#include "model/StoreField.h"
#include "platform/BlockPool.h"
#include "platform/ObjectList.h"

class CTestStepBBInfo : public PooledObject<CTestStepBBInfo> {
public:
    CTestStepBBInfo(std::string name, std::string dapiId, std::string testGoal, std::string configuration,
                    std::string precondition, std::string description, std::string postcondition, int depth,
                    std::string hierarchy);
    CTestStepBBInfo(const CTestStepBBInfo&) = delete;
    CTestStepBBInfo& operator=(const CTestStepBBInfo&) = delete;
    virtual ~CTestStepBBInfo() = default;

    OwningList<CAttributeKav>& GetAttributes() { return attributes_; }
    const OwningList<CAttributeKav>& GetAttributes() const { return attributes_; }

    const std::string& GetId() const { return id_; }
    bool SetId(const std::string& id) { return StoreField(id_, id); }
    const std::string& GetName() const { return name_; }
    const std::string& GetDapiId() const { return dapiId_; }
    const std::string& GetTestGoal() const { return testGoal_; }
    const std::string& GetConfiguration() const { return configuration_; }
    const std::string& GetPrecondition() const { return precondition_; }
    const std::string& GetDescription() const { return description_; }
    const std::string& GetPostcondition() const { return postcondition_; }
    int GetDepth() const { return depth_; }
    // The object path of the building block.
    const std::string& GetHierarchy() const { return hierarchy_; }
    // Carried along by copies, never stored in a project file.
    const std::string& GetNote() const { return note_; }
    bool SetNote(const std::string& note) { return StoreField(note_, note); }

    // A copy of the texts, the depth and the note, with clones of the attributes; flag 1 keeps
    // the unique identifier.
    CTestStepBBInfo* Clone(int flags) const;

private:
    // The texts, depth and note of the source; flag 1 its identifier, else a new one.
    CTestStepBBInfo(const CTestStepBBInfo& source, int flags);

    OwningList<CAttributeKav> attributes_;
    std::string id_;
    std::string name_;
    std::string dapiId_;
    std::string testGoal_;
    std::string configuration_;
    std::string precondition_;
    std::string description_;
    std::string postcondition_;
    int depth_;
    std::string hierarchy_;
    std::string note_;
};
