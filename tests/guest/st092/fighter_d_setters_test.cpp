// Fighter D's action setters, recogniser update and held-button moves: ST05VS.BIN's kind B's, held
// 0x1E10 higher (the shared cases).
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/special_shared_cases.h"
#include "stage/st05vs_kind_b_command_cases.h"
#include "stage/st05vs_kind_b_setter_cases.h"

namespace {

constexpr uint32_t SHIFT = 0x1E10u;

TEST(St092FighterDSetters, SettersStoreTheirMove) {
    st05vs_kind_b_setter_cases::setters_store_their_move(&st092_module, SHIFT);
}

TEST(St092FighterDSetters, PointSettersMoveOnlyWhenPaid) {
    st05vs_kind_b_setter_cases::point_setters_move_only_when_paid(&st092_module, SHIFT);
}

TEST(St092FighterDSetters, RunEndsInTheSharedTail) {
    st05vs_kind_b_setter_cases::run_action(&st092_module, SHIFT);
}

TEST(St092FighterDSetters, Recognisers) {
    st05vs_kind_b_setter_cases::recognisers(&st092_module, SHIFT);
}

// The held-button moves: the special fighter's air-attack check, held through ST05VS.BIN's kind B.
TEST(St092FighterDSetters, HeldButtonMoves) {
    special_shared k{};
    k.m = &st092_module;
    k.air = 0x060A1174u;
    special_shared_cases::air_check(k);
}

// The command moves (group 0x04) and the slot-8 moves (group 0x10).
TEST(St092FighterDSetters, CommandMoves) {
    st05vs_kind_b_command_cases::command_moves(&st092_module, SHIFT);
}
TEST(St092FighterDSetters, Slot8Moves) {
    st05vs_kind_b_command_cases::slot8_moves(&st092_module, SHIFT);
}

// The standard commands and buttons (group 0x02): ST05VS.BIN's ground-attack check at the shift.
special_shared ground_kind() {
    special_shared k{};
    k.m = &st092_module;
    k.ground = 0x060A0FE2u;
    k.run_cmd = 0x060A0602u;
    k.slot4 = 0x060A0634u;
    k.side1 = 0x060A06D4u;
    k.side4 = 0x060A06A2u;
    k.box5 = 28;
    const uint16_t box[9] = {8, 0xFFF0u, 0, 32, 16, 8, 0, 0xFFE0u, 0};
    for (int i = 0; i < 9; ++i) k.box[i] = box[i];
    return k;
}
TEST(St092FighterDSetters, StandardCommandsAndButtons) {
    special_shared_cases::ground_check(ground_kind());
    special_shared_cases::ground_check_box(ground_kind());
}

}  // namespace
