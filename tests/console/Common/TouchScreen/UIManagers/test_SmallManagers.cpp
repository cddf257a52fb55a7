// The channel-type singleton's family tests, and the QML incubation controller's timer.
#include "cChannelTypes.h"
#include "cQMLIncubationController.h"

#include <gtest/gtest.h>

namespace
{
using eType = cChannelTypes::eChannelStripTypeCopy;

// Exposes the controller's count hook to the test.
class cTestIncubationController : public cQMLIncubationController
{
public:
    void CountChanged(int count) { incubatingObjectCountChanged(count); }
};
} // namespace

TEST(ChannelTypes, FamilyTests)
{
    cChannelTypes types;
    EXPECT_TRUE(types.isActiveChannelType(cChannelTypes::NUMBER_OF_CHANNEL_STRIP_TYPES));
    EXPECT_FALSE(types.isActiveChannelType(cChannelTypes::UNUSED_CHANNEL));
    EXPECT_FALSE(types.isMixOutputChannelType(cChannelTypes::FX_RETURN_CHANNEL));
    EXPECT_FALSE(types.isFXSendType(cChannelTypes::FX_RETURN_CHANNEL));
    EXPECT_TRUE(types.isFXType(cChannelTypes::FX_RETURN_CHANNEL));
    EXPECT_TRUE(types.isMixOutputChannelType(cChannelTypes::MAIN_CHANNEL));
    EXPECT_FALSE(types.isMixOutputChannelType(cChannelTypes::DCA_CHANNEL));
    EXPECT_TRUE(types.isDCAGroup(cChannelTypes::DCA_CHANNEL));
    EXPECT_TRUE(types.isGroupType(cChannelTypes::STEREO_GROUP_CHANNEL));
    EXPECT_TRUE(types.isAuxType(cChannelTypes::MONO_AUX_CHANNEL));
    EXPECT_TRUE(types.isMatrixType(cChannelTypes::STEREO_MATRIX_CHANNEL));
    EXPECT_TRUE(types.isInputChannelType(cChannelTypes::INPUT_CHANNEL));
    // Outside the enumeration nothing is inside a range, negative values included.
    EXPECT_FALSE(types.isMixOutputChannelType(static_cast<eType>(-3)));
    EXPECT_FALSE(types.isFXSendType(static_cast<eType>(40)));
}

TEST(ChannelTypes, InstanceReportsAMissingSingleton)
{
    cChannelTypes* saved = gChannelTypes;
    gChannelTypes = nullptr;
    EXPECT_EQ(cChannelTypes::Instance(), nullptr);
    EXPECT_EQ(cChannelTypes::SingletonProvider(nullptr, nullptr), nullptr);
    cChannelTypes types;
    gChannelTypes = &types;
    EXPECT_EQ(cChannelTypes::Instance(), &types);
    gChannelTypes = saved;
}

TEST(QMLIncubationController, OneTimerWhileObjectsIncubate)
{
    cTestIncubationController controller;
    EXPECT_EQ(controller.GetTimerId(), 0);
    controller.CountChanged(1);
    const int timer = controller.GetTimerId();
    EXPECT_NE(timer, 0);
    controller.CountChanged(3);
    EXPECT_EQ(controller.GetTimerId(), timer);
    controller.CountChanged(0);
    EXPECT_EQ(controller.GetTimerId(), 0);
}
