// The second fighter kind's lane change, recovery and gauge gathering, and its routines that create
// effect, strike, spray and debris children.
#include <gtest/gtest.h>

#include "typeb_rig.h"

#include "stage/type_b_modes_cases.h"

namespace {

// Checks the motion routines and the children they create. Eight tests pass KIND to the shared
// cases in stage/type_b_modes_cases.h, which hold the assertions. The last one enters two creating
// routines partway, with R13 and R14 set by hand, and reads the child's bytes to tell which stores
// come after the point entered.
const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBMotions, LaneChange) {
    stage_type_b_modes_cases::lane_change(KIND);
}
TEST(St043TypeBMotions, Recovery) {
    stage_type_b_modes_cases::recovery(KIND);
}
TEST(St043TypeBMotions, GaugeGathering) {
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St043TypeBMotions, EndBeforeObjects) {
    stage_type_b_modes_cases::end_before_objects(KIND);
}
TEST(St043TypeBMotions, OnlyOnTheSpawnTick) {
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
}
TEST(St043TypeBMotions, EffectChildren) {
    stage_type_b_modes_cases::effect_children(KIND);
}
TEST(St043TypeBMotions, OwnedGroundChildren) {
    stage_type_b_modes_cases::owned_ground_children(KIND);
}
TEST(St043TypeBMotions, DebrisAndFlash) {
    stage_type_b_modes_cases::debris_and_flash(KIND);
}

constexpr uint32_t AA00 = game::F_0606AA00, SOUND = k0::F_060082B4, COPY = game::F_0606F434;
constexpr uint32_t SR = game::SPAWN_REQUEST;

// The inner entries of 060A0568 and 060A0BAE, inside their frames (R13 the actor, R14 the child).
TEST(St043TypeBMotions, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        // The number of saved longwords in the frame, which differs between the two routines: 6
        // for the first row, 5 for the others.
        int words;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> written, kept;  // child bytes
    };
    const uint32_t TAIL[] = {COPY, SOUND, game::F_06077FFC};
    // A later entry skips more stores. From the depth on, kind and X stay untouched; from the
    // scale on, scale and bit are written but facing is not; from the second mark on, scale and
    // bit are left as well.
    const row rows[] = {
        {"075C: facing and scale", 0x060A075C, 6, {}, {act::FACING, act::SCALE}, {act::KIND, act::DEPTH}},
        {"0C18: the block services on",
         0x060A0C18,
         5,
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, TAIL[0], TAIL[1], TAIL[2]},
         {act::KIND, act::X, act::DEPTH},
         {}},
        {"0C7E: from the depth",
         0x060A0C7E,
         5,
         {TAIL[0], TAIL[1], TAIL[2]},
         {act::DEPTH, act::VX},
         {act::KIND, act::X}},
        {"0D06: from the scale",
         0x060A0D06,
         5,
         {TAIL[0], TAIL[1], TAIL[2]},
         {act::SCALE, act::BIT},
         {act::FACING}},
        {"0D16: from the second mark",
         0x060A0D16,
         5,
         {TAIL[0], TAIL[1], TAIL[2]},
         {act::SAVED_SIDE},
         {act::BIT, act::SCALE}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, 1, 1, 0);
        f.c.r[13] = TB_A;
        f.c.r[14] = TB_C1;
        tb_run_inner(f, w.addr, w.words, 1);
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        // SCALE is tested on its second byte, the other fields on their first. A stored byte that
        // happened to be 0x5A would look unwritten.
        for (uint32_t off : w.written)
            EXPECT_NE(f.get8(TB_C1 + off + (off == act::SCALE ? 1 : 0)), 0x5Au) << off;
        for (uint32_t off : w.kept) EXPECT_EQ(f.get8(TB_C1 + off), 0x5Au) << off;
        // After each of the four 5-word entries, even the one at the second mark, the longword at
        // 8 must hold the actor's address.
        if (w.addr != 0x060A075C) {
            EXPECT_EQ(gt_hex(f.get32(TB_C1 + 8)), gt_hex(TB_A));
        }
    }
}

}  // namespace
