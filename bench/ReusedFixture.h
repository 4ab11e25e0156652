#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

namespace bench {

// The last fixture a benchmark asked for, kept for that benchmark's next run. Google
// Benchmark calls a benchmark's function several times (to choose the number of
// iterations, then once per repetition); a fixture that starts the game anew each time
// decodes every picture of its scene again, and that setup, though not timed, then fills
// a profile of the program. Asking for another key lets the kept fixture go first, so
// there is one engine at a time. drop() before main returns: engines must not outlive it.
template <class Fixture, class Key = std::string>
class ReusedFixture {
public:
    // The kept fixture when it was made for `key`, else a new one from `make()`.
    template <class Make>
    Fixture& get(const Key& key, Make&& make) {
        if (!m_fixture || !(key == m_key)) {
            m_fixture.reset();
            m_fixture = std::forward<Make>(make)();
            m_key = key;
        }
        return *m_fixture;
    }
    void drop() { m_fixture.reset(); }

private:
    std::unique_ptr<Fixture> m_fixture;
    Key m_key{};
};

// The body of main for a program that keeps fixtures: runs the benchmarks the command line
// asks for, then `drop` (which lets the kept fixtures go). Returns main's status.
template <class Drop>
int runThenDrop(int argc, char** argv, Drop&& drop) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::forward<Drop>(drop)();
    return 0;
}

} // namespace bench
