#include "HostSession.h"

#include <map>

namespace host {

namespace {
std::map<std::string, SessionFn>& sessions()
{
    static std::map<std::string, SessionFn> all;  // ordered by name
    return all;
}
}  // namespace

bool registerSession(const std::string& name, SessionFn run)
{
    return sessions().emplace(name, std::move(run)).second;
}

std::vector<std::string> sessionNames()
{
    std::vector<std::string> names;
    for (const auto& entry : sessions()) {
        names.push_back(entry.first);
    }
    return names;
}

bool runSession(const std::string& name, const Tick& tick)
{
    auto it = sessions().find(name);
    if (it == sessions().end() || !it->second) {
        return false;
    }
    return it->second(tick);
}

}  // namespace host
