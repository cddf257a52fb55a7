// The application object's own services that need no connection: the touch-screen scaling
// and the choice of the folder that stands in for the USB drive.
#include "ApplicationTestSupport.h"

#include "ApplicationSettings.h"
#include "SettingsKeys.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>
#include <QUrl>

#include <cmath>

TEST(ScreenScalingTest, FactorAndCellSizeFollowTheScreenHeightInStepsThatNeverRoundUp)
{
    struct sCase
    {
        int mHeight;
        float mFactor;
        int mCellSize;
    };
    const sCase cases[] = {
        {1080, 0.66f, 33}, {1440, 0.88f, 44}, {2160, 1.34f, 67}, {1200, 0.74f, 37}, {720, 0.44f, 22},
    };
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mHeight);
        const cApplication::sScreenScaling scaling = cApplication::ComputeScreenScaling(testCase.mHeight);
        EXPECT_FLOAT_EQ(scaling.mFactor, testCase.mFactor);
        EXPECT_EQ(scaling.mCellSize, testCase.mCellSize);
    }
    EXPECT_FLOAT_EQ(cApplication::GetScreenScalingFactor(1080), 0.67333984375f);
    EXPECT_FLOAT_EQ(cApplication::GetRequiredTouchScreenHeight(1080), 727.20703125f);
}

TEST(ScreenScalingTest, TouchScreenSizeFractionMapsOntoTheScalingRangeAndBack)
{
    // 2312 pixels: scalings from 0.5 to 2.
    struct sCase
    {
        float mScaling;
        float mFraction;
    };
    const sCase cases[] = {{0.5f, 0.0f}, {1.25f, 0.5f}, {2.0f, 1.0f}};
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mScaling);
        EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(testCase.mScaling, 2312),
                        testCase.mFraction);
        EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(testCase.mFraction, 2312),
                        testCase.mScaling);
    }
    EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(0.1f, 2312), 0.0f);
    EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(3.0f, 2312), 1.0f);
    EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(-1.0f, 2312), 0.5f);
    EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(2.0f, 2312), 2.0f);
    // A screen no taller than half the touch screen leaves no range: still numbers.
    for (int height : {578, 400})
    {
        SCOPED_TRACE(height);
        EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(0.7f, height), 0.0f);
        EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(0.5f, height), 0.5f);
    }
}

TEST_F(ApplicationTest, TheLauncherScalesTheTouchScreenForThePrimaryScreen)
{
    cApplicationLauncher launcher(nullptr, 0.68);
    const int height = cApplication::GetPrimaryScreenAvailableHeight();
    EXPECT_GT(height, 0);
    const cApplication::sScreenScaling expected = cApplication::ComputeScreenScaling(height);
    EXPECT_FLOAT_EQ(cApplication::GetCurrentScreenScaling().mFactor, expected.mFactor);
    EXPECT_EQ(cApplication::GetCurrentScreenScaling().mCellSize, expected.mCellSize);
}

namespace
{
class USBDriveChoiceTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        nApplicationSettings::CreateApplicationSettings()->remove(nSettingsKeys::USB_DRIVE);
    }
    void TearDown() override
    {
        nApplicationSettings::CreateApplicationSettings()->remove(nSettingsKeys::USB_DRIVE);
        ApplicationTest::TearDown();
    }
    static QUrl StoredDrive()
    {
        return nApplicationSettings::CreateApplicationSettings()->value(nSettingsKeys::USB_DRIVE).toUrl();
    }
};
} // namespace

TEST_F(USBDriveChoiceTest, AChosenFolderBecomesTheUSBDriveAndACancelChangesNothing)
{
    QTemporaryDir stick;
    ASSERT_TRUE(stick.isValid());
    cApplicationLauncher launcher(nullptr, 0.68);
    launcher.runOfflineSlot();
    cApplication* application = cApplication::Instance();
    ASSERT_NE(application, nullptr);
    ASSERT_NE(application->GetUSBHotPlugFileManager(), nullptr);

    cApplication::UseUSBDrive(stick.path());
    EXPECT_EQ(StoredDrive(), QUrl::fromLocalFile(stick.path()));
    EXPECT_EQ(QDir(application->GetUSBHotPlugFileManager()->GetUSBDirectory()), QDir(stick.path()));

    cApplication::UseUSBDrive(QString());
    EXPECT_EQ(StoredDrive(), QUrl::fromLocalFile(stick.path()));
    launcher.disconnectFromRemoteUnitSlot();
}
