#pragma once
// How the kit reports failures: a domain, an event (what the kit was doing, such as
// "Screen Start Request") and a reason (the detail, such as "Code: 28"). Reports go to the one
// error callback, always on the kit's main thread, as "TLError_" + the domain's name. Nothing
// is thrown to callers and nothing is retried here.

#include <functional>
#include <string>

namespace tolvane {

class Error {
public:
    enum Domain {
        NoError = 0,
        Undefine = 1,
        JsonError = 2,
        NetworkError = 3,
        FileSystemError = 4,
        DatabaseError = 5,
        ServerReturnError = 6,
        StoreError = 7,
        // Failures of the gzip compressor.
        ZipError = 8,
    };

    using Callback = std::function<void(const std::string& name, const std::string& event, const std::string& reason)>;

    Error(Domain domain, std::string event, std::string reason);
    virtual ~Error() = default;

    virtual Domain getErrorDomain() const;
    virtual void setErrorDomain(Domain domain);
    virtual const std::string& getEvent() const;
    virtual void setEvent(std::string event);
    virtual const std::string& getReason() const;
    virtual void setReason(const std::string& reason);

    // Reports one failure; any thread, never fails. Without a callback it does nothing.
    // Otherwise the first report of the process reads the device's country once; a
    // NetworkError's reason gets that country and "|" in front when it has two characters.
    // The callback installed when the report runs on the kit's main thread receives it.
    static void handleError(Domain domain, const std::string& event, const std::string& reason);

    // Replaces the callback; an empty function removes it. Any thread.
    static void setCallback(Callback callback);

    // "NoError" ... "ZipError"; "Undefine" for a value outside the table.
    static const char* domainName(int domain);

    // Makes the next report read the country again. For tests only.
    static void forgetCountryForTests();

private:
    Domain domain_;
    std::string event_;
    std::string reason_;
};

// The kit's console. It writes nothing: kit log lines are never seen.
class Console {
public:
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace tolvane
