// The fighter's motion mode 28: the effect burst at frame 0, the two children at frame 3, the end; and the
// entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routine for motion mode 28 on a made-up actor record and compares what it wrote
// and called with values worked out by hand. burst_rig fills the actor, puts stubs in place of the
// routines it calls and records each effect as it is requested. ByFrame enters at the top and
// varies frame, tick, scale, facing and free runs. EntriesInside starts part-way in, with the
// registers and stack set as the code before would leave them. Positions are 16.16 fixed point, so
// M is 1.0.
constexpr uint32_t A = 0x060C1000u, CA = 0x060C2000u, CB = 0x060C2400u, REQ = game::SPAWN_REQUEST;
constexpr int32_t M = 0x10000;

struct burst_rig {
    guest_fixture f{&st242_module};
    // What the allocator stub hands out, in order. Once `given` reaches the end it answers 0, so a
    // shorter list plays the part of memory running out.
    std::vector<uint32_t> runs{CA, CB};
    size_t given = 0;
    std::vector<uint32_t> fx_x, fx_h, fx_size, fx_action, fx_bias;
    burst_rig() {
        for (uint32_t s : {game::F_0606AA00, k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // Bytes to runs of 128, rounded up: 128 bytes give 1, 129 give 2 and 320 give 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = given < runs.size() ? runs[given++] : 0; });
        for (uint32_t s : {game::F_06077FFC, game::F_060780CA})
            f.stub(s, [this](sh2_ctx &c) {
                // Copied during the call and not after the run: a record filled again for the
                // second effect would show only the later values.
                fx_x.push_back(f.get32(c.r[4] + 4));
                fx_h.push_back(f.get32(c.r[4] + 8));
                fx_size.push_back(f.get16(c.r[4] + 42));
                fx_action.push_back(f.get8(c.r[4] + 52));
                fx_bias.push_back(f.get16(c.r[4] + 46));
            });
        f.fill(A, A + 440, 0);
        for (uint32_t o : {CA, CB}) f.fill(o, o + 320, 0);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // Not zero, so that steps around it show: the effects are expected at 8 and 9, child A at
        // 10.
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

TEST(St242FighterBurst, ByFrame) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer, scale;
        size_t runs;  // free runs
        size_t effects, children, stats;
        // One and a half times the scale, cut towards zero: 0x100 gives 0x180, 3 gives 4 and -3
        // gives -4 (0xFFFC), where an arithmetic shift right would end at -5.
        uint16_t size;
    };
    const row rows[] = {
        {"frame 0, tick 0: the burst", 0, 0, 0, 0, 0x100, 2, 2, 0, 0, 0x180},
        {"frame 0, scale 3: size 4", 0, 0, 1, 0, 3, 2, 2, 0, 0, 4},
        {"frame 0, scale -3: size -4", 0, 0, 0, 0, 0xFFFD, 2, 2, 0, 0, 0xFFFC},
        {"frame 0, tick 1: nothing", 0, 0, 0, 1, 0x100, 2, 0, 0, 0, 0},
        {"the end at frame 0: standing only", 0, 1, 0, 0, 0x100, 2, 0, 0, 0, 0},
        {"frame 3, tick 0: both children", 3, 0, 0, 0, 0x100, 2, 0, 2, 2, 0},
        {"frame 3, room for one: child A", 3, 0, 1, 0, 0x100, 1, 0, 1, 1, 0},
        {"frame 3, no room: none", 3, 0, 0, 0, 0x100, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        // Cuts from the tail, so one run leaves CA for child A and nothing for child B.
        h.runs.resize(w.runs);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put16(A + act::SCALE, w.scale);
        h.f.run(st242::F_060A196E);
        EXPECT_EQ(h.count(game::F_0606AA00), w.end ? 1u : 0u);
        EXPECT_EQ(h.fx_x.size(), w.effects);
        // Once for the pair of effects, not once for each.
        EXPECT_EQ(h.count(k0::F_060082B4), w.effects ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606CDB8), w.children);
        EXPECT_EQ(h.count(game::F_0606F434), w.stats);
        if (w.effects) {
            // d is -1 for facing 0 and +1 for facing 1. At scale 0x100 and facing 0 the X is 100.0
            // - 26.0 = 74.0 and the height 200.0 - 88.0 = 112.0. The cast reads 0xFFFD as -3,
            // which reverses both offsets.
            const int32_t d = 2 * w.facing - 1, s = (int16_t)w.scale;
            EXPECT_EQ(h.fx_x[0], (uint32_t)(100 * M + d * s * 0x1A00));
            EXPECT_EQ(h.fx_h[0], (uint32_t)(200 * M - s * 0x5800));
            EXPECT_EQ(h.fx_size, (std::vector<uint32_t>{w.size, w.size}));
            EXPECT_EQ(h.fx_action, (std::vector<uint32_t>{17, 5}));
            EXPECT_EQ(h.fx_bias, (std::vector<uint32_t>{8, 9}));
            EXPECT_EQ(h.f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(h.f.calls.back().r[4], 38u);
        }
        if (w.children) {
            // Child A is placed on the other side from the effects: facing 0 gives 100.0 + 40.0 =
            // 140.0, with the height 200.0 - 70.0 = 130.0. The scale is written as 0x100 because
            // the rows with children all use it.
            const int32_t d = 2 * w.facing - 1;
            EXPECT_EQ(gt_hex(h.f.get32(CA + obj::X)), gt_hex((uint32_t)(100 * M - d * 0x100 * 0x2800)));
            EXPECT_EQ(h.f.get32(CA + obj::HEIGHT), (uint32_t)(200 * M - 0x100 * 0x4600));
            EXPECT_EQ(h.f.get16(CA + obj::COLOUR), 0x1850u);
            EXPECT_EQ(h.f.get16(CA + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(h.f.get16(CA + 176), 0x100u);
            EXPECT_EQ(h.f.get16(CA + 180), 16u);
            EXPECT_EQ(h.f.get8(CA + act::SAVED_SIDE), 4u);
            EXPECT_EQ(h.f.get32(CA + 8), A);
        }
        if (w.children == 2) {
            // The one row with two children faces 0, so the sign is written out: X 132.0, height
            // 140.0.
            EXPECT_EQ(gt_hex(h.f.get32(CB + obj::X)), gt_hex((uint32_t)(100 * M + 0x100 * 0x2000)));
            EXPECT_EQ(h.f.get32(CB + obj::HEIGHT), (uint32_t)(200 * M - 0x100 * 0x3C00));
            EXPECT_EQ(h.f.get32(CB + 8), A);
            EXPECT_EQ(h.f.calls.back().addr, game::F_0606F434);
            EXPECT_EQ(h.f.calls.back().r[5], CB);
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr) << "child B's stats by a tail jump";
        }
    }
}

// The entries inside with the frame pushed (R14, R13, R12, PR, MACL): how much of the routine each runs.
TEST(St242FighterBurst, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        // Register values the skipped instructions would have left, such as a field's offset in
        // R0. R13 is the record being filled, or 0 where the row needs none.
        uint32_t r0, r1, r2, r3, r5, r13;
        bool t;
        // `children` counts calls to the allocator here, not children filled: an entry within
        // child A's part gives 1, for child B's run, and one within child B's part gives 0.
        size_t effects, children;
    };
    const row rows[] = {
        {"060A1974: R14 pushed, on", 0x060A1974, 1, act::ANIM_END, 0, 0, 0, 0, 0, false, 2, 0},
        {"060A19E6: the first effect's X", 0x060A19E6, 5, act::SCALE, 100 * M, 0, 0x1A0000, 0, REQ, false, 2,
         2},
        {"060A19EE: its height", 0x060A19EE, 5, act::SCALE, 0x100, 0, 0x5800, 0, REQ, false, 2, 2},
        {"060A1A1E: its size", 0x060A1A1E, 5, 42, 0, 0x180, 0, 0, REQ, false, 2, 2},
        {"060A1A30: its facing", 0x060A1A30, 5, act::FACING, 0, 0, 0, 0, REQ, false, 2, 2},
        {"060A1A62: the timer test", 0x060A1A62, 5, act::FRAME_TIMER, 0, 0, 0, 0, 0, false, 0, 2},
        {"060A1A74: frame 3", 0x060A1A74, 5, 0, 0, 0, 0, 0, 0, true, 0, 2},
        {"060A1A74: another frame", 0x060A1A74, 5, 0, 0, 0, 0, 0, 0, false, 0, 0},
        {"060A1AA4: child A's third block", 0x060A1AA4, 5, 0, 0, 0, 0, 0, CA, false, 0, 1},
        {"060A1AD4: child A's place", 0x060A1AD4, 5, obj::X, 100 * M, 0xFFFFFF00u, 0xFFFFFF00u, 0, CA, false,
         0, 1},
        {"060A1B04: child A's +174", 0x060A1B04, 5, obj::DEPTH_BIAS, 0, 0, 9, 0, CA, false, 0, 1},
        {"060A1B6E: child A's side", 0x060A1B6E, 5, act::BIT, 0, 0, game::F_0606F434, CA, CA, false, 0, 1},
        {"060A1B98: child B's second block", 0x060A1B98, 5, 0, 0, 0, 0, 0, CB, false, 0, 0},
        {"060A1BC4: child B's place", 0x060A1BC4, 5, act::SCALE_X, 0, 0, 0, 0, CB, false, 0, 0},
        {"060A1C08: child B's last fields", 0x060A1C08, 5, obj::DEPTH_BIAS, 0, 0, 0, CB, CB, false, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        if (w.entry >= 0x060A1AA4) h.runs = {CB};  // child A is given in R13
        // Entries in the burst keep frame 3, so they run on into the later frame test and make
        // both children too. 060A1974 comes before the burst's own test and needs frame 0.
        h.f.put8(A + act::FRAME, w.entry == 0x060A1974 ? 0 : 3);
        const int pr_at = 3;
        // Index 0 is R14 and index 3 is PR, following the push order. With a single push PR is
        // still in its register.
        for (int i = 0; i < w.pushed; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == pr_at ? 0x06001230u : 0u);
        h.f.c.r[0] = w.r0, h.f.c.r[1] = w.r1, h.f.c.r[2] = w.r2, h.f.c.r[3] = w.r3,
        h.f.c.r[4] = w.r13 ? w.r13 : A;
        // T is the result of a compare already made. At 060A1A74 it alone decides, since the frame
        // byte is 3 in both rows.
        h.f.c.r[5] = w.r5, h.f.c.r[12] = 0x1850, h.f.c.r[13] = w.r13, h.f.c.r[14] = A, h.f.c.t = w.t;
        if (w.entry == 0x060A1C08) h.f.c.r[4] = A;
        h.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        // The stack is level again, so the entry popped exactly what was pushed.
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.fx_x.size(), w.effects);
        EXPECT_EQ(h.count(k0::F_06009478), w.children);
        // Even the latest entry writes the parent's address at +8, so that link is among child B's
        // last fields.
        if (w.entry == 0x060A1BC4 || w.entry == 0x060A1C08) {
            EXPECT_EQ(h.f.get32(CB + 8), A);
        }
        // R2 and R3 hold -0x100, the scale with the sign for facing 0, so X moves up by 40.0 to
        // 140.0.
        if (w.entry == 0x060A1AD4) {
            EXPECT_EQ(gt_hex(h.f.get32(CA + obj::X)), gt_hex((uint32_t)(100 * M + 0x100 * 0x2800)));
        }
    }
}

}  // namespace
