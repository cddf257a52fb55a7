#pragma once
// A name listener that records every announcement and whether all came on the GUI thread.
#include "cNameChangeListener.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>
#include <vector>

struct cRecordingNameListener : cNameChangeListener
{
    void UpdateName(sChannelStripKey key, QString name) override
    {
        mCalls.push_back({key, name});
        mOnGuiThread = mOnGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    std::vector<std::pair<sChannelStripKey, QString>> mCalls;
    bool mOnGuiThread = true;
};
