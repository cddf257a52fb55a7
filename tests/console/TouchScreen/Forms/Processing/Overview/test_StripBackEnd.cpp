// The strip backend base: handle counting, view counting and driver names; the empty strip.
#include "TraceCapture.h"
#include "cMultiChannelEmptyStripBackend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace
{
// A strip that counts its link passes.
class cCountingStrip : public cMultiChannelStripBackEnd
{
public:
    eStripType stripType() const override { return Input; }
    cChannel* channel() const override { return nullptr; }
    void CreateRemoveAllAssignments(bool remove, bool) override { (remove ? mRemovals : mCreations)++; }
    void DestroyDrivers() override {}

    int mCreations = 0;
    int mRemovals = 0;
};

// Stands in for a channel: only its strip key is read.
struct sTestChannel
{
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    sChannelStripKey mKey;
};
} // namespace

TEST(StripBackEnd, TwoHandlesLinkOnceAndTheLastReleaseAnnouncesUnused)
{
    cTraceCapture trace;
    cCountingStrip strip;
    QSignalSpy unused(&strip, &cMultiChannelStripBackEnd::unused);
    strip.Connect();
    strip.Connect();
    EXPECT_EQ(strip.mCreations, 1);
    EXPECT_EQ(strip.GetConnectionCount(), 2);
    strip.Disconnect();
    EXPECT_EQ(unused.count(), 0);
    strip.Disconnect();
    EXPECT_EQ(unused.count(), 1);
    // A release without a handle is refused, not announced again.
    strip.Disconnect();
    EXPECT_EQ(unused.count(), 1);
    EXPECT_EQ(strip.GetConnectionCount(), 0);
    EXPECT_EQ(trace.Count("released more often than connected"), 1);
    EXPECT_EQ(strip.mRemovals, 0);
}

TEST(StripBackEnd, ViewsCountThemselves)
{
    cCountingStrip strip;
    strip.Show();
    strip.Show();
    strip.Hide();
    EXPECT_EQ(strip.GetViewCount(), 1);
}

TEST(StripBackEnd, DriverNames)
{
    char name[cMultiChannelStripBackEnd::NAME_BUFFER_SIZE];
    const sTestChannel preamp{sChannelStripKey(INPUT_CHANNEL, 4)};
    cMultiChannelStripBackEnd::PrintNetObjectName(name, &preamp, "Preamp");
    EXPECT_STREQ(name, "MultiChannel 1,4 Preamp");
    // Never past a net object's name, however long the control's name.
    cMultiChannelStripBackEnd::PrintNetObjectName(name, &preamp, std::string(200, 'x').c_str());
    EXPECT_EQ(std::string(name).size(), static_cast<std::size_t>(MAX_OBJECT_NAME_LENGTH));
    cMultiChannelStripBackEnd::PrintNetObjectName(name, static_cast<const sTestChannel*>(nullptr), "Pan");
    EXPECT_STREQ(name, "MultiChannel 0,0 Pan");
}

TEST(StripBackEnd, TheEmptyStripDoesNothing)
{
    cMultiChannelEmptyStripBackend strip;
    EXPECT_EQ(strip.stripType(), cMultiChannelStripBackEnd::Empty);
    EXPECT_EQ(strip.property("stripType").toInt(), 0);
    EXPECT_EQ(strip.channel(), nullptr);
    QSignalSpy unused(&strip, &cMultiChannelStripBackEnd::unused);
    strip.Connect();
    strip.InputConfigurationChanged();
    strip.DestroyDrivers();
    strip.Disconnect();
    EXPECT_EQ(unused.count(), 1);
}
