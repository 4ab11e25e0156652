/*
 * Runs the salon program as a child process in a private scratch folder and gathers what it leaves
 * behind. Each object owns one folder from construction to destruction, and write and run share
 * it, so files and settings carry over between runs while the captured streams and journal.jsonl
 * are replaced. A run passes input and output through files there, waits for the child, then
 * parses the journal line by line for events to filter.
 */
#include "RunnerProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef SALON_EXECUTABLE
#define SALON_EXECUTABLE SALON_BINARY_DIR "/src/salon"
#endif

namespace engine::headless::testing {

namespace {

// A file that cannot be opened gives "".
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

RunnerProcess::RunnerProcess() {
    std::string pattern = (std::filesystem::temp_directory_path() / "salon-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_dir = pattern;
}

RunnerProcess::~RunnerProcess() {
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::filesystem::remove_all(m_dir, ec);
}

std::string RunnerProcess::write(const std::string& name, const std::string& text) const {
    const std::string path = m_dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

RunnerProcess::Result RunnerProcess::run(const std::vector<std::string>& args,
                                         const std::string& input) const {
    const std::string in = write(".stdin", input);
    const std::string out = m_dir + "/.stdout";
    const std::string err = m_dir + "/.stderr";
    const std::string journal = m_dir + "/journal.jsonl";
    // Otherwise a run that writes no journal would report the previous one.
    std::filesystem::remove(journal);

    std::vector<std::string> argv = {SALON_EXECUTABLE};
    for (std::string a : args) {
        // Only the first {dir} in an argument is replaced.
        if (const auto at = a.find("{dir}"); at != std::string::npos) {
            a.replace(at, 5, m_dir);
        }
        argv.push_back(a);
    }
    // These pointers refer into argv, which must not change before execv. The list has to end in a
    // null pointer.
    std::vector<char*> cargv;
    for (std::string& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // A run must not depend on, or touch, the home of whoever runs the tests.
        ::setenv("HOME", m_dir.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_dir + "/xdg").c_str(), 1);
        if (::chdir(m_dir.c_str()) != 0 || !std::freopen(in.c_str(), "rb", stdin) ||
            !std::freopen(out.c_str(), "wb", stdout) || !std::freopen(err.c_str(), "wb", stderr)) {
            ::_exit(127);
        }
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    Result r;
    int status = 0;
    // A child ended by a signal has no exit status, so r.status keeps its initial value.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        r.status = WEXITSTATUS(status);
    }
    r.out = slurp(out);
    r.err = slurp(err);
    if (std::filesystem::exists(journal)) {
        r.journalWritten = true;
        std::istringstream lines(slurp(journal));
        for (std::string line; std::getline(lines, line);) {
            r.journal.push_back(nlohmann::json::parse(line));
        }
    }
    return r;
}

std::vector<nlohmann::json> events(const RunnerProcess::Result& r, const std::string& ev) {
    std::vector<nlohmann::json> found;
    for (const auto& e : r.journal) {
        if (e.value("ev", "") == ev) {
            found.push_back(e);
        }
    }
    return found;
}

} // namespace engine::headless::testing
