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

}  // namespace
