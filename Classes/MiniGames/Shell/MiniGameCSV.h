#pragma once
// The mini-game shell's own table reader: a header line of column names, then one record per
// line, each a map from column name to a text cell value.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace MiniGame {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// A tagged value; numbers and booleans inline, text, list and maps through an owned pointer.
class Value {
public:
    enum class Type { NONE = 0, BYTE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

    static const Value Null;

    Value() = default;
    explicit Value(unsigned char v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(bool v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(const ValueVector& v);
    explicit Value(const ValueMap& v);
    explicit Value(const ValueMapIntKey& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    Type getType() const { return type; }
    bool isNull() const { return type == Type::NONE; }

    unsigned char asByte() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;

    // Floats and doubles compare within 1.1920929e-7.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }
    // One tab of indent per level.
    std::string getDescription() const;

private:
    void clear();
    void copyFrom(const Value& other);
    std::string describe(int depth) const;

    Type type = Type::NONE;
    union {
        unsigned char byteVal;
        int intVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
    } num{};
    std::unique_ptr<std::string> text;
    std::unique_ptr<ValueVector> vec;
    std::unique_ptr<ValueMap> map;
    std::unique_ptr<ValueMapIntKey> intMap;
};

extern const ValueVector ValueVectorNull;
extern const ValueMap ValueMapNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

class CSV {
public:
    using Record = std::unordered_map<std::string, Value>;

    explicit CSV(const char* path);

    // Reads the whole file into lines of fields; false when the file could not be read.
    bool openFile(const char* path);
    // The records of the file named at construction (none when it could not be read).
    std::vector<Record> parser();
    static std::vector<Record> parser(const char* path);

    // The field at line `row` (0: the header) and position `column`; "" outside the table.
    std::string getData(int row, int column) const;
    int getColumnCount() const { return columnCount; }
    size_t getLineCount() const { return lines.size(); }

    // Splitting steps (also usable on their own).
    void split(std::vector<std::string>& fields, const std::string& line) const;
    size_t advquoted(const std::string& line, std::string& field, size_t start) const;
    size_t advplain(const std::string& line, std::string& field, size_t start) const;
    static void StringSplit(const std::string& text, std::vector<std::string>& parts, char delimiter);

private:
    // Names the table and its first short line when lines hold fewer fields than the header.
    void reportShortLines() const;

    const char* path;
    std::vector<std::vector<std::string>> lines;
    std::string fieldSeparator;
    int columnCount;
};

}  // namespace MiniGame
