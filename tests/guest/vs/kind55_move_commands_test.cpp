// VS.BIN's fighter of types 55 and 57: the movement commands, which pick a shared starter from the held
// word, the action, the facing and the crouch flag, and jump into it.
#include <gtest/gtest.h>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

const uint32_t STARTERS[] = {vs::F_0606D354, vs::F_0606BEBC, vs::F_0606BF18, vs::F_0606BF74,
                             vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54,
                             vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8};

struct row {
    const char *name;
    uint16_t held;
    uint8_t action, facing, crouch;
    uint32_t want;  // 0: nothing started
    uint8_t facing_after;
};

void run_rows(const row *rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const row &r = rows[i];
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.crouch);
        f.c.r[4] = A;
        f.run(vs::F_060A808A);
        if (r.want == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.want);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

// Precedence: depth bits, guard (up before down), the jump, the turns, crouching, standing up, the walk
// and the stop.
TEST(VsKind55Move, PrecedenceOfTheMoves) {
    const row rows[] = {
        {"depth bit wins over guard", 0x0802, 16, 0, 0, vs::F_0606D354, 0},
        {"depth 0x8000", 0x8000, 25, 0, 0, vs::F_0606D354, 0},
        {"guard", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"guard up and down: up", 0x0032, 16, 0, 0, vs::F_0606BF18, 0},
        {"guard down", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"jump while crouching", 0x0030, 20, 0, 1, vs::F_0606BC46, 0},
        {"no jump in the jump", 0x0010, 25, 0, 0, 0, 0},
        {"walk stops, jump first", 0x0010, 22, 0, 0, vs::F_0606BC46, 0},
        {"any other action jumps", 0x0010, 200, 0, 0, vs::F_0606BC46, 0},
    };
    run_rows(rows, sizeof rows / sizeof rows[0]);
}

// The turns write the new facing first; the opposite direction is 0x40 for facing 0, 0x80 for facing 1,
// no direction for any other facing.
TEST(VsKind55Move, TurnsAndCrouchingTurns) {
    const row rows[] = {
        {"facing 0 turns on 0x40", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"facing 1 turns on 0x80", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"facing 2 never turns", 0x00C0, 16, 2, 0, 0, 2},
        {"no turn again in 17", 0x0040, 17, 0, 0, 0, 0},
        {"crouching turn", 0x0060, 20, 0, 1, vs::F_0606BBEC, 1},
        {"crouching turn facing 1", 0x00A0, 20, 1, 1, vs::F_0606BBEC, 0},
        {"crouching turn from 17", 0x0060, 17, 0, 1, vs::F_0606BBEC, 1},
        {"no crouching turn in 19: stays low", 0x0060, 19, 0, 1, 0, 0},
        {"crouch flag 1, down released: stand up", 0x0000, 19, 0, 1, vs::F_0606BB7C, 0},
    };
    run_rows(rows, sizeof rows / sizeof rows[0]);
}

// Crouching, standing up, the walk (the nibble must equal the facing's direction) and the stop.
TEST(VsKind55Move, CrouchStandWalkStop) {
    const row rows[] = {
        {"crouch", 0x0020, 16, 0, 0, vs::F_0606BB54, 0},
        {"0x80 with down crouches", 0x00A0, 16, 0, 0, vs::F_0606BB54, 0},
        {"crouching, down held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"crouching, down released: stand up", 0x0000, 20, 0, 1, vs::F_0606BB7C, 0},
        {"stand-up, down again: crouch", 0x0020, 21, 0, 0, vs::F_0606BB54, 0},
        {"stand-up, walk held: nothing", 0x0080, 21, 0, 0, 0, 0},
        {"walk from 16", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"walk from 1", 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, vs::F_0606BC14, 1},
        {"no walk from 22", 0x0080, 22, 0, 0, 0, 0},
        {"no walk from 18", 0x0080, 18, 0, 0, 0, 0},
        {"no walk with crouch flag 2", 0x0080, 16, 0, 2, 0, 0},
        {"stop", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"stop ignores other bits", 0x0100, 22, 0, 0, vs::F_0606BAF8, 0},
        {"walk held: no stop", 0x0080, 22, 0, 0, 0, 0},
        {"standing, nothing held", 0x0000, 16, 0, 0, 0, 0},
    };
    run_rows(rows, sizeof rows / sizeof rows[0]);
}

// The inner entries with R14 (the action) and the held word in registers and the caller's R14 pushed:
// 060A80EA and 060A80EC take the turn from T, 060A81C4 stands up or goes to the stop test, 060A81FA
// walks on T, 060A820E stops on T; 060A8208 pops R14 and then pops once more.
TEST(VsKind55Move, InnerEntries) {
    struct irow {
        const char *name;
        uint32_t entry;
        uint32_t r2, r5, r6, r14;
        bool t;
        uint32_t want;
    } rows[] = {
        {"80EA crouch flag 0 turns", vs::F_060A80EA, 0, 0x40, 0, 16, false, vs::F_0606BBA4},
        {"80EA crouch flag 1 no turn", vs::F_060A80EA, 1, 0x40, 0, 16, true, 0},
        {"80EC T set turns", vs::F_060A80EC, 1, 0x40, 0, 16, true, vs::F_0606BBA4},
        {"80EC T clear walks on", vs::F_060A80EC, 0, 0x80, 0, 16, false, vs::F_0606BC14},
        {"81C4 stand up", vs::F_060A81C4, 0, 0x00, 0, 20, false, vs::F_0606BB7C},
        {"81C4 down held: the stop test, down in the nibble", vs::F_060A81C4, 0, 0x20, 0, 22, false, 0},
        {"81FA T set walks", vs::F_060A81FA, 0, 0x40, 1, 16, true, vs::F_0606BC14},
        {"81FA T clear", vs::F_060A81FA, 0, 0x40, 1, 16, false, 0},
        {"820E T set stops", vs::F_060A820E, 0, 0x00, 0, 0, true, vs::F_0606BAF8},
        {"820E T clear", vs::F_060A820E, 0, 0x00, 0, 22, false, 0},
    };
    for (const irow &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        f.push_arg(0x06075000u);  // the caller's R14
        f.c.r[4] = A;
        f.c.r[2] = r.r2;
        f.c.r[5] = r.r5;
        f.c.r[6] = r.r6;
        f.c.r[14] = r.r14;
        f.c.t = r.t;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[14], 0x06075000u);
        if (r.want == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.want);
            EXPECT_EQ(f.calls[0].r[14], 0x06075000u);
        }
    }
    for (uint32_t popped : {22u, 16u}) {
        SCOPED_TRACE(popped);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.push_arg(0x06075000u);  // the caller's R14
        f.push_arg(popped);       // the word the delay slot pops
        f.c.r[4] = A;
        f.c.r[5] = 0;
        f.run_raw(vs::F_060A8208);
        EXPECT_EQ(f.c.r[14], 0x06075000u);
        EXPECT_EQ(f.calls.size(), popped == 22 ? 1u : 0u);
    }
}

}  // namespace
