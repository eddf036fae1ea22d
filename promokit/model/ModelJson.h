#pragma once
// The wire model's one door to the JSON library: parsing, the typed readers with their
// shared messages, error reports, and a compact writer. Nothing outside ModelJson.cpp sees
// the library's types.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane {

extern const char* const kJsonNullResult;  // "Deserialize Error: json result is null."

void reportJsonError(const char* event, const std::string& reason);
void reportServerError(const char* event, const std::string& reason);

// A JSON value sorted for the game-function settings.
struct JsonScalar {
    enum Kind { Bool, Double, Int, String, Other };
    Kind kind = Other;
    bool boolean = false;
    double number = 0.0;
    int integer = 0;
    std::string text;
};

// One parsed document. The readers throw std::runtime_error whose message names the path
// and the fault ("Deserialize Error: \"/apps\" is not found").
class JsonDoc {
public:
    JsonDoc();
    ~JsonDoc();
    JsonDoc(const JsonDoc&) = delete;
    JsonDoc& operator=(const JsonDoc&) = delete;

    // Strict parse of the text up to its first zero byte; false when it does not parse or
    // its root is null.
    bool parse(const std::string& text);

    bool contains(const char* path) const;
    std::string stringValue(const char* path) const;
    int intValue(const char* path) const;
    double doubleValue(const char* path) const;
    bool booleanValue(const char* path) const;

    // Whether the root object has an "err" member; the reason is its text when it is a
    // string, else "Undefine".
    bool serverError(std::string& reason) const;

    enum class Shape { Missing, Wrong, Ok };
    // Elements of the array at the path ("" is the root); 0 when there is no array there.
    std::size_t arraySize(const char* path) const;
    // Elements of the array at the path ("" is the root), each written back as compact text.
    Shape arrayElements(const char* path, std::vector<std::string>& texts) const;
    // Members of the object at the path, in document order.
    Shape objectMembers(const char* path,
                        const std::function<void(const std::string&, const JsonScalar&)>& visit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A compact writer over a text buffer; every step remembers whether it succeeded.
class JsonOut {
public:
    JsonOut();
    ~JsonOut();
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    JsonOut& startObject();
    JsonOut& endObject();
    JsonOut& startArray();
    JsonOut& endArray();
    JsonOut& key(const char* name);
    // Written up to the first zero byte, escaped by the writer.
    JsonOut& string(const std::string& value);
    JsonOut& integer(int value);
    JsonOut& boolean(bool value);
    // Shortest text that reads back to the same double; refused when not finite.
    JsonOut& number(double value);

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    std::string text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool ok_ = true;
};

// The text of a finished writer, or the report and the empty text when a step failed.
std::string finishJson(const JsonOut& out, const char* event);

// Reads a record: parse (reporting a null result), then the steps; a reader's failure is
// reported with the event and ends the reading with false.
template <class Steps>
bool readJsonRecord(const char* event, const std::string& text, Steps&& steps)
{
    JsonDoc doc;
    if (!doc.parse(text)) {
        reportJsonError(event, kJsonNullResult);
        return false;
    }
    try {
        steps(doc);
    } catch (const std::runtime_error& e) {
        reportJsonError(event, e.what());
        return false;
    }
    return true;
}

// A step whose failure is reported and skipped.
template <class Step>
void readSkippable(const char* event, Step&& step)
{
    try {
        step();
    } catch (const std::runtime_error& e) {
        reportJsonError(event, e.what());
    }
}

}  // namespace tolvane
