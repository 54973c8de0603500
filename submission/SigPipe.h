#pragma once

// A peer that closes the connection while we write must not end the process. SIGPIPE is set to
// be ignored once, process-wide, from the thread that prepares a send (never from the worker
// thread of a send, so no thread changes a disposition while another one depends on it).
void IgnoreSigPipeOnce();
