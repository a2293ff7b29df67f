/*
 * Looks texts up by number in the language last set, and expects no text, rather than an error,
 * for an unknown number or before a language is set.
 */
#include "i18n/i18n.hpp"

#include <gtest/gtest.h>

#include "framework/managers/i18nMgr.hpp"
#include "i18n/userCustomNameCfg.hpp"
#include "support/sandbox.hpp"

TEST(Localisation, TextsComeFromTheCurrentLanguageAlone) {
    Sandbox sandbox;
    i18n::load();
    EXPECT_EQ(i18n::get(10000000), "小寒");
    EXPECT_EQ(i18n::get(10000023), "冬至");
    EXPECT_EQ(i18n::get(9999999), std::nullopt);
    EXPECT_EQ(userCustomNameCfg().beauty.at(44), "若芸");

    // Nothing falls back to the former language: the number found above now gives no text.
    i18n::init("zh-cht");
    EXPECT_EQ(i18n::get(10000000), std::nullopt);
}

TEST(Localisation, TheManagerHasNoTextsUntilALanguageIsSet) {
    Sandbox sandbox;
    EXPECT_EQ(i18nMgr::get(10000000), std::nullopt);
    i18nMgr::setLangFlag("zh-chs");
    EXPECT_EQ(i18nMgr::get(10000000), "小寒");
    EXPECT_EQ(i18nMgr::getAssetPath("assets/title.png").path, "assets/title.png");
}
