#pragma once

// The last-result code every part of the platform reports through: an operation reports failure
// (and some answers: the reply of a message box, the printer's page length) through the code,
// read right after the call with GetLastResult. Every Create* operation and the other operations
// that report through the code first set it to 0; 0 means success. One code serves all parts
// of the platform (each interface derives from this one virtually).
class PlatformStatus {
public:
    virtual ~PlatformStatus() = default;

    virtual int GetLastResult() = 0;
    // Stores the code and returns it.
    virtual int SetStatus(int code) = 0;
};
