/*
 * Shows toasts and banners on a simulated phone and checks where they stand, when they leave and
 * what is reported about them.
 */
#include "lib/func/prompt.hpp"

#include <gtest/gtest.h>

#include "host/sdk/sdkFunc.hpp"
#include "launch/screen.hpp"
#include "support/kitPhone.hpp"

namespace {

TEST(Prompt, TakesTheUsualHeightForTheOldOnesAndReportsEveryToast) {
    KitPhone phone;
    // The log may already hold entries, so the new reports are counted from here.
    const std::size_t reportedBefore = sdkFunc::telemetryLog("client_prompt").size();
    // No height, 100 and 80 all end at 700, while 1080 is used as given.
    const std::pair<std::optional<double>, double> cases[] = {{std::nullopt, 700}, {100, 700}, {80, 700}, {1080, 1080}};
    for (const auto& [asked, shown] : cases) {
        const Group toast = asked ? func::prompt("元宝不足", {.ydeta = *asked}) : func::prompt("元宝不足");
        EXPECT_EQ(toast.y(), shown) << asked.value_or(0);
    }
    const auto reports = sdkFunc::telemetryLog("client_prompt");
    ASSERT_EQ(reports.size(), reportedBefore + std::size(cases));
    // The same text was shown by the toasts before, so the last report is marked as a repeat.
    EXPECT_TRUE(reports.back().isRepeat);
    EXPECT_EQ(reports.back().extProcedureData["tip"], "元宝不足");
}

TEST(Prompt, ABannerRisesAndSinksOnItsOwnTimeline) {
    KitPhone phone;
    func::showMessage("边关大捷");
    phone.wait(300);
    // The second banner starts 300 ms after the first and is the one that carries the star.
    func::showMessage("四海升平", true);
    EXPECT_EQ(phone.count("update_star"), 1);
    phone.wait(300);
    EXPECT_NEAR(phone.locate("边关大捷").center().y, screenH() - 150, 2);
    EXPECT_GT(phone.locate("四海升平").center().y, phone.locate("边关大捷").center().y);
    phone.wait(1000);
    EXPECT_NEAR(phone.locate("边关大捷").center().y, screenH() - 150, 2);
    // At 2150 ms the first banner is gone; the second is 1850 ms old and stays until its own time
    // runs out.
    phone.wait(550);
    EXPECT_FALSE(phone.sees("边关大捷"));
    EXPECT_TRUE(phone.sees("四海升平") && phone.sees("update_star"));
    phone.wait(300);
    EXPECT_FALSE(phone.sees("四海升平") || phone.sees("update_star"));
}

}
