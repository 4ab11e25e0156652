/*
 * Builds reference-counted strings from printf-style arguments in two passes, one to measure the
 * text and one to write it.
 */
#include "toolkit/QelString.h"

#include <cstdarg>
#include <cstdio>

QelString* QelString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    // Sized first, so a long name is never cut short.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    auto* string = new QelString(std::move(text));
    string->autorelease();
    return string;
}

const char* QelString::fetchstring(const QelString* string) {
    return string->m_text.c_str();
}
