/*
 * Puts the step functions into one table, keyed by step number, that progress, resuming and
 * skipping consult.
 */
#include "modules/guide/steps.hpp"

#include "modules/guide/guideMod.hpp"

namespace guideMod {
namespace {

// Row n is step n, counted from 1, so order matters. A login resumes at the nearest `isSend` row
// at or before the step: from 5, past 4, to 3.
constexpr StepRow rows[finished] = {
    {step1},
    {.action = step2, .jump = 3, .isSend = true},
    {.action = step3, .isSend = true},
    {[] { step4(); }},
    {.action = step5, .jump = 4},
    {.action = step6, .isSend = true},
    {.action = step7, .isSend = true},
    {step8},
    {.action = step9, .isSend = true},
    {step10},
    {step11},
    {step12},
    {step13},
    {.action = step14, .isSend = true},
    {step15},
    {.action = step16, .isSend = true},
    {.action = step17, .isSend = true},
    {step18},
    {step19},
    {.action = step20, .isSend = true},
    {step21},
    {.action = step22, .isSend = true},
    {.isSend = true},
};

}

const IdTable<StepRow>& getGuideCfg() {
    static const IdTable<StepRow> guideCfg = [] {
        IdTable<StepRow> table;
        for (const StepRow& row : rows) table.set(table.length() + 1, row);
        return table;
    }();
    return guideCfg;
}

}
