/*
 * Loads a comma-separated table into records keyed by the header's names, with each cell held as a
 * Value that converts its text when asked. The parser reads the whole file, cuts it into lines and
 * then into fields, and only then pairs each row with the header. Load problems are passed to the
 * table log, and a file without data rows gives an empty list. A Value pairs a type tag with
 * either a plain number or one object it owns, and the tag must match what is held, because the
 * readers choose by tag alone.
 */
#include "MiniGames/Shell/MiniGameCSV.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Game/DataTable/TableBase.h"
#include "engine/FileUtils.h"

namespace MiniGame {

// The container readers return references, so these lasting empty objects stand in when a Value
// holds no container of the kind asked for.
const Value Value::Null;
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;

namespace {
const float kFloatEpsilon = 1.1920929e-7f;

// The C library's decimal integer reading, kept inside the int range.
int readInt(const std::string& text)
{
    // Reading stops at the first character that is not part of a number: "12abc" gives 12 and
    // "abc" gives 0. Where long is wider than int, "3000000000" is brought down to 2147483647
    // instead of wrapping.
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > 2147483647L) return 2147483647;
    if (v < -2147483647L - 1) return -2147483647 - 1;
    return static_cast<int>(v);
}

// At most 255 characters, cut seven digits after a decimal point found among the first 248.
float readFloat(const std::string& text)
{
    std::string s = text.substr(0, 255);
    const size_t point = s.find('.');
    // For "0.123456789" the point is at 1 and the size is 11, more than 9, so the text becomes
    // "0.1234567". Shorter fractions pass unchanged.
    if (point != std::string::npos && point < 248 && s.size() > point + 8) {
        s.resize(point + 8);
    }
    return static_cast<float>(std::strtod(s.c_str(), nullptr));
}
}  // namespace

Value::Value(unsigned char v) : type(Type::BYTE)
{
    num.byteVal = v;
}
Value::Value(int v) : type(Type::INTEGER)
{
    num.intVal = v;
}
Value::Value(float v) : type(Type::FLOAT)
{
    num.floatVal = v;
}
Value::Value(double v) : type(Type::DOUBLE)
{
    num.doubleVal = v;
}
Value::Value(bool v) : type(Type::BOOLEAN)
{
    num.boolVal = v;
}
// A null pointer becomes an empty string. Without this overload a string literal would go to the
// bool constructor, since pointer to bool is a built-in conversion and ranks above one to
// std::string.
Value::Value(const char* v) : type(Type::STRING), text(new std::string(v ? v : "")) {}
Value::Value(const std::string& v) : type(Type::STRING), text(new std::string(v)) {}
Value::Value(const ValueVector& v) : type(Type::VECTOR), vec(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : type(Type::MAP), map(new ValueMap(v)) {}
Value::Value(const ValueMapIntKey& v) : type(Type::INT_KEY_MAP), intMap(new ValueMapIntKey(v)) {}

Value::Value(const Value& other)
{
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : type(other.type),
      num(other.num),
      text(std::move(other.text)),
      vec(std::move(other.vec)),
      map(std::move(other.map)),
      intMap(std::move(other.intMap))
{
    // The owned object has moved away, so the tag must go too: a source still marked STRING would
    // make the readers dereference an empty pointer.
    other.type = Type::NONE;
}

Value::~Value() = default;

Value& Value::operator=(const Value& other)
{
    // Assigning a value to itself must skip clear, which would wipe the source before it is
    // copied.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        type = other.type;
        num = other.num;
        text = std::move(other.text);
        vec = std::move(other.vec);
        map = std::move(other.map);
        intMap = std::move(other.intMap);
        other.type = Type::NONE;
    }
    return *this;
}

void Value::clear()
{
    type = Type::NONE;
    num.doubleVal = 0;
    text.reset();
    vec.reset();
    map.reset();
    intMap.reset();
}

// Makes deep copies, so two values do not share a string or container. It fills just the pointers
// the source has and resets no others, so the target must be empty: new, or cleared first.
void Value::copyFrom(const Value& other)
{
    type = other.type;
    num = other.num;
    if (other.text) text.reset(new std::string(*other.text));
    if (other.vec) vec.reset(new ValueVector(*other.vec));
    if (other.map) map.reset(new ValueMap(*other.map));
    if (other.intMap) intMap.reset(new ValueMapIntKey(*other.intMap));
}

// Wider numbers keep their low eight bits: 300 gives 44 and -1 gives 255.
unsigned char Value::asByte() const
{
    switch (type) {
        case Type::BYTE: return num.byteVal;
        case Type::BOOLEAN: return num.boolVal ? 1 : 0;
        case Type::STRING: return static_cast<unsigned char>(readInt(*text));
        default: return static_cast<unsigned char>(asInt());
    }
}

int Value::asInt() const
{
    switch (type) {
        case Type::BYTE: return num.byteVal;
        case Type::INTEGER: return num.intVal;
        // Infinity and NaN have no int form and give 0. Other values lose their fraction towards
        // zero, so 3.9 gives 3 and -3.9 gives -3.
        case Type::FLOAT: return std::isfinite(num.floatVal) ? static_cast<int>(num.floatVal) : 0;
        case Type::DOUBLE: return std::isfinite(num.doubleVal) ? static_cast<int>(num.doubleVal) : 0;
        case Type::BOOLEAN: return num.boolVal ? 1 : 0;
        case Type::STRING: return readInt(*text);
        default: return 0;
    }
}

float Value::asFloat() const
{
    switch (type) {
        case Type::BYTE: return num.byteVal;
        case Type::INTEGER: return static_cast<float>(num.intVal);
        case Type::FLOAT: return num.floatVal;
        case Type::DOUBLE: return static_cast<float>(num.doubleVal);
        case Type::BOOLEAN: return num.boolVal ? 1.0f : 0.0f;
        case Type::STRING: return readFloat(*text);
        default: return 0.0f;
    }
}

// Strings are read here at full length, without the cut asFloat makes, so the two can differ in
// the last digits. The floating types need their own cases because asInt would drop the fraction.
double Value::asDouble() const
{
    switch (type) {
        case Type::FLOAT: return num.floatVal;
        case Type::DOUBLE: return num.doubleVal;
        case Type::STRING: return std::strtod(text->c_str(), nullptr);
        default: return asInt();
    }
}

bool Value::asBool() const
{
    switch (type) {
        case Type::BOOLEAN: return num.boolVal;
        // Exactly "0", "false" and the empty string are false. Other text is true, including "0.0"
        // and "FALSE"; an empty table cell therefore reads as false.
        case Type::STRING: return !(*text == "0" || *text == "false" || text->empty());
        case Type::FLOAT: return num.floatVal != 0.0f;
        case Type::DOUBLE: return num.doubleVal != 0.0;
        default: return asInt() != 0;
    }
}

std::string Value::asString() const
{
    std::ostringstream out;
    switch (type) {
        case Type::STRING: return *text;
        // The cast matters: a stream would print an unsigned char as a character, not as a number.
        case Type::BYTE: out << static_cast<int>(num.byteVal); break;
        case Type::INTEGER: out << num.intVal; break;
        // The stream's default of six significant digits applies, here and for doubles, so 1234567
        // comes out as 1.23457e+06. Containers and NONE give an empty string.
        case Type::FLOAT: out << num.floatVal; break;
        case Type::DOUBLE: out << num.doubleVal; break;
        case Type::BOOLEAN: return num.boolVal ? "true" : "false";
        default: break;
    }
    return out.str();
}

const ValueVector& Value::asValueVector() const
{
    return vec ? *vec : ValueVectorNull;
}
const ValueMap& Value::asValueMap() const
{
    return map ? *map : ValueMapNull;
}
const ValueMapIntKey& Value::asIntKeyMap() const
{
    return intMap ? *intMap : ValueMapIntKeyNull;
}

// The types must match first: an INTEGER 1 and a FLOAT 1 are not equal. Containers compare element
// by element through this same operator.
bool Value::operator==(const Value& other) const
{
    if (type != other.type) return false;
    switch (type) {
        case Type::NONE: return true;
        case Type::BYTE: return num.byteVal == other.num.byteVal;
        case Type::INTEGER: return num.intVal == other.num.intVal;
        // The tolerance is absolute, not relative. It forgives rounding in small numbers, while
        // between large floats, whose neighbours lie further apart, the test is in effect exact.
        // NaN is not equal even to itself.
        case Type::FLOAT: return std::fabs(num.floatVal - other.num.floatVal) <= kFloatEpsilon;
        case Type::DOUBLE: return std::fabs(num.doubleVal - other.num.doubleVal) <= kFloatEpsilon;
        case Type::BOOLEAN: return num.boolVal == other.num.boolVal;
        case Type::STRING: return *text == *other.text;
        case Type::VECTOR: return *vec == *other.vec;
        case Type::MAP: return *map == *other.map;
        case Type::INT_KEY_MAP: return *intMap == *other.intMap;
    }
    return false;
}

std::string Value::getDescription() const
{
    return describe(0) + "\n";
}

// Entries are indented one tab deeper than the bracket that closes them. A nested container opens
// on its parent's line, so no indent is put before the opening bracket; the caller has already
// written it.
std::string Value::describe(int depth) const
{
    const std::string indent(static_cast<size_t>(depth) + 1, '\t');
    const std::string closing(static_cast<size_t>(depth), '\t');
    std::string out;
    switch (type) {
        case Type::VECTOR:
            out = "[\n";
            for (const Value& v : *vec) out += indent + v.describe(depth + 1) + "\n";
            return out + closing + "]";
        case Type::MAP:
            out = "{\n";
            for (const auto& kv : *map) out += indent + kv.first + ": " + kv.second.describe(depth + 1) + "\n";
            return out + closing + "}";
        case Type::INT_KEY_MAP:
            out = "{\n";
            for (const auto& kv : *intMap)
                out += indent + std::to_string(kv.first) + ": " + kv.second.describe(depth + 1) + "\n";
            return out + closing + "}";
        default: return asString();
    }
}

// --- CSV

CSV::CSV(const char* file) : path(file), fieldSeparator(","), columnCount(0) {}

// Runs of delimiters count as one, so "a", two line feeds and "b" give two parts and blank lines
// vanish. A carriage return before the delimiter is dropped, which handles Windows line ends; a
// blank line that held just that character stays as an empty part.
void CSV::StringSplit(const std::string& text, std::vector<std::string>& parts, char delimiter)
{
    size_t start = text.find_first_not_of(delimiter);
    while (start != std::string::npos) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return;
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parts.push_back(line);
        start = text.find_first_not_of(delimiter, end);
    }
}

// Starts just after the opening quote and returns the index of the separator. A doubled quote
// stands for one: in "a""b",c the quote at 2 is followed by another, so one is kept, while the
// quote at 5 is followed by the comma, so the field is a"b and 6 is returned. When the closing
// quote ends the line, the index returned is one past the line's size.
size_t CSV::advquoted(const std::string& line, std::string& field, size_t start) const
{
    field.clear();
    size_t i = start;
    for (; i < line.size(); ++i) {
        if (line[i] == '"' && ++i < line.size() && line[i] != '"') {
            // After the closing quote everything up to the separator is kept as it stands.
            const size_t sep = line.find_first_of(fieldSeparator, i);
            const size_t end = sep == std::string::npos ? line.size() : sep;
            field += line.substr(i, end - i);
            return end;
        }
        if (i < line.size()) field += line[i];
    }
    return i;
}

// Quotes inside a field that does not begin with one are ordinary characters here, and a separator
// ends the field regardless of them.
size_t CSV::advplain(const std::string& line, std::string& field, size_t start) const
{
    const size_t sep = line.find_first_of(fieldSeparator, start);
    const size_t end = sep == std::string::npos ? line.size() : sep;
    field = line.substr(start, end - start);
    return end;
}

void CSV::split(std::vector<std::string>& fields, const std::string& line) const
{
    if (line.empty()) return;
    size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            i = advquoted(line, field, i + 1);
        } else {
            i = advplain(line, field, i);
        }
        fields.push_back(field);
        // Must be >= and not ==, because advquoted can return a position beyond the end.
        if (i >= line.size()) return;
        ++i;  // past the separator; one at the very end gives a final empty field
        if (i == line.size()) {
            fields.push_back("");
            return;
        }
    }
}

bool CSV::openFile(const char* file)
{
    if (file == nullptr) return false;
    auto* files = eng::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(file);
    std::string text;
    if (full.empty() || !files->getContents(full, &text)) return false;
    std::vector<std::string> rawLines;
    // Lines are cut before quotes are looked at, so a line feed inside a quoted cell ends the row.
    StringSplit(text, rawLines, '\n');
    for (const std::string& line : rawLines) {
        std::vector<std::string> fields;
        split(fields, line);
        // Follows the widest row, which may have more cells than the header.
        if (static_cast<int>(fields.size()) > columnCount) columnCount = static_cast<int>(fields.size());
        lines.push_back(std::move(fields));
    }
    return true;
}

// Positions outside the table give an empty string, so parser can ask for every column of a short
// row without checking first.
std::string CSV::getData(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= lines.size()) return "";
    const auto& line = lines[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= line.size()) return "";
    return line[static_cast<size_t>(column)];
}

std::vector<CSV::Record> CSV::parser()
{
    std::vector<Record> records;
    if (!openFile(path)) {
        // The second lookup serves the message alone: it tells a file that exists but could not be
        // read from one that is missing. A null path is reported as not found, under an empty
        // name.
        const bool there = path != nullptr && eng::FileUtils::getInstance()->isFileExist(path);
        qv::table::noteLoadFailure(path ? path : "", there ? "cannot be read" : "not found");
        return records;
    }
    if (lines.size() < 2) {
        qv::table::noteLoadFailure(path, lines.empty() ? "empty" : "a header and no rows");
        return records;
    }
    reportShortLines();
    for (size_t line = 1; line < lines.size(); ++line) {
        Record record;
        for (int column = 0; column < columnCount; ++column) {
            // Cells missing from a short row are stored as empty strings, so each record has the
            // same keys. If two columns share a header name, the later one wins. Cells beyond the
            // header go under the empty key: with the header id,name and one row 1,Ann,x that row
            // keeps x there and the other records get an empty string.
            record[getData(0, column)] = Value(getData(static_cast<int>(line), column));
        }
        records.push_back(std::move(record));
    }
    return records;
}

// Reads the header at index 0, so parser calls it after checking that there are rows. It only
// reports: short rows still become records. Empty lines are passed over. With a header of 4 cells
// and rows 3 and 5 holding 2 each, the note gives 2 rows, the first being row 3 with 2 of 4 cells.
void CSV::reportShortLines() const
{
    const size_t header = lines[0].size();
    size_t count = 0;
    size_t first = 0;
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty() || lines[line].size() >= header) continue;
        // Rows count from the header as 0 and blank lines may already be gone, so this number can
        // be lower than the line seen in an editor.
        if (count++ == 0) first = line;
    }
    if (count == 0) return;
    qv::table::noteLoadFailure(path, std::to_string(count) + " row(s) cut short, the first row " +
                                         std::to_string(first) + " with " + std::to_string(lines[first].size()) +
                                         " of " + std::to_string(header) + " cells");
}

// Uses a new reader for each call, because openFile adds to the lines already held and does not
// clear them.
std::vector<CSV::Record> CSV::parser(const char* path)
{
    CSV reader(path);
    return reader.parser();
}

}  // namespace MiniGame
