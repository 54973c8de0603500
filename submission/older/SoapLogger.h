#pragma once

// Logging hooks of the older channels. They do nothing: no text handed to them (reply values,
// diagnostics) is ever written anywhere.

class classLogger {
public:
    explicit classLogger(const char* /*name*/) {}
};

inline void logString(const char* /*text*/) {}
inline void logFormatString(const char* /*format*/, const char* /*argument*/) {}
inline void logFormatString(const char* /*format*/, int /*argument*/) {}
