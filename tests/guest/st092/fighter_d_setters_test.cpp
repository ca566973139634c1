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

// The motion dispatch: the kind's modes 26 to 30 and 34, GAME.BIN's shared step for the rest, the
// re-run of the move selection; then its entries inside (R14 the fighter, its frame pushed).
TEST(St092FighterDSetters, MotionDispatch) {
    special_shared k{};
    k.m = &st092_module;
    k.checks = 0x060A13A0u;
    k.motion = 0x060A1414u;
    special_shared_cases::motion_rerun(k);
    using special_shared_cases::A;
    const uint32_t M26 = 0x060A08E0u, M27 = 0x060A0916u, M28 = 0x060A097Cu, M29 = 0x060A09AAu,
                   M30 = 0x060A0BBCu, M34 = 0x060A0CA4u, SHARED = game::F_0606943C;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t mode;
        uint32_t r0;
        bool t;
        uint32_t fn;
    };
    // clang-format off
    const row rows[] = {
        {"head, mode 26", 0x060A1414, 26, 0, false, M26}, {"head, mode 29", 0x060A1414, 29, 0, false, M29},
        {"head, mode 30", 0x060A1414, 30, 0, false, M30}, {"head, mode 34", 0x060A1414, 34, 0, false, M34},
        {"head, mode 31", 0x060A1414, 31, 0, false, SHARED}, {"head, mode 2", 0x060A1414, 2, 0, false, SHARED},
        {"060A1424: R0 = 27", 0x060A1424, 26, 27, false, M27}, {"060A1424: R0 = 28", 0x060A1424, 26, 28, false, M28},
        {"060A1424: R0 = 30", 0x060A1424, 26, 30, false, M30}, {"060A1424: R0 = 34", 0x060A1424, 34, 34, false, M34},
        {"060A1424: R0 = 33", 0x060A1424, 33, 33, false, SHARED},
        {"060A1432: T set", 0x060A1432, 26, 0, true, M30}, {"060A1432: mode 34", 0x060A1432, 34, 0, false, M34},
        {"060A1432: mode 31", 0x060A1432, 31, 0, false, SHARED},
        {"060A1464: mode 34's call", 0x060A1464, 26, 0, false, M34},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_shared_cases::rig r(k);
        r.stubs({M26, M27, M28, M29, M30, M34, SHARED, k.checks});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, 1);
        if (w.entry == 0x060A1414u) {
            r.run(w.entry);
        } else {
            special_shared_cases::push_frame(r.f, st092::SAVES_0609DAF8);
            r.f.c.r[14] = A;
            r.f.c.r[0] = w.r0;
            r.f.c.r[4] = 0xDEADu;
            r.f.c.t = w.t;
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{w.fn, k.checks}));
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "each call with the fighter";
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

}  // namespace
