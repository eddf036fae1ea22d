#include "HostSession.h"

#include <map>

namespace host {

namespace {
struct Entry {
    SessionFn run;
    bool byDefault;
};

std::map<std::string, Entry>& sessions()
{
    static std::map<std::string, Entry> all;  // ordered by name
    return all;
}

std::vector<std::string> names(bool onlyDefault)
{
    std::vector<std::string> out;
    for (const auto& entry : sessions()) {
        if (!onlyDefault || entry.second.byDefault) {
            out.push_back(entry.first);
        }
    }
    return out;
}
}  // namespace

bool registerSession(const std::string& name, SessionFn run, bool runByDefault)
{
    return sessions().emplace(name, Entry{std::move(run), runByDefault}).second;
}

std::vector<std::string> sessionNames()
{
    return names(false);
}

std::vector<std::string> defaultSessionNames()
{
    return names(true);
}

bool runSession(const std::string& name, const Tick& tick)
{
    auto it = sessions().find(name);
    if (it == sessions().end() || !it->second.run) {
        return false;
    }
    return it->second.run(tick);
}

}  // namespace host
