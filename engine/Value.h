// A variant value (text, numbers, bool, lists, maps) with loose conversions.
#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };
    Value() = default;
    Value(int v) : type_(Type::INTEGER), i_(v) {}
    Value(float v) : type_(Type::FLOAT), d_(v) {}
    Value(double v) : type_(Type::DOUBLE), d_(v) {}
    Value(bool v) : type_(Type::BOOLEAN), b_(v) {}
    Value(const char* v) : type_(Type::STRING), s_(v ? v : "") {}
    Value(const std::string& v) : type_(Type::STRING), s_(v) {}
    Value(const ValueVector& v);
    Value(const ValueMap& v);
    Value(const Value&);
    Value& operator=(const Value&);
    ~Value();

    Type getType() const { return type_; }
    // Text converts by the standard text-to-integer rule (leading blanks and a sign, digits
    // up to the first other character, 0 when there are none); bool gives 0 or 1.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    // Text "false", "0" and empty are false; numbers are true when non-zero.
    bool asBool() const;
    std::string asString() const;
    const ValueMap& asValueMap() const;

    static const Value Null;

private:
    Type type_ = Type::NONE;
    int i_ = 0;
    double d_ = 0;
    bool b_ = false;
    std::string s_;
    ValueVector* vec_ = nullptr;
    ValueMap* map_ = nullptr;
};

}  // namespace eng
