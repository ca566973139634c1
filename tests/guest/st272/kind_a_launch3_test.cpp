// The first own kind's launch with three placements: the object on the first tick of step 4 (its blocks,
// its kind, action, mode and colour word), the hand-over to the placement code by the selector with the
// registers it takes, the return when no run is free, and the end by the animation first.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the routine at 0609BCC2 for each row and follows it to where it leaves: a placement entry,
// the standing call or its own return. The placement entries are stubs, so the checks see the
// registers and the object as the placement code would receive them. Rows that reach a placement
// must still have the frame on the stack; the other rows must have it popped, with the caller's
// return address next.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;

TEST(St272KindALaunchThree, ObjectAndHandOverBySelector) {
    struct row {
        const char *name;
        uint8_t step, ended, facing;
        uint16_t timer;
        // The selector goes into the actor's AX field; room is the allocation's result, where 0
        // means no free run.
        uint32_t selector, room;
        uint32_t to;  // where it ends: the placement entries, the shared return, the standing, or 0
        // Checked only when P0 is reached: 0x00040000 for facing 1 and its negative, 0xFFFC0000,
        // for facing 0.
        uint32_t r2;
        bool t;
        // Among these rows only selector 1 stores X before the branch: 0x01000000 - 0x00C00000 =
        // 0x00400000 with facing 1. In the others the 0xEE fill must survive.
        uint32_t x;  // the object's X after (0xEEEEEEEE: not written)
    };
    const uint32_t P0 = st272::F_0609BD7C, P = st272::F_0609BDB4;
    const row rows[] = {
        {"selector 0, facing 1: 64.0 ahead by R2 = 4.0", 4, 0, 1, 0, 0, OBJ, P0, 0x00040000, false,
         0xEEEEEEEE},
        {"selector 0, facing 0: R2 = -4.0", 4, 0, 0, 0, 0, OBJ, P0, 0xFFFC0000, false, 0xEEEEEEEE},
        {"selector 1: 0x00C00000 ahead here", 4, 0, 1, 0, 1, OBJ, P, 0, false, 0x00400000},
        {"selector 2: T set for the placement", 4, 0, 1, 0, 2, OBJ, P, 0, true, 0xEEEEEEEE},
        {"selector 3: no placement", 4, 0, 1, 0, 3, OBJ, P, 0, false, 0xEEEEEEEE},
        {"no free run: nothing made", 4, 0, 1, 0, 0, 0, 0, 0, false, 0xEEEEEEEE},
        {"step 3: nothing", 3, 0, 1, 0, 0, OBJ, 0, 0, false, 0xEEEEEEEE},
        {"step 4 past its first tick", 4, 0, 1, 1, 0, OBJ, 0, 0, false, 0xEEEEEEEE},
        {"ended in step 4: standing only", 4, 1, 1, 0, 0, OBJ, game::F_0606AA00, 0, false, 0xEEEEEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.put8(A + act::FRAME, w.step);
        f.put8(A + act::ANIM_END, w.ended);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::AX, w.selector);
        f.put32(A + act::X, 0x01000000);
        f.put16(A + act::BASE_COLOUR, 0x0123);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // The arguments are checked during the call; R6 has to be the 3 that the stub above
        // returns.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), "0607B5EA");
            c.r[0] = w.room;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606AA00, P0})
            f.stub(a);
        // T is 0 or 1, so 9 shows that the stub at P never ran.
        uint32_t t_at_placement = 9;
        // T counts at the moment of the branch, so it is read inside the stub and not after the
        // run.
        f.stub(P, [&](sh2_ctx &c) { t_at_placement = c.t; });
        f.c.r[4] = A;
        const uint32_t sp = f.c.r[15];
        f.run_raw(0x0609BCC2);
        const call_rec *last = f.calls.empty() ? nullptr : &f.calls.back();
        if (w.to == 0) {
            // No call at all, or the allocation as the last one: either way no placement and no
            // standing followed.
            EXPECT_TRUE(!last || last->addr == k0::F_06009478) << "nothing handed on";
        } else {
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(gt_hex(last->addr), gt_hex(w.to));
            if (w.to == P0 || w.to == P) {
                EXPECT_EQ(gt_hex(last->r[13]), gt_hex(A));
                EXPECT_EQ(gt_hex(last->r[14]), gt_hex(OBJ));
                EXPECT_EQ(last->r[4], 0u);
                // Three longwords, 12 bytes, are still pushed, so popping them is left to the
                // placement code.
                EXPECT_EQ(gt_hex(last->r[15]), gt_hex(sp - 12)) << "a branch with the frame on";
            }
            if (w.to == P0) {
                EXPECT_EQ(gt_hex(last->r[2]), gt_hex(w.r2));
            }
            if (w.to == P) {
                // Selectors 1, 2 and 3 share the entry P, and R0 still tells it which one was
                // chosen.
                EXPECT_EQ(last->r[0], w.selector);
                EXPECT_EQ(t_at_placement, w.t ? 1u : 0u);
            }
        }
        // These fields are filled before the selector parts the ways, so they are the same for
        // both placement entries.
        if (w.to == P0 || w.to == P) {
            EXPECT_EQ(f.get8(OBJ + act::KIND), 3u);
            EXPECT_EQ(f.get8(OBJ + act::ACTION), 0xFDu);
            EXPECT_EQ(f.get8(OBJ + act::MOTION), 0u);
            EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x0123u);
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CDB8)[0].r[4]), gt_hex(OBJ + 196));
            // The return address in PR ties the call to one place in the guest code.
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CDB8)[0].pr), "0609BD4E");
        }
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(w.x));
        if (w.to != P0 && w.to != P) {
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR)) << "the frame popped, the return";
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        }
    }
}

}  // namespace
