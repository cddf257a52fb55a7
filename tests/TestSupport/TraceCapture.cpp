#include "TraceCapture.h"

cTraceCapture::cTraceCapture()
    : mPrevious(GetTraceEventSink())
{
    SetTraceEventSink(this);
}

cTraceCapture::~cTraceCapture()
{
    // Only undo our own installation: a sink installed after us stays in place.
    if (GetTraceEventSink() == this)
        SetTraceEventSink(mPrevious);
}

void cTraceCapture::Add(int level, const char* text)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mEvents.push_back(sEvent{level, text});
}

std::vector<cTraceCapture::sEvent> cTraceCapture::Events() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mEvents;
}

int cTraceCapture::Count(const std::string& fragment) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    int count = 0;
    for (const sEvent& event : mEvents)
        count += event.mText.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

void cTraceCapture::Clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mEvents.clear();
}
