#pragma once

// A spoken line that must not repeat while one tool is held: say() plays it the first
// time only, clear() (at release) lets the next hold say it again.
class HoldLine {
public:
    constexpr explicit HoldLine(const char* file) : m_file(file) {}

    void say();
    void clear() { m_said = false; }
    bool said() const { return m_said; }

private:
    const char* m_file;
    bool m_said = false;
};
