#pragma once

#include "engine/core/Ref.h"

#include <string>

// A formatted text, used to build numbered file names such as "CROWN_%d.png".
class QelString : public engine::Ref {
public:
    // printf-style; the result is released at the end of the frame unless retained.
    static QelString* stringWithFormat(const char* format, ...)
        __attribute__((format(printf, 1, 2)));
    // The text; valid while the string lives.
    static const char* fetchstring(const QelString* string);

    const std::string& text() const { return m_text; }

private:
    explicit QelString(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};
