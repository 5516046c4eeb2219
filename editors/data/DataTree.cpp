/*
 * Shows a project's data sets as a tree: file items, each with its data sets; each set with its
 * fields plus an effects group and a records group; each field with a classes group. Group items
 * point at three marker objects the tree owns, so a group is found among an item's children by
 * object identity. Each model object remembers its item, and ItemOf accepts that item only if it
 * still points back at the object. Dress derives each item's text, image and colour from its
 * object, its file and its enclosing data set.
 */
#include "editors/data/DataTree.h"

#include "model/ApplicationKav.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kEffectsName = 49122;
constexpr int kRecordsName = 49123;
constexpr int kClassesName = 49124;

// The object of a group item: it belongs to no file, so a group item is always grey.
class GroupMarker : public CDataObj {
public:
    GroupMarker(int kind, int nameId) : CDataObj(kind, LoadMessage(nameId)) {}
};

}  // namespace

// One marker per group kind, shared by every group item of that kind in the tree.
CDataTree::CDataTree()
    : effectsMarker_(std::make_unique<GroupMarker>(kDataEffectGroup, kEffectsName)),
      recordsMarker_(std::make_unique<GroupMarker>(kDataRecordGroup, kRecordsName)),
      classesMarker_(std::make_unique<GroupMarker>(kDataEqClassGroup, kClassesName)) {}

CDataTree::~CDataTree() = default;

CDataObj* CDataTree::ObjectOf(int item) const { return static_cast<CDataObj*>(ObjectDataOf(item)); }

// The remembered item can be stale after a refill. The back-check returns kNoDataItem instead of
// an item that now holds another object.
int CDataTree::ItemOf(const CDataObj& object) const {
    const int item = object.GetTreeItem();
    return ObjectOf(item) == &object ? item : kNoDataItem;
}

int CDataTree::FindGroup(int owner, const CDataObj& marker) const {
    for (int child : Children(owner))
        if (ObjectOf(child) == &marker) return child;
    return kNoDataItem;
}

int CDataTree::FindEqClassGroupItem(const CDataField& field) const {
    const int item = ItemOf(field);
    // An item of 0 gives kNoDataItem without searching.
    return item ? FindGroup(item, *classesMarker_) : kNoDataItem;
}

int CDataTree::FindRecordsGroupItem(const CDataSet& dataSet) const {
    const int item = ItemOf(dataSet);
    return item ? FindGroup(item, *recordsMarker_) : kNoDataItem;
}

int CDataTree::FindEffectsGroupItem(const CDataSet& dataSet) const {
    const int item = ItemOf(dataSet);
    return item ? FindGroup(item, *effectsMarker_) : kNoDataItem;
}

void CDataTree::FillTree(CApplicationKav& project) {
    project_ = &project;
    DeleteAllItems();
    // AddFileItems calls back once per file item, so each file's sets land under it.
    AddFileItems(project, [this](int fileItem) { AddFileDataSets(fileItem); });
    // With its children: a window does not expand an item without any.
    Expand(GetProjectItem());
}

void CDataTree::AddFileDataSets(int fileItem) {
    const CFileKav* file = FileOf(fileItem);
    for (CDataSet* dataSet : project_->GetDataSets())
        if (dataSet->GetFile() == file) AddDataSetItem(*dataSet, fileItem);
    SortChildren(fileItem);
}

int CDataTree::AddDataSetItem(CDataSet& dataSet, int parent) {
    const int item = Append(parent, &dataSet);
    dataSet.SetTreeItem(item);
    for (CDataField* field : dataSet.GetFields()) AddFieldItem(*field, dataSet);
    // The groups are appended after the fields, then all children are sorted. Their final place
    // therefore comes from the sort, not from the order of insertion.
    Append(item, effectsMarker_.get());
    Append(item, recordsMarker_.get());
    SortChildren(item);
    return item;
}

int CDataTree::AddFieldItem(CDataField& field, CDataSet& dataSet) {
    // The field goes under the set's own item, so the set must already have one. AddDataSetItem
    // sets it before adding fields.
    const int item = Append(ItemOf(dataSet), &field);
    field.SetTreeItem(item);
    // Inserted at position 0, so the classes group is the field's first child.
    Insert(item, 0, classesMarker_.get());
    return item;
}

void CDataTree::Dress(int item) {
    DataTreeItem& node = Look(item);
    node.colours = PlainItemColours(kDataTextBlack);
    if (const CFileKav* file = FileOf(item)) {
        node.text = FileItemText(*project_, *file);
        node.image = file == project_->GetMainFile() ? kImageProject : kImageLibrary;
        return;
    }
    // Walks up from the item itself to the nearest data set. For a field or group this finds the
    // owning set; the walk stops at kNoDataItem.
    const CDataSet* dataSet = nullptr;
    for (int at = item; at != kNoDataItem && !dataSet; at = GetParent(at))
        if (const CDataObj* object = ObjectOf(at); object && object->GetDataKind() == kDataSet)
            dataSet = static_cast<const CDataSet*>(object);
    // Every item other than a file item carries an object, so this dereference relies on the file
    // case having returned above.
    const CDataObj& object = *ObjectOf(item);
    node.text = object.GetName();
    switch (object.GetDataKind()) {
        case kDataSet:
            if (!object.IsChangeable(false)) node.text += ReadOnlyMark();
            node.image = kImageDataSet;
            // A set with records is blue, and so is a field with equivalence classes. The grey
            // test below runs last and overrides blue when the object or its set cannot be edited.
            if (!dataSet->GetRecords().empty()) node.colours = PlainItemColours(kDataTextBlue);
            break;
        case kDataField:
            node.image = kImageField;
            if (!static_cast<const CDataField&>(object).GetEqClasses().empty())
                node.colours = PlainItemColours(kDataTextBlue);
            break;
        case kDataRecordGroup: node.image = kImageRecords; break;
        default: node.image = kImageGroup; break;  // the class and effect groups
    }
    if (!object.IsEditable(false) || (dataSet && !dataSet->IsEditable(false)))
        node.colours = PlainItemColours(kDataTextGrey);
}

void CDataTree::UpdateItem(int item, bool upward) {
    // Redresses the item and, when upward, each parent in turn, up to and including the nearest
    // data set. It also stops after an item without an object, such as a file item, or one no
    // longer found.
    while (Find(item)) {
        Redress(item);
        const CDataObj* object = ObjectOf(item);
        if (!upward || !object || object->GetDataKind() == kDataSet) return;
        item = GetParent(item);
    }
}

void CDataTree::CaretMoved() {
    const int caret = GetCaret();
    const CDataObj* object = ObjectOf(caret);
    const CDataObj* parent = object ? ObjectOf(GetParent(caret)) : nullptr;
    const CDataObj* grandparent = parent ? ObjectOf(GetParent(GetParent(caret))) : nullptr;
    // The key holds the caret object's kind and the ids of the object, its parent and its
    // grandparent. Any missing one is kind 0 or an empty id.
    caretKey_ = {object ? object->GetDataKind() : 0, object ? object->GetId() : "", parent ? parent->GetId() : "",
                 grandparent ? grandparent->GetId() : ""};
}
