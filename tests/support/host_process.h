#pragma once
// Runs the built host program (camp_host) as a child process and hands back what it printed
// and how it ended, for the tests of the host's command line, sessions and summary.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef CAMP_HOST_PROGRAM
#error "CAMP_HOST_PROGRAM names the host program to run"
#endif

namespace host_test {

struct HostRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it, 0 when it exited
    std::string out, err;

    std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    }
    bool printed(const std::string& fragment) const { return out.find(fragment) != std::string::npos; }
};

// A folder of the test's own, removed with it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / ("camp-host-test-" + tag + "-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) != nullptr) path_ = buf.data();
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string sampleAssets()
{
    return std::string(CAMP_SOURCE_DIR) + "/assets";
}

// The packaged sample assets as a tree of links to the files, with the named files replaced
// by the given contents (the originals are never written).
inline void linkAssets(const std::string& to, const std::vector<std::pair<std::string, std::string>>& replaced)
{
    namespace fs = std::filesystem;
    const fs::path from = sampleAssets();
    fs::create_directories(to);
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = fs::path(to) / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directory(target);
        else
            fs::create_symlink(e.path(), target);
    }
    for (const auto& file : replaced) {
        const fs::path path = fs::path(to) / file.first;
        fs::remove(path);
        std::ofstream(path, std::ios::binary) << file.second;
    }
}

// Starts camp_host with the arguments, its output into the two files; the environment gets
// `env` ("NAME=value") on top. The child ends by SIGALRM after the time-out.
inline pid_t startHost(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       const std::string& outPath, const std::string& errPath, int timeoutSeconds)
{
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        static std::string program = CAMP_HOST_PROGRAM;
        argv.push_back(&program[0]);
        std::vector<std::string> copies(args);
        for (std::string& a : copies) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        alarm(static_cast<unsigned>(timeoutSeconds));  // a hung host ends
        execv(CAMP_HOST_PROGRAM, argv.data());
        _exit(127);
    }
    return child;
}

inline void waitHost(pid_t child, HostRun* run)
{
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) run->exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run->signal = WTERMSIG(status);
    }
}

inline HostRun runHost(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                       int timeoutSeconds = 240)
{
    ScratchFolder io("io");
    HostRun run;
    waitHost(startHost(args, env, io / "out", io / "err", timeoutSeconds), &run);
    run.out = readFile(io / "out");
    run.err = readFile(io / "err");
    return run;
}

// The timeline text of a line ("[  1.250s] what       text" without the time).
inline std::string untimed(const std::string& line)
{
    const std::size_t close = line.find("] ");
    return line.rfind("[", 0) == 0 && close != std::string::npos ? line.substr(close + 2) : line;
}

}  // namespace host_test
