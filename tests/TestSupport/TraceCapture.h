#pragma once
// Installs itself as the trace event sink for its lifetime and keeps every event, so a
// test can assert what was (or was not) reported.
#include "DebugTrace.h"

#include <mutex>
#include <string>
#include <vector>

class cTraceCapture : public cTraceEventSink
{
public:
    struct sEvent
    {
        int mLevel; // 0 history, 1 notification, 2 error, 3 event
        std::string mText;
    };

    cTraceCapture();
    ~cTraceCapture() override;

    void ReportErrorEvent(const char* text) override { Add(2, text); }
    void ReportNotification(const char* text) override { Add(1, text); }
    void ReportHistory(const char* text) override { Add(0, text); }
    void ReportEvent(const char* text) override { Add(3, text); }

    std::vector<sEvent> Events() const;
    // Number of events whose text contains `fragment`.
    int Count(const std::string& fragment) const;
    void Clear();

private:
    void Add(int level, const char* text);

    mutable std::mutex mMutex;
    std::vector<sEvent> mEvents;
    cTraceEventSink* mPrevious;
};
