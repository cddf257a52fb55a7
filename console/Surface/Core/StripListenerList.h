#pragma once
// The list of listeners connected to one controller's interface. A controller may be
// shown on several physical slots at once, so every change goes to all of them; a
// fan-out walks a copy, so a listener may connect or disconnect while it runs.
//
// Thread rules: message thread only.
#include <algorithm>
#include <vector>

template <typename tListener> class tStripListenerList
{
public:
    void Add(tListener* listener) { mListeners.push_back(listener); }
    // Removes every occurrence, keeping the order of the rest.
    void Remove(tListener* listener)
    {
        mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
    }
    std::vector<tListener*> Snapshot() const { return mListeners; }
    size_t Size() const { return mListeners.size(); }

private:
    std::vector<tListener*> mListeners;
};
