// The keys under which the store's achieveJudgeValue keeps the progress of achievements.
#pragma once

namespace gEnum::Achieve {

// The text is what finds the stored progress, not the constant's name: a constant can be renamed
// freely, but a changed text no longer finds what was kept under the old one.
inline constexpr char CONTINUE_LOGIN[] = "continueLogin";
inline constexpr char TOTAL_LOGIN[] = "totalLogin";
inline constexpr char MONEY_VALUE[] = "moneyValue";
inline constexpr char FOOD_VALUE[] = "foodValue";
inline constexpr char SOLDIER_VALUE[] = "soldierValue";
inline constexpr char RECHARGE_VALUE[] = "rechargeValue";
// These are character arrays, so == between two of them compares addresses; compare through
// std::string_view or std::string.
inline constexpr char TURN_LUCK_TIMES[] = "turnLuckTimes";
inline constexpr char PAPER_TIMES[] = "paperTimes";
inline constexpr char LOOK_FOR_TREASURE_TIMES[] = "lookForTreasureTimes";
inline constexpr char GET_TREASURE_VALUE[] = "getTreasureValue";
inline constexpr char ENERGY_DAN_TIMES[] = "energyDanTimes";
inline constexpr char FUN_TIMES[] = "funTimes";
inline constexpr char BEAUTY_VALUE[] = "beautyValue";
inline constexpr char MINISTER_VALUE[] = "ministerValue";
// A key of its own beside "ministerValue": progress under one is not found under the other.
inline constexpr char MINISTER_LV_MAX[] = "ministerLvMax";
inline constexpr char NATIONAL_STRENGTH_VALUE[] = "nationalStrengthValue";
inline constexpr char PRINCE_NUMBER[] = "princeNumber";
inline constexpr char PRINCE_TOTAL_ATTRIBUTE[] = "princeTotalAttribute";
inline constexpr char FIGHT_TIMES[] = "fightTimes";
inline constexpr char YIELD_COUNTRY[] = "yieldCountry";

}  // namespace gEnum::Achieve
