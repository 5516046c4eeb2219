#pragma once
// One numbered, typed argument of an action; the value is the text the user wrote.
#include <string>

class CArgumentKav final {
public:
    // An argument read from a project: no name and value type 0 until the catalogue names it.
    CArgumentKav(int number, std::string value) : number_(number), value_(std::move(value)) {}
    CArgumentKav(int number, std::string name, int valueType, std::string value = {})
        : number_(number), valueType_(valueType), name_(std::move(name)), value_(std::move(value)) {}

    int GetNumber() const { return number_; }
    std::string GetName() const { return name_; }
    bool SetName(const std::string& name) {
        name_ = name;
        return true;
    }
    int GetValueType() const { return valueType_; }
    bool SetValueType(int valueType) {
        valueType_ = valueType;
        return true;
    }
    std::string GetValue() const { return value_; }
    bool SetValue(const std::string& value) {
        value_ = value;
        return true;
    }

private:
    // Without a table of virtual functions and with the numbers side by side: a loaded project
    // holds thousands of arguments.
    int number_;
    int valueType_ = 0;
    std::string name_;
    std::string value_;
};
