/*
 * Provides the base the engine rests on: constants, reference counting, a variant value, and
 * records of log lines, trace events and message boxes. autorelease() only queues an object; its
 * release comes with the next AutoreleasePool::clear(). log() formats its text and passes it to
 * logText(), while messageBox() feeds its own list, the log and the trace observers. Shared state
 * sits in function-local statics made on first use. Only the log state has a mutex; the rest
 * expects one thread at a time.
 */
#include <cxxabi.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Trace.h"
#include "engine/Types.h"
#include "engine/Value.h"
#include "engine/detail/Internal.h"

namespace eng {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255}, Color3B::BLACK{0, 0, 0}, Color3B::RED{255, 0, 0},
    Color3B::GREEN{0, 255, 0}, Color3B::BLUE{0, 0, 255}, Color3B::YELLOW{255, 255, 0}, Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255}, Color4B::BLACK{0, 0, 0, 255};
const AffineTransform AffineTransform::IDENTITY{};

// Transforms all four corners, since rotation or skew can make any of them the outermost. The
// result is the upright box around them: a unit square turned by 45 degrees gives a box about
// 1.414 wide and high.
Rect AffineTransform::applyToRect(const Rect& r) const
{
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// ---- Ref

Ref::Ref() = default;
Ref::~Ref() = default;
void Ref::retain()
{
    ++refCount_;
}
void Ref::release()
{
    // Tested before the decrement, so the count can't pass below 0. The delete happens only on the
    // step from 1 to 0.
    if (refCount_ == 0) {
        log("release of an object whose count is already 0");
        return;
    }
    if (--refCount_ == 0) delete this;
}
// Leaves the count as it is and owes one release. Calling it twice queues the object twice and
// costs two references.
Ref* Ref::autorelease()
{
    AutoreleasePool::current().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current()
{
    // Lives for the process, like the Director: objects pooled at exit stay reachable.
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}
void AutoreleasePool::addObject(Ref* o)
{
    objects_.push_back(o);
}
void AutoreleasePool::clear()
{
    // A destructor run by the loop below may call clear() again. That inner call returns at once,
    // and the outer loop picks up what is left.
    if (clearing_) return;
    clearing_ = true;
    // Objects released here may autorelease others; drain until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Releases can push to objects_, which would invalidate iterators into it; the loop
        // therefore walks a batch taken out first. Objects in that batch are no longer found by
        // contains().
        batch.swap(objects_);
        for (Ref* o : batch) o->release();
    }
    clearing_ = false;
}
bool AutoreleasePool::contains(const Ref* o) const
{
    return std::find(objects_.begin(), objects_.end(), o) != objects_.end();
}

// ---- Value

Value::Value(const ValueVector& v) : type_(Type::VECTOR), vec_(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), map_(new ValueMap(v)) {}
// Relies on vec_ and map_ starting out null, because the assignment deletes them before copying.
Value::Value(const Value& o)
{
    *this = o;
}
Value& Value::operator=(const Value& o)
{
    // Without this, v = v would delete and null its own container and then find nothing to copy.
    if (this == &o) return *this;
    delete vec_;
    vec_ = nullptr;
    delete map_;
    map_ = nullptr;
    type_ = o.type_;
    i_ = o.i_;
    d_ = o.d_;
    b_ = o.b_;
    s_ = o.s_;
    // Deep copy: each Value owns its container and deletes it, so the pointer itself must not be
    // shared.
    if (o.vec_) vec_ = new ValueVector(*o.vec_);
    if (o.map_) map_ = new ValueMap(*o.map_);
    return *this;
}
Value::~Value()
{
    delete vec_;
    delete map_;
}
const Value Value::Null;

int Value::asInt() const
{
    switch (type_) {
        case Type::INTEGER: return i_;
        case Type::FLOAT:
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        case Type::DOUBLE: return static_cast<int>(d_);
        case Type::BOOLEAN: return b_ ? 1 : 0;
        // Reads leading digits only: "12ab" gives 12, and text without a number gives 0.
        case Type::STRING: return std::atoi(s_.c_str());
        default: return 0;
    }
}
double Value::asDouble() const
{
    switch (type_) {
        case Type::INTEGER: return i_;
        case Type::FLOAT:
        case Type::DOUBLE: return d_;
        case Type::BOOLEAN: return b_ ? 1 : 0;
        case Type::STRING: return std::atof(s_.c_str());
        default: return 0;
    }
}
bool Value::asBool() const
{
    switch (type_) {
        case Type::INTEGER: return i_ != 0;
        case Type::FLOAT:
        case Type::DOUBLE: return d_ != 0;
        case Type::BOOLEAN: return b_;
        // Just these three texts are false. "0.0" counts as true here, although asDouble() makes
        // it 0.
        case Type::STRING: return !(s_.empty() || s_ == "0" || s_ == "false");
        default: return false;
    }
}
std::string Value::asString() const
{
    char buf[64];
    switch (type_) {
        case Type::INTEGER: return std::to_string(i_);
        // Seven digits hide the noise of a float widened to double: 0.1f prints as 0.1. The 17
        // digits used for DOUBLE let the exact value be read back, at the price of
        // 0.10000000000000001 for 0.1.
        case Type::FLOAT: std::snprintf(buf, sizeof buf, "%.7g", d_); return buf;
        case Type::DOUBLE: std::snprintf(buf, sizeof buf, "%.17g", d_); return buf;
        case Type::BOOLEAN: return b_ ? "true" : "false";
        case Type::STRING: return s_;
        default: return "";
    }
}
const ValueVector& Value::asValueVector() const
{
    // The function returns a reference, so the fallback needs static lifetime; a local would
    // dangle.
    static const ValueVector empty;
    return vec_ ? *vec_ : empty;
}
const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}
bool Value::operator==(const Value& o) const
{
    // Types must match before values count: integer 1 differs from double 1.0, and FLOAT differs
    // from DOUBLE even for equal numbers.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::INTEGER: return i_ == o.i_;
        case Type::FLOAT:
        case Type::DOUBLE: return d_ == o.d_;
        case Type::BOOLEAN: return b_ == o.b_;
        case Type::STRING: return s_ == o.s_;
        case Type::VECTOR: return *vec_ == *o.vec_;
        case Type::MAP: return *map_ == *o.map_;
    }
    return false;
}

// ---- log

const char* const kAssertLogTag = "eng assert";

namespace {
struct LogState {
    std::mutex mu;
    std::vector<std::string> lines;
    bool echo = true;
};
LogState& logState()
{
    static LogState* s = new LogState();  // lives for the process: exit-time writes still log
    return *s;
}
}  // namespace

void logText(const std::string& line)
{
    auto& s = logState();
    // Held through the echo as well, so the order on stderr matches the stored order.
    std::lock_guard<std::mutex> lock(s.mu);
    s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "eng: %s\n", line.c_str());
}

void log(const char* format, ...)
{
    char buf[4096];
    va_list ap;
    va_start(ap, format);
    // Cuts the text to 4095 characters plus the terminator instead of overrunning buf.
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    logText(buf);
}

std::vector<std::string> capturedLog()
{
    auto& s = logState();
    // The copy is made under the lock, so callers can go through it while other threads log.
    std::lock_guard<std::mutex> lock(s.mu);
    return s.lines;
}
void clearCapturedLog()
{
    auto& s = logState();
    std::lock_guard<std::mutex> lock(s.mu);
    s.lines.clear();
}
bool logContains(const std::string& fragment)
{
    // Searches a copy, so the lock isn't held during the search.
    for (auto& l : capturedLog())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void setLogEcho(bool on)
{
    auto& s = logState();
    std::lock_guard<std::mutex> lock(s.mu);
    s.echo = on;
}

// ---- trace

namespace trace {
namespace {
struct TraceState {
    std::vector<std::pair<int, Observer>> observers;
    // Ids start at 1 and aren't reset by removeAllObservers(), so an old id can't remove a newer
    // observer.
    int next = 1;
};
TraceState& traceState()
{
    static TraceState s;
    return s;
}
}  // namespace

int addObserver(Observer o)
{
    auto& s = traceState();
    s.observers.emplace_back(s.next, std::move(o));
    return s.next++;
}
void removeObserver(int id)
{
    auto& v = traceState().observers;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}
void removeAllObservers()
{
    traceState().observers.clear();
}
void emit(TraceEvent::Kind kind, const std::string& name, const std::string& value)
{
    TraceEvent ev{kind, name, value};
    auto copy = traceState().observers;  // observers may unregister while notified
    // An observer removed during this loop still gets the current event; one added gets the next.
    for (auto& p : copy) p.second(ev);
}
const char* kindName(TraceEvent::Kind k)
{
    switch (k) {
        case TraceEvent::Kind::SceneRun: return "scene-run";
        case TraceEvent::Kind::SceneReplace: return "scene-replace";
        case TraceEvent::Kind::ScenePush: return "scene-push";
        case TraceEvent::Kind::ScenePop: return "scene-pop";
        case TraceEvent::Kind::CustomEvent: return "event";
        case TraceEvent::Kind::SettingWritten: return "setting";
        case TraceEvent::Kind::MessageBox: return "message-box";
        case TraceEvent::Kind::SettingNotStored: return "setting-not-stored";
    }
    return "?";
}
}  // namespace trace

std::vector<MessageBoxRecord>& messageBoxRecords()
{
    static std::vector<MessageBoxRecord> r;
    return r;
}
void messageBox(const std::string& message, const std::string& title)
{
    messageBoxRecords().push_back({message, title});
    log("message box: %s: %s", title.c_str(), message.c_str());
    // The title travels as the event's name and the message as its value.
    trace::emit(TraceEvent::Kind::MessageBox, title, message);
}

std::string demangledClassName(const std::type_info& ti)
{
    int status = 0;
    // The returned buffer is allocated with malloc, hence std::free below, which also accepts
    // null. If demangling fails, the raw name is returned.
    char* d = abi::__cxa_demangle(ti.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : ti.name();
    std::free(d);
    return out;
}

}  // namespace eng
