#include "promokit/model/ModelJson.h"

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/JsonUtil.h"
#include "promokit/core/runtime/KitJson.h"

namespace tolvane {

const char* const kJsonNullResult = "Deserialize Error: json result is null.";

void reportJsonError(const char* event, const std::string& reason)
{
    Error::handleError(Error::JsonError, event, reason);
}

void reportServerError(const char* event, const std::string& reason)
{
    Error::handleError(Error::ServerReturnError, event, reason);
}

namespace {

using Writer = tljson::Writer<tljson::StringBuffer>;

const tljson::Value* find(const tljson::Document& doc, const char* path)
{
    return JsonUtil::find(path, doc);
}
}  // namespace

struct JsonDoc::Impl {
    tljson::Document doc;
};

JsonDoc::JsonDoc() : impl_(new Impl) {}
JsonDoc::~JsonDoc() = default;

bool JsonDoc::parse(const std::string& text)
{
    // The kit's parse bounds the nesting, so later walks (writing elements back) stay shallow.
    if (!tljson::parse(impl_->doc, text)) return false;
    return !impl_->doc.IsNull();
}

bool JsonDoc::contains(const char* path) const
{
    return JsonUtil::contains(path, impl_->doc);
}
std::string JsonDoc::stringValue(const char* path) const
{
    return JsonUtil::stringValue(path, impl_->doc);
}
int JsonDoc::intValue(const char* path) const
{
    return JsonUtil::intValue(path, impl_->doc);
}
double JsonDoc::doubleValue(const char* path) const
{
    return JsonUtil::doubleValue(path, impl_->doc);
}
bool JsonDoc::booleanValue(const char* path) const
{
    return JsonUtil::booleanValue(path, impl_->doc);
}

bool JsonDoc::serverError(std::string& reason) const
{
    const tljson::Value* err = find(impl_->doc, "/err");
    if (!err) return false;
    reason = err->IsString() ? std::string(err->GetString()) : std::string("Undefine");
    return true;
}

std::size_t JsonDoc::arraySize(const char* path) const
{
    const tljson::Value* v = find(impl_->doc, path);
    return v && v->IsArray() ? v->Size() : 0;
}

JsonDoc::Shape JsonDoc::arrayElements(const char* path, std::vector<std::string>& texts) const
{
    const tljson::Value* v = find(impl_->doc, path);
    if (!v) return Shape::Missing;
    if (!v->IsArray()) return Shape::Wrong;
    texts.reserve(texts.size() + v->Size());
    for (const auto& element : v->GetArray()) texts.push_back(tljson::toCompactText(element));
    return Shape::Ok;
}

JsonDoc::Shape JsonDoc::objectMembers(const char* path,
                                      const std::function<void(const std::string&, const JsonScalar&)>& visit) const
{
    const tljson::Value* v = find(impl_->doc, path);
    if (!v) return Shape::Missing;
    if (!v->IsObject()) return Shape::Wrong;
    for (const auto& member : v->GetObject()) {
        JsonScalar s;
        const tljson::Value& value = member.value;
        if (value.IsBool()) {
            s.kind = JsonScalar::Bool;
            s.boolean = value.GetBool();
        } else if (value.IsDouble()) {
            s.kind = JsonScalar::Double;
            s.number = value.GetDouble();
        } else if (value.IsInt()) {
            s.kind = JsonScalar::Int;
            s.integer = value.GetInt();
        } else if (value.IsString()) {
            s.kind = JsonScalar::String;
            s.text = value.GetString();
        }
        // Names and texts end at their first NUL, as everywhere in the kit.
        visit(std::string(member.name.GetString()), s);
    }
    return Shape::Ok;
}

struct JsonOut::Impl {
    tljson::StringBuffer buffer;
    Writer writer{buffer};
};

JsonOut::JsonOut() : impl_(new Impl) {}
JsonOut::~JsonOut() = default;

// After a refused step nothing more is written: the text is dropped anyway.
JsonOut& JsonOut::startObject()
{
    if (ok_ && !impl_->writer.StartObject()) ok_ = false;
    return *this;
}
JsonOut& JsonOut::endObject()
{
    if (ok_ && !impl_->writer.EndObject()) ok_ = false;
    return *this;
}
JsonOut& JsonOut::startArray()
{
    if (ok_ && !impl_->writer.StartArray()) ok_ = false;
    return *this;
}
JsonOut& JsonOut::endArray()
{
    if (ok_ && !impl_->writer.EndArray()) ok_ = false;
    return *this;
}
JsonOut& JsonOut::key(const char* name)
{
    if (ok_ && !impl_->writer.Key(name)) ok_ = false;
    return *this;
}
JsonOut& JsonOut::string(const std::string& value)
{
    if (ok_ && !impl_->writer.String(value.c_str())) ok_ = false;
    return *this;
}
JsonOut& JsonOut::integer(int value)
{
    if (ok_ && !impl_->writer.Int(value)) ok_ = false;
    return *this;
}
JsonOut& JsonOut::boolean(bool value)
{
    if (ok_ && !impl_->writer.Bool(value)) ok_ = false;
    return *this;
}
JsonOut& JsonOut::number(double value)
{
    if (ok_ && !impl_->writer.Double(value)) ok_ = false;
    return *this;
}

std::string JsonOut::text() const
{
    return std::string(impl_->buffer.GetString(), impl_->buffer.GetSize());
}

std::string finishJson(const JsonOut& out, const char* event)
{
    if (!out.ok()) {
        reportJsonError(event, "Serialize Error");
        return std::string();
    }
    return out.text();
}

}  // namespace tolvane
