#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine::headless::testing {

// Runs the built `salon` binary in a scratch folder of its own and collects what it left.
class RunnerProcess {
public:
    struct Result {
        int status = -1; // exit status; -1 when it did not exit normally
        std::string out;
        std::string err;
        std::vector<nlohmann::json> journal; // parsed journal.jsonl, when written
        bool journalWritten = false;
    };

    RunnerProcess();
    ~RunnerProcess();
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    // The scratch folder: the process's working folder and $HOME.
    const std::string& dir() const { return m_dir; }
    // Writes a file in the scratch folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

    // `args` follow the program name; "{dir}" in an argument becomes the scratch folder.
    // `input` is fed to standard input. The journal is read from {dir}/journal.jsonl.
    Result run(const std::vector<std::string>& args, const std::string& input = {}) const;

private:
    std::string m_dir;
};

// Events of one kind, in order.
std::vector<nlohmann::json> events(const RunnerProcess::Result& r, const std::string& ev);

} // namespace engine::headless::testing
