// HTTP GET requests beside the GUI thread: each runs on a thread of its
// own, and its end arrives in the event queue as EVENT_HTTPANSWER whose
// data is the request's number. No wait for a server ever blocks the
// thread that takes the events. A program that ends while requests wait
// ends at once: they are given up, never waited for.
#pragma once

#include "platform/stream/Stream.h"

// Starts the request (limits and answer as HttpTransfer); its number, 1
// and up.
int StartHttpGet(const Text& url, HttpWant want);
// The answer of an ended request, taken once: a second call, or one for a
// number whose event has not come, gives an answer that is not ok.
HttpAnswer TakeHttpAnswer(int request);
