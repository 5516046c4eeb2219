#pragma once
// The common base of task steps (type 1), window transitions (type 0) and the steps of
// generated test cases (type 2): where something happens, what happens, where the
// application ends up, and the step's conditions, actions and user-defined fields.
#include <string>
#include <utility>

#include "model/ActionKav.h"
#include "model/AttributeKav.h"
#include "model/ConditionKav.h"
#include "model/LazilyMade.h"
#include "model/StepKavSparseText.h"
#include "model/StoreField.h"
#include "platform/ObjectList.h"

class CWindowKav;

enum StepType : int { kStepTransition = 0, kStepTask = 1, kStepTest = 2 };

class CStepKav {
public:
    CStepKav(const CStepKav&) = delete;
    CStepKav& operator=(const CStepKav&) = delete;
    virtual ~CStepKav() = default;

    int GetStepType() const { return stepType_; }

    // The lists that may change are made on the first call: a pass that only reads them takes
    // the const ones.
    OwningList<CConditionKav>& GetConditions() { return lists_.Edit().conditions; }
    const OwningList<CConditionKav>& GetConditions() const { return lists_.Get().conditions; }
    OwningList<CActionKav>& GetActions() { return lists_.Edit().actions; }
    const OwningList<CActionKav>& GetActions() const { return lists_.Get().actions; }
    OwningList<CAttributeKav>& GetAttributes() { return lists_.Edit().attributes; }
    const OwningList<CAttributeKav>& GetAttributes() const { return lists_.Get().attributes; }

    // Replaces the attributes (deleting the previous ones) by a copy (no file) of every
    // attribute of the source, in order. Each copy keeps its source's unique id: a step's
    // attribute is the value of the field or parameter of that id, and a loaded project gives a
    // step the ids of the project's step field definitions.
    bool SetAttributes(const OwningList<CAttributeKav>& source);

    // Copies name, the five texts, both windows (with their ID texts), delay, criticality and
    // result value; the lists and the ID stay. Nothing happens for a null step.
    void CopyFieldsFrom(const CStepKav* step);
    // Empties the texts and the three lists, clears windows and delay; criticality becomes 2.
    void Clear();
    // Gives the step one attribute per step field definition, in definition order, keeping the
    // value of a field the step had (matched by unique id); other attributes go. A task step
    // that calls a sub-task keeps its parameters.
    void UpdateStepFields(const OwningList<CAttributeKav>& definitions);
    // The first attribute whose unique id (byId) or name equals the text without case, or null.
    CAttributeKav* FindAttribute(const std::string& text, bool byId) const;

    // Compares this step with a step as read from a project file: this step's references
    // against the other's reference texts. Defined for transitions and task steps.
    bool IsEqual(const CStepKav* other) const;

    // The event on one line: every line break removed, the CR of a CR LF pair and a CR alone
    // as much as a line feed, so that no value of the event breaks a tool's statement.
    std::string GetEventWithoutLineFeeds() const;

    int GetX() const { return seldom_.Get().x; }
    void SetX(int x) { seldom_.Set(&Seldom::x, x); }
    int GetY() const { return seldom_.Get().y; }
    void SetY(int y) { seldom_.Set(&Seldom::y, y); }
    int GetRow() const { return seldom_.Get().row; }
    void SetRow(int row) { seldom_.Set(&Seldom::row, row); }
    int GetColumn() const { return seldom_.Get().column; }
    void SetColumn(int column) { seldom_.Set(&Seldom::column, column); }

    const std::string& GetId() const { return id_; }
    bool SetId(const std::string& id) { return StoreField(id_, id); }
    // Window ID texts as read from a project file; once the references are resolved, the window
    // setters keep them naming the windows, so that a copy that keeps the texts names the same.
    const std::string& GetStartWndId() const { return startWndId_; }
    bool SetStartWndId(const std::string& id) { return StoreField(startWndId_, id); }
    const std::string& GetDestWndId() const { return destWndId_; }
    bool SetDestWndId(const std::string& id) { return StoreField(destWndId_, id); }

    std::string GetName() const { return name_; }
    bool SetName(const std::string& name) { return StoreField(name_, name); }
    std::string GetEvent() const { return event_; }
    bool SetEvent(const std::string& event) { return StoreField(event_, event); }
    std::string GetCommands() const { return GetCommandsRef(); }
    bool SetCommands(const std::string& commands) { return StoreSeldom(&Seldom::commands, commands); }
    std::string GetDescription() const { return description_.Get(); }
    bool SetDescription(const std::string& description) { return StoreField(description_, description); }
    std::string GetInput() const { return GetInputRef(); }
    bool SetInput(const std::string& input) { return StoreSeldom(&Seldom::input, input); }
    std::string GetExpectedResult() const { return expectedResult_.Get(); }
    bool SetExpectedResult(const std::string& result) { return StoreField(expectedResult_, result); }
    std::string GetResultValue() const { return resultValue_.Get(); }
    bool SetResultValue(const std::string& value) { return StoreField(resultValue_, value); }

    // The texts that passes over every step read, without a copy.
    const std::string& GetNameRef() const { return name_; }
    const std::string& GetEventRef() const { return event_; }
    const std::string& GetCommandsRef() const { return SeldomText(&Seldom::commands); }
    const std::string& GetDescriptionRef() const { return description_.Get(); }
    const std::string& GetInputRef() const { return SeldomText(&Seldom::input); }
    const std::string& GetExpectedResultRef() const { return expectedResult_.Get(); }
    const std::string& GetResultValueRef() const { return resultValue_.Get(); }

    CWindowKav* GetStartWindow() const { return startWindow_; }
    bool SetStartWindow(CWindowKav* window);
    CWindowKav* GetDestWindow() const { return destWindow_; }
    bool SetDestWindow(CWindowKav* window);
    int GetDelay() const { return seldom_.Get().delay; }
    bool SetDelay(int delay) { return StoreSeldom(&Seldom::delay, delay); }
    // 0 "Negligible" to 4 "Catastrophic".
    int GetCriticality() const { return seldom_.Get().criticality; }
    bool SetCriticality(int criticality) { return StoreSeldom(&Seldom::criticality, criticality); }

protected:
    // The subclass gives the step type. attributeSource, when given, fills the attributes as
    // SetAttributes does. Taking the texts by reference saves each one a move: the subclasses
    // pass on texts they were given by value.
    CStepKav(int stepType, std::string&& name, std::string&& event, std::string&& commands,
             std::string&& description, std::string&& input, std::string&& expectedResult, CWindowKav* startWindow,
             CWindowKav* destWindow, int delay, const OwningList<CAttributeKav>* attributeSource, int criticality,
             std::string&& resultValue);

    // The start of a copy: the source's step type, drawing position, texts, delay, criticality and
    // result value; flag 1 its ID, else a new one. The lists and windows stay empty.
    CStepKav(const CStepKav& source, int flags);

    // The parts of a copy that transitions and task steps share: flag 1 the ID; copies of the
    // conditions and actions (same flags) and of the attributes, which keep their ids whatever
    // the flags, as SetAttributes copies them; flag 16 the window ID texts from the windows,
    // else flag 32 as they stand; flag 8 the windows themselves.
    void CopyStepPartsFrom(const CStepKav& source, int flags);

private:
    // Most task steps have no conditions, actions or fields: they go without the room for the
    // lists, which are made together when one is first changed. Destroyed in the order of
    // declaration reversed, as when the step held them itself.
    struct Lists {
        OwningList<CActionKav> actions;
        OwningList<CAttributeKav> attributes;
        OwningList<CConditionKav> conditions;
    };

    // What most steps leave at its usual value: two of the texts, the delay and criticality, and
    // the drawing position, which only a view that lays the step out gives. Made when one of them
    // first takes another value.
    struct Seldom {
        SparseText commands;
        SparseText input;
        int delay = 0;
        int criticality = 2;
        int x = 0, y = 0;
        int row = 0, column = 0;
    };
    template <class Field, class Value>
    bool StoreSeldom(Field Seldom::*field, Value&& value) {
        seldom_.Set(field, std::forward<Value>(value));
        return true;
    }
    // Passes over every step read these: without the shared new part's guard.
    const std::string& SeldomText(SparseText Seldom::*field) const {
        const Seldom* seldom = seldom_.Find();
        return seldom ? (seldom->*field).Get() : SparseText::UsualText();
    }

    // Linking a loaded project reads the lists, identifiers and windows of every step after the
    // step has left the cache: they come first, together.
    LazilyMade<Lists> lists_;
    std::string id_;
    std::string startWndId_;

    std::string destWndId_;
    CWindowKav* startWindow_;
    CWindowKav* destWindow_;
    LazilyMade<Seldom> seldom_;

    std::string name_;
    std::string event_;
    SparseText description_;
    SparseText expectedResult_;
    // "0" unless the step's result value is set otherwise, a new step's as a read one's; it stays
    // out of the seldom part.
    struct ZeroText {
        static constexpr const char* kText = "0";
    };
    SparseTextOr<ZeroText> resultValue_;
    // Last, so that the first number of a subclass fills the room after it: steps are many.
    int stepType_;
};
