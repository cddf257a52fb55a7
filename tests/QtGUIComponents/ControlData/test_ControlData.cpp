#include "TraceCapture.h"
#include "cControlData.h"
#include "cExternalControllerManagerBase.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>

#include <string>

namespace
{
class cCountingManager : public cExternalControllerManagerBase
{
public:
    explicit cCountingManager(int* deleted)
        : mDeleted(deleted)
    {
    }
    ~cCountingManager() override { ++*mDeleted; }
    const char* GetExternalControlNetObjectName() override { return "Control Surface Left TFT Rotary"; }
    void InitialEnquiryComplete() override {}

private:
    int* mDeleted;
};

class ControlDataTest : public ::testing::Test
{
protected:
    cTraceCapture mTrace;
};

TEST_F(ControlDataTest, PrefixesCarryThePositionCode)
{
    EXPECT_STREQ(cControlData::ApplyPrefix(nTouchScreen::Right, "X"), "Ri X");
    EXPECT_STREQ(cControlData::ApplyPrefix(nTouchScreen::Left, "Gain"), "Le Gain");
    EXPECT_STREQ(cControlData::ApplyPrefix(nTouchScreen::Other, "Gain"), "Ed Gain");
    const std::string longName(70, 'a');
    EXPECT_EQ(std::string(cControlData::ApplyPrefix(nTouchScreen::Left, longName.c_str())).size(), 63u);
    EXPECT_EQ(mTrace.Count("Unknown touchscreen type"), 0);
}

TEST_F(ControlDataTest, InvalidPositionGivesABlankCode)
{
    EXPECT_STREQ(cControlData::ApplyPrefix(static_cast<nTouchScreen::ePosition>(3), "Gain"), " Gain");
    EXPECT_EQ(mTrace.Count("Unknown touchscreen type"), 1);
    EXPECT_STREQ(cControlData::GetTouchScreenTypeString(static_cast<nTouchScreen::ePosition>(-1)), "");
}

TEST_F(ControlDataTest, EditorRecord)
{
    cControlData editor =
        cControlData::Create(nullptr, cControlData::EDITOR_CONTROL, nTouchScreen::Other, nullptr, nullptr);
    EXPECT_EQ(editor.ApplyObjectNamePrefix("Main"), "TavrenorMain");
    EXPECT_EQ(editor.GetBank(), 2);
    EXPECT_EQ(editor.GetCursor(), 0);
    EXPECT_EQ(editor.GetMeteringParamOffset(), 0);
    EXPECT_EQ(mTrace.Count("No metering param offset"), 0);
    EXPECT_EQ(editor.GetChannelSelectorIndex(), 0);
    EXPECT_EQ(mTrace.Count("No channel selector index for invalid bank"), 1);
    EXPECT_STREQ(editor.GetChannelSelectorName(), "Control Surface Channel Selector 00");
    EXPECT_EQ(mTrace.Count("No channel selector index for invalid bank"), 2);
    EXPECT_EQ(editor.GetControlFlags(), cControlData::eControlFlags(cControlData::EDITOR_CONTROL));
    EXPECT_EQ(editor.GetExternalControllerManager(), nullptr);
    editor.DestroyControlData();
}

TEST_F(ControlDataTest, ScreenLookups)
{
    struct sCase
    {
        nTouchScreen::ePosition mPosition;
        const char* mObjectName;
        int mBank;
        int mSelector;
        const char* mSelectorName;
        int mMeteringOffset;
    };
    const sCase cases[] = {
        {nTouchScreen::Left, "LeftMain", 0, 1, "Control Surface Channel Selector 01", 0},
        {nTouchScreen::Right, "RightMain", 1, 2, "Control Surface Channel Selector 02", 1},
    };
    for (const sCase& c : cases)
    {
        cControlData data = cControlData::Create(nullptr, cControlData::EDITOR_CONTROL, c.mPosition, nullptr, nullptr);
        EXPECT_EQ(data.ApplyObjectNamePrefix("Main"), c.mObjectName);
        EXPECT_EQ(data.GetBank(), c.mBank);
        EXPECT_EQ(data.GetChannelSelectorIndex(), c.mSelector);
        EXPECT_STREQ(data.GetChannelSelectorName(), c.mSelectorName);
        EXPECT_EQ(data.GetMeteringParamOffset(), c.mMeteringOffset);
        data.DestroyControlData();
    }
    EXPECT_EQ(mTrace.Count("No "), 0);
}

TEST_F(ControlDataTest, OutOfRangePositionFallsBack)
{
    cControlData data = cControlData::Create(nullptr, cControlData::NO_FLAGS,
                                             static_cast<nTouchScreen::ePosition>(5), nullptr, nullptr);
    EXPECT_EQ(data.ApplyObjectNamePrefix("Main"), "Main");
    EXPECT_EQ(data.GetBank(), 2);
    EXPECT_EQ(data.GetMeteringParamOffset(), 0);
    EXPECT_EQ(mTrace.Count("No metering param offset for invalid touchscreen position"), 1);
    data.DestroyControlData();
}

TEST_F(ControlDataTest, CopiesShareOneRecordAndDestroyDeletesTheManagers)
{
    int deletedManagers = 0;
    QPointer<QObject> switchManager = new QObject;
    cControlData original = cControlData::Create(new cCountingManager(&deletedManagers), cControlData::EDITOR_CONTROL,
                                                 nTouchScreen::Right, switchManager.data(), nullptr);
    {
        cControlData copy(original);
        EXPECT_EQ(copy.GetPosition(), nTouchScreen::Right);
        EXPECT_EQ(copy.GetRecord(), original.GetRecord());
    }
    cControlData assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetPosition(), nTouchScreen::Right);
    EXPECT_EQ(original.GetSetupSwitchManager(), switchManager.data());
    original.DestroyControlData();
    EXPECT_EQ(deletedManagers, 1);
    EXPECT_TRUE(switchManager.isNull());
}
} // namespace
