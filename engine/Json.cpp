/*
 * Parses JSON text into a rapidjson document while counting how deep it nests. parseJson gives
 * Populate a function that runs the reader, whose events pass through DepthBound on their way to
 * the document. A false answer from DepthBound stops the read. result and tooDeep outlive that
 * function, so parseJson can choose the error text afterwards.
 */
#include "engine/Json.h"
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace eng {

namespace {

// Passes the reader's events to the document and stops the read once arrays and objects
// nest deeper than the bound.
class DepthBound {
public:
    explicit DepthBound(rapidjson::Document& doc) : doc_(doc) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    bool StartObject() { return enter() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType n)
    {
        --depth_;
        return doc_.EndObject(n);
    }
    bool StartArray() { return enter() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType n)
    {
        --depth_;
        return doc_.EndArray(n);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter()
    {
        // With a bound of 256, the 256th open level passes and the 257th gives false before the
        // document sees it.
        if (++depth_ > kMaxJsonDepth) tooDeep_ = true;
        return !tooDeep_;
    }
    rapidjson::Document& doc_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

bool parseJson(rapidjson::Document& doc, const std::string& text, std::string* error)
{
    // Clears what an earlier parse left in doc.
    doc.SetNull();
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto read = [&](rapidjson::Document& target) {
        DepthBound bound(target);
        rapidjson::Reader reader;
        rapidjson::MemoryStream bytes(text.data(), text.size());
        // The wrapper skips a UTF-8 byte order mark at the start, which the parser would otherwise
        // refuse.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
        result = reader.Parse<rapidjson::kParseIterativeFlag>(in, bound);
        tooDeep = bound.tooDeep();
        return !result.IsError();
    };
    doc.Populate(read);
    if (!result.IsError()) return true;
    doc.SetNull();
    if (error) {
        // Checked first, because the reader reports a handler's refusal just as a general
        // termination.
        if (tooDeep)
            *error = "nesting deeper than " + std::to_string(kMaxJsonDepth);
        else
            *error = std::string("not valid JSON (") + rapidjson::GetParseError_En(result.Code()) + " at offset " +
                     std::to_string(result.Offset()) + ")";
    }
    return false;
}

}  // namespace eng
