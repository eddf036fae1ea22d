// Boxed values posted as the object of a legacy notification (NotificationCenter): an integer,
// a text and a dictionary of texts, each a reference-counted object made by create(...).
#pragma once
#include <map>
#include <string>
#include "engine/Ref.h"

namespace eng {

class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return value_; }

    bool init(int value)
    {
        value_ = value;
        return true;
    }

private:
    int value_ = 0;
};

class String : public Ref {
public:
    static String* create(const std::string& text);
    const std::string& getString() const { return text_; }

    bool init(const std::string& text)
    {
        text_ = text;
        return true;
    }

private:
    std::string text_;
};

class Dictionary : public Ref {
public:
    static Dictionary* create();
    void setObject(const std::string& text, const std::string& key) { values_[key] = text; }
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // The text under the key, empty when absent.
    std::string valueForKey(const std::string& key) const;

    bool init() { return true; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng
