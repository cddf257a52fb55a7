// The address a seek found: an answer of "not found" never replaces or fakes one, and an
// ended link takes the address behind it away.
#include "VQNetMethods.h"
#include "cFoundObjectAddress.h"

#include <gtest/gtest.h>

TEST(FoundObjectAddress, OnlyARealAnswerIsKept)
{
    cFoundObjectAddress address;
    UWORD connectionId = 1;
    UWORD handle = 1;
    EXPECT_FALSE(address.Get(connectionId, handle));
    EXPECT_EQ(connectionId, INVALID_CONNECTION_ID);
    EXPECT_EQ(handle, INVALID_HANDLE);

    EXPECT_FALSE(address.Set(INVALID_CONNECTION_ID, INVALID_HANDLE));
    EXPECT_FALSE(address.Set(0, INVALID_HANDLE));
    EXPECT_FALSE(address.Set(INVALID_CONNECTION_ID, 7));
    EXPECT_FALSE(address.IsFound());

    EXPECT_TRUE(address.Set(3, 7));
    EXPECT_FALSE(address.Set(0, INVALID_HANDLE));
    ASSERT_TRUE(address.Get(connectionId, handle));
    EXPECT_EQ(connectionId, 3);
    EXPECT_EQ(handle, 7);
}

TEST(FoundObjectAddress, AnEndedLinkTakesItsAddressAway)
{
    cFoundObjectAddress address;
    address.Set(3, 7);
    EXPECT_FALSE(address.ForgetConnection(4));
    EXPECT_TRUE(address.IsFound());
    EXPECT_TRUE(address.ForgetConnection(3));
    EXPECT_FALSE(address.IsFound());
    EXPECT_FALSE(address.ForgetConnection(3));

    address.Set(LOCAL_CONNECTION_ID, 9);
    EXPECT_FALSE(address.ForgetConnection(LOCAL_CONNECTION_ID));
    EXPECT_TRUE(address.IsFound());
}
