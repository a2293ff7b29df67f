/*
 * Checks which name stands for the account, empty when neither is known, and which platform
 * numbers may upload it.
 */
#include "modules/system/identity.hpp"

#include <gtest/gtest.h>

#include "host/account/accountModel.hpp"
#include "launch/rt.hpp"
#include "support/sandbox.hpp"

using namespace globalFunction;

TEST(Identity, TheChannelsUserIdComesBeforeTheAccountName) {
    Sandbox box;
    EXPECT_EQ(getAccountName(), "");
    accountModel::account().name = "emperor";
    EXPECT_EQ(getAccountName(), "emperor");
    accountModel::account().thirdPlatformUid = "channel-1";
    EXPECT_EQ(getAccountName(), "channel-1");
}

TEST(Identity, OnlyTheOfficialAndTheLaterPlatformsMayUploadTheAccount) {
    Sandbox box;
    // The range that may not upload includes 11000; from 11001 on it is allowed again.
    for (const auto& [platform, mayUpload] : {std::pair{1, true}, {2, false}, {11000, false}, {11001, true}}) {
        rt->sdkPlatform = platform;
        EXPECT_EQ(isCanUploadAccount(), mayUpload) << platform;
    }
}
