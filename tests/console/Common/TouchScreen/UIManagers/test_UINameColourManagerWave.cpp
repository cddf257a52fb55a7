// The name and colour manager's place in the login wave: held lazily, built on first use
// under its name with the UI singleton as parent, unregistered when the wave is unloaded.
#include "UIManagersTestSupport.h"
#include "cUINameColourManager.h"

#include <QPointer>

TEST_F(UIManagersTest, TheLoginWaveHoldsTheNameColourManagerUntilFirstUse)
{
    EXPECT_EQ(mHolder->GetNameColourManager(), nullptr);
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    EXPECT_FALSE(IsRegistered(cUINameColourManager::OBJECT_NAME));
    QPointer<cUINameColourManager> manager = mHolder->GetNameColourManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->objectName(), "UI Name Colour Manager");
    EXPECT_EQ(manager->parent(), mHolder);
    EXPECT_EQ(manager->GetNumberOfParameters(), 904);
    EXPECT_TRUE(IsRegistered(cUINameColourManager::OBJECT_NAME));
    EXPECT_EQ(mHolder->GetNameColourManager(), manager);

    mHolder->UnloadAll();
    EXPECT_FALSE(IsRegistered(cUINameColourManager::OBJECT_NAME));
    DeleteLaterNow();
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(mHolder->GetNameColourManager(), nullptr);
}
