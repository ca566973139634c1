// The charge fighter: its action setters, another stage's kind A held 0x1EAC higher (the cases every
// holder runs), and its leap and dash, the same code as other stages' (the leaper's cases).
#include <gtest/gtest.h>

#include "guest/st112/module.h"
#include "stage/kind_a_setters_cases.h"
#include "stage/leaper_cases.h"

namespace {

const stage_kind_a_setters K{&st112_module, 0x1EACu, false, false};

TEST(St112ChargeFighterSetters, ReturnPoints) {
    stage_kind_a_setters_cases::return_points(K);
}
TEST(St112ChargeFighterSetters, TailRegisters) {
    stage_kind_a_setters_cases::tail_registers(K);
}

const stage_leaper L{&st112_module,
                     {0x0609E80A, 0x0609E83C, 0x0609E876, 0x0609E8BE, 0x0609E8F2, 0x0609E984, 0x0609E9CE,
                      0x0609EA02, 0x0609EA36, 0x0609EA64},
                     0x0609EAC8,
                     0x0609EB04,
                     0};

TEST(St112ChargeFighter, Setters) {
    stage_leaper_cases::stage_leaper_Setters(L);
}
TEST(St112ChargeFighter, ChargedSetterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(L);
}
TEST(St112ChargeFighter, LeapTicks) {
    stage_leaper_cases::stage_leaper_ArcTicks(L);
}

}  // namespace
