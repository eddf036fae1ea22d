#pragma once
// Shared fixtures of the wire model tests: a recording of the kit's error reports and fake
// device, file and download services.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "promokit/model/ItemServices.h"
#include "support/kit/RecordingErrorSink.h"

namespace modeltest {

using Report = testsupport::ErrorReport;

inline const char* kJson = "TLError_JsonError";
inline const char* kServer = "TLError_ServerReturnError";

inline Report json(const std::string& event, const std::string& reason)
{
    return {kJson, event, reason};
}
inline Report server(const std::string& event, const std::string& reason)
{
    return {kServer, event, reason};
}
inline std::string notFound(const std::string& path)
{
    return "Deserialize Error: \"" + path + "\" is not found";
}
inline std::string notA(const std::string& path, const std::string& type)
{
    return "Deserialize Error: \"" + path + "\" value is not " + type;
}
inline const char* nullResult()
{
    return "Deserialize Error: json result is null.";
}

// Records every report made while it lives; take() delivers the queued reports first.
class ErrorRecorder {
public:
    ~ErrorRecorder() { sink_.drain(); }
    // The reports so far, then forgets them.
    std::vector<Report> take()
    {
        std::vector<Report> out = sink_.drain();
        sink_.clear();
        return out;
    }

private:
    testsupport::RecordingErrorSink sink_;
};

// Device, file and download answers set by the test.
class FakeServices : public tolvane::ItemServices {
public:
    std::set<std::string> installed;
    std::map<std::string, std::string> localized;
    std::set<std::string> files;
    std::string writable = "/data/app/files/";
    std::set<std::pair<int, std::string>> pending;
    std::set<std::string> shown;

    bool isAppInstalled(const std::string& p) const override { return installed.count(p) > 0; }
    std::string localizedString(const std::string& key) const override
    {
        auto it = localized.find(key);
        return it == localized.end() ? std::string() : it->second;
    }
    bool isFileExist(const std::string& path) const override { return files.count(path) > 0; }
    std::string writablePath() const override { return writable; }
    bool isImagePending(tolvane::ImageOwner o, const std::string& url) const override
    {
        return pending.count({static_cast<int>(o), url}) > 0;
    }
    bool isLocalCBShown(const std::string& p) const override { return shown.count(p) > 0; }
};

// Installs fake services for one test and restores the defaults after it.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services_ = std::make_shared<FakeServices>();
        tolvane::setItemServices(services_);
    }
    void TearDown() override { tolvane::setItemServices(nullptr); }
    FakeServices& services() { return *services_; }

    ErrorRecorder errors;

private:
    std::shared_ptr<FakeServices> services_;
};

}  // namespace modeltest
