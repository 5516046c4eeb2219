/*
 * Builds the stored record of a test step's building block. The main constructor moves each text
 * in and gives the record a fresh unique identifier. Clone copies the fields through the private
 * copying constructor and then fills the copy's attribute list with clones of the source's
 * attributes.
 */
#include "model/TestStepBBInfo.h"

#include "model/CloneFlags.h"
#include "platform/UniqueId.h"

CTestStepBBInfo::CTestStepBBInfo(std::string name, std::string dapiId, std::string testGoal,
                                 std::string configuration, std::string precondition, std::string description,
                                 std::string postcondition, int depth, std::string hierarchy)
    : id_(MakeUniqueId()),
      name_(std::move(name)),
      dapiId_(std::move(dapiId)),
      testGoal_(std::move(testGoal)),
      configuration_(std::move(configuration)),
      precondition_(std::move(precondition)),
      description_(std::move(description)),
      postcondition_(std::move(postcondition)),
      depth_(depth),
      hierarchy_(std::move(hierarchy)) {}

// kCloneKeepId decides between the source's identifier and a new one. The attribute list starts
// empty here; Clone fills it.
CTestStepBBInfo::CTestStepBBInfo(const CTestStepBBInfo& source, int flags)
    : id_(flags & kCloneKeepId ? source.id_ : MakeUniqueId()),
      name_(source.name_),
      dapiId_(source.dapiId_),
      testGoal_(source.testGoal_),
      configuration_(source.configuration_),
      precondition_(source.precondition_),
      description_(source.description_),
      postcondition_(source.postcondition_),
      depth_(source.depth_),
      hierarchy_(source.hierarchy_),
      note_(source.note_) {}

CTestStepBBInfo* CTestStepBBInfo::Clone(int flags) const {
    auto* copy = new CTestStepBBInfo(*this, flags);
    // Each attribute is cloned with the same flags, so the copy's list holds attributes of its own
    // rather than the source's.
    for (const CAttributeKav* attribute : attributes_) copy->attributes_.Add(attribute->Clone(flags));
    return copy;
}
