// Timeline hook for the host: observers hear scene switches, custom events, settings writes
// and message boxes, so a readable timeline of a run can be printed.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct TraceEvent {
    enum class Kind {
        SceneRun,
        SceneReplace,
        ScenePush,
        ScenePop,
        CustomEvent,
        SettingWritten,
        MessageBox,
        SettingNotStored,  // a settings write that failed: the value lives in memory only
    };
    Kind kind;
    std::string name;   // scene name (or class), event name, settings key, message title
    std::string value;  // settings value, message text; empty otherwise
};

namespace trace {
using Observer = std::function<void(const TraceEvent&)>;
int addObserver(Observer observer);
void removeObserver(int id);
void removeAllObservers();
void emit(TraceEvent::Kind kind, const std::string& name, const std::string& value = "");
const char* kindName(TraceEvent::Kind kind);
}  // namespace trace

// Shows (records) a message box: traced and logged, nothing is drawn.
void messageBox(const std::string& message, const std::string& title);
struct MessageBoxRecord {
    std::string message, title;
};
std::vector<MessageBoxRecord>& messageBoxRecords();

}  // namespace eng
