#pragma once
// Stand-ins for the objects that follow the channel mapper's patch (the channels' inserts,
// the mix channels' external inputs, the FX units) and for the channel selector manager's
// link requests: they record every call.
#include "cChannelMapperClients.h"
#include "cChannelSelectorLinkRequests.h"

#include <set>
#include <string>
#include <vector>

class cRecordingMapperClients : public cChannelMapperClients
{
public:
    void AssignInputInsert(eInsert which, UBYTE channel, bool assigned, bool internal) override
    {
        mCalls.push_back(Text("input insert", which, channel, assigned, internal));
    }
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override
    {
        mCalls.push_back(Text("mix insert", 0, mix, assigned, internal));
    }
    bool HasMixChannel(UBYTE mix) const override { return mMixChannels.count(mix) != 0; }
    void MuteExternalInput(UBYTE mix, SWORD gain) override
    {
        mCalls.push_back("mute " + std::to_string(mix) + " " + std::to_string(gain));
    }
    void UnMuteExternalInput(UBYTE mix) override { mCalls.push_back("unmute " + std::to_string(mix)); }
    void TurnOnShortReturn(UBYTE unit, bool on) override { mCalls.push_back(Flag("short return", unit, on)); }
    void TurnOnShortSend(UBYTE unit, bool on) override { mCalls.push_back(Flag("short send", unit, on)); }
    void BypassWetDry(UBYTE unit, bool on) override { mCalls.push_back(Flag("bypass wet dry", unit, on)); }

    int Count(const std::string& call) const
    {
        int count = 0;
        for (const std::string& c : mCalls)
            count += c == call ? 1 : 0;
        return count;
    }
    static std::string Text(const char* what, int which, int number, bool assigned, bool internal)
    {
        return std::string(what) + " " + std::to_string(which) + " " + std::to_string(number) + " " +
               (assigned ? "on" : "off") + (internal ? " internal" : "");
    }
    static std::string Flag(const char* what, int unit, bool on)
    {
        return std::string(what) + " " + std::to_string(unit) + " " + (on ? "on" : "off");
    }

    std::set<UBYTE> mMixChannels;
    std::vector<std::string> mCalls;
};

class cRecordingSelectorLinks : public cChannelSelectorLinkRequests
{
public:
    void LinkInputMicPre(UBYTE channel, bool remove) override
    {
        mCalls.push_back("input " + std::to_string(channel) + (remove ? " remove" : " add"));
    }
    void LinkExternalInput(UBYTE mix, bool remove) override
    {
        mCalls.push_back("mix " + std::to_string(mix) + (remove ? " remove" : " add"));
    }
    std::vector<std::string> mCalls;
};
