// The second fighter kind's routines with a linked companion and the ones that launch one child.
#include <gtest/gtest.h>

#include "typeb_rig.h"

#include "stage/type_b_launch_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBLaunch, CompanionLink) {
    stage_type_b_launch_cases::companion_link(KIND);
}
TEST(St043TypeBLaunch, CompanionEnds) {
    stage_type_b_launch_cases::companion_ends(KIND);
}
TEST(St043TypeBLaunch, LaunchersFrame) {
    stage_type_b_launch_cases::launchers_frame(KIND);
}
TEST(St043TypeBLaunch, LaunchedChildren) {
    stage_type_b_launch_cases::launched_children(KIND);
}

constexpr uint32_t COPY = game::F_0606F434, SOUND = k0::F_060082B4;
constexpr uint32_t OLD = 0x060C7400u;  // a companion linked before

struct link_row {
    const char *name;
    uint32_t addr;
    uint8_t facing, frame;
    uint16_t timer;
    std::vector<uint32_t> children;
    uint32_t linked_before;  // actor +12 before
    uint16_t phase;          // the linked companion's task state
    bool spawn;              // a spawn attempted
    uint32_t placed;         // the companion placed (0 = none)
    uint32_t link_after;
};

// The launchers' inner entries inside their frames (R13 the actor, R14 the child, registers as the
// routine leaves them).
TEST(St043TypeBLaunch, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r0, r3, r4, r5;
        uint32_t t;
        std::vector<uint32_t> calls;
        uint32_t field;  // a child field the entry writes
        uint32_t kept;   // one written before it, left
    };
    const uint32_t BLOCKS[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8};
    const row rows[] = {
        {"0FF0 from the X speed", 0x060A0FF0, 136, 8, 0, 0, 0, {COPY, SOUND}, act::VX, act::COLOUR},
        {"10DE from the type byte", 0x060A10DE, 186, 0, 0, 0, 0, {}, act::KIND, 0},
        {"10EE from the mode", 0x060A10EE, 263, 0x1840, 0, 6, 0, {}, act::MOTION, act::ACTION},
        {"1616 failed allocation", 0x060A1616, 0, 0, 0, 0, 1, {}, 0, act::COLOUR},
        {"1616 allocated",
         0x060A1616,
         0,
         0,
         0,
         0,
         0,
         {BLOCKS[0], BLOCKS[1], BLOCKS[2], BLOCKS[3], BLOCKS[4], COPY, SOUND},
         act::COLOUR,
         0},
        {"1646 from the colour", 0x060A1646, 160, 0, 0, 0, 0, {COPY, SOUND}, act::COLOUR, act::KIND},
        {"169C from the second mark",
         0x060A169C,
         261,
         0,
         0,
         TB_C1,
         0,
         {COPY, SOUND},
         act::SAVED_SIDE,
         act::COLOUR},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, 0, 2, 0);
        f.c.r[13] = TB_A;
        f.c.r[14] = TB_C1;
        f.c.r[0] = w.r0;
        f.c.r[3] = w.r3;
        f.c.r[4] = w.r4;
        f.c.r[5] = w.r5;
        f.c.t = w.t;
        tb_run_inner(f, w.addr, 4, 1);
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        if (w.field) {
            EXPECT_NE(f.get8(TB_C1 + w.field), 0x5Au);
        }
        if (w.kept) {
            EXPECT_EQ(f.get8(TB_C1 + w.kept), 0x5Au);
        }
        if (w.addr == 0x060A0FF0) {
            EXPECT_EQ(f.get32(TB_C1 + act::VX), 0u);
            EXPECT_EQ(f.get32(TB_C1 + act::MOTION_WORD), 8u);
        }
        if (w.addr == 0x060A10EE) {
            EXPECT_EQ(f.get8(TB_C1 + act::MOTION), 6u);
            EXPECT_EQ(f.get16(TB_C1 + act::COLOUR), 0x1840u);
        }
    }
}

}  // namespace
