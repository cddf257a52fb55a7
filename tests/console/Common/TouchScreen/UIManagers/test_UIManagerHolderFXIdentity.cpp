// The UI singleton owns the lifetime of the FX panels' stepped-control lists: they exist
// from its initialisation until it is deleted.
#include "UIManagersTestSupport.h"
#include "cFXGUIIdentity.h"

TEST_F(UIManagersTest, FXIdentityListsLiveAsLongAsTheSingleton)
{
    EXPECT_NE(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    EXPECT_NE(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    EXPECT_NE(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData(), nullptr);
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData(), nullptr);
    // The fixture's tear-down expects a singleton.
    cUIManagerHolder::CreateInstance();
    mHolder = cUIManagerHolder::Instance();
}
