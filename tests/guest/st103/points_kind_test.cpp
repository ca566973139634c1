// The points-driven kind: the per-frame reset, the defeat setter, the damage effects (the line request,
// the chances by the points' ratio, the spark piece) with the motion step, and the defeat sequence run
// in its place (the end, the crackles every fourth tick, the debris once).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the routines of a kind whose behaviour hangs on POINTS against POINTS_MAX, using scripted
// random draws so that each chance has a known outcome. The reset sends an actor with negative
// points and a reaction to the setter, the setter puts it in motion mode 17, and that mode makes
// the damage routine end in the defeat sequence and not in the common motion step. Results are
// read from two request records, LINES and Q, which the guest code fills before it calls the
// stubbed spawners. Both are pre-filled with 0xEE, so a field that was not written can be told
// from one set to 0.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t BLOCK = 0x060C3000u;
constexpr uint32_t LINES = game::EFFECT_REQUEST, Q = game::SPAWN_REQUEST;

struct points_rig {
    guest_fixture f{&st103_module};
    points_rig() {
        // Dividend in R1, divisor in R0, signed, with 0 for a zero divisor. The row with full
        // points 0 depends on that last rule.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Negating as unsigned keeps 0x80000000 defined in C++; it comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606F9C2, game::F_060780CA, game::F_060787A4, k0::F_060082B4, game::F_0606943C,
              game::F_0606C5F0, game::F_0606C612, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.fill(A, A + 440, 0);
        f.fill(LINES, LINES + 28, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        // Positions are 16.16 fixed point, so X is 0x50 whole units. A scale of 0x100 is 1.0, and
        // scale x 256 is 0x10000, one unit; the expected positions below are built from that.
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00300000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put8(A + act::FACING, 1);
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
    // The result points into f.calls and is null when addr was not called, so check the count
    // before using it, and use it before running more guest code.
    const call_rec *last(uint32_t addr) const {
        const call_rec *r = nullptr;
        for (const call_rec &c : f.calls)
            if (c.addr == addr) r = &c;
        return r;
    }
};

// The sign of POINTS decides: 0 and above restores X and HEIGHT from offsets 216 and 224, whatever
// the reaction. Below 0 the position stays, and a nonzero reaction starts the defeat. The stun
// values and the saved side are refreshed in each of the four rows.
TEST(St103PointsKind, ResetAndSetter) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t reaction;
        bool restored, defeat;
    };
    const row rows[] = {
        {"points left: the start position", 5, 3, true, false},
        {"none left, no reaction: nothing", -1, 0, false, false},
        {"none left, a reaction: the defeat", -1, 0x80, false, true},
        {"at 0: still restored", 0, 1, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        points_rig r;
        // With the setter stubbed, the rows check only the choice; its own effects are checked on
        // a separate rig below.
        r.f.stub(st103::F_060A8E5A);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::SIDE, 7);
        r.f.put32(A + 216, 0x00700000);
        r.f.put32(A + 224, 0x00800000);
        r.f.c.r[4] = A;
        r.f.run(0x060A935Cu);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(r.f.get8(A + act::SAVED_SIDE), 7u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.restored ? "00700000" : "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.restored ? "00800000" : "00300000");
        EXPECT_EQ(r.count(st103::F_060A8E5A), w.defeat ? 1u : 0u);
        if (w.defeat) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
    // The setter: action 114 in motion mode 17, the carried speed cleared.
    points_rig s;
    s.f.put32(A + act::CARRY, 5);
    s.f.put8(A + act::CROUCH, 3);
    s.f.c.r[4] = A;
    s.f.run(st103::F_060A8E5A);
    ASSERT_EQ(s.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(s.f.calls[0].pr), "060A8E64");
    EXPECT_EQ(gt_hex(s.f.calls[1].pr), "060A8E6A");
    EXPECT_EQ(s.f.get8(A + act::ACTION), 114u);
    // Mode 17 is the link to the defeat sequence: the damage routine tests for it when it reaches
    // its motion step.
    EXPECT_EQ(s.f.get8(A + act::MOTION), 17u);
    EXPECT_EQ(s.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(s.f.get32(A + act::CARRY), 0u);
}

// The damage effects' motion step: the common one, or the defeat in motion mode 17.
TEST(St103PointsKind, FullPointsOnlyTheMotionStep) {
    // The second pair shows that points above the maximum count as full too, so the test is not
    // for equality.
    for (const auto &[points, full] : {std::pair{10, 10}, std::pair{11, 10}}) {
        SCOPED_TRACE(points);
        points_rig r;
        r.f.put16(A + act::POINTS, (uint16_t)points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)full);
        r.f.c.r[4] = A;
        r.f.run(0x060A9138u);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606943C));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(LINES), 0xEEu) << "no line request";
    }
}

// The ratio is points x 256 / full, so 5 of 10 gives 128, and a result below 1 is raised to 1. A
// line appears when draw % ratio is 0, and a hit takes one more draw for its colour. In the second
// row 128 hits, 5 is a colour, 256 hits, 2 gives 81 + 2 = 83, and 1 misses the piece.
TEST(St103PointsKind, DamageEffects) {
    struct row {
        const char *name;
        // Signed, because points can fall below 0 before the defeat begins.
        int16_t points, full;
        std::vector<uint32_t> draws;
        size_t lines, pieces;
        uint16_t colour;  // the last line's
    };
    // clang-format off
    const row rows[] = {
        // ratio 128: draws r % 128, colour 81 + r % 6; bound 128.
        {"half points: no draw hits", 5, 10, {1, 1, 1}, 0, 0, 0xEEEE},
        {"both lines", 5, 10, {128, 5, 256, 2, 1}, 2, 0, 83},
        {"the second line only", 5, 10, {3, 256, 4, 1}, 1, 0, 85},
        {"points gone: ratio 1, both lines, the piece 1 in 8", -3, 10, {7, 0, 9, 1, 8, 0, 0, 0}, 2, 1, 82},
        {"full points 0: the divider's 0, ratio 1, bound 8", -1, 0, {0, 0, 0, 0, 3}, 2, 0, 81},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        points_rig r;
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.full);
        const std::vector<uint32_t> &d = w.draws;
        size_t k = 0;
        // Past the end of the script the draw is 0xFFFFFFFF, which misses the bounds 128 and 8
        // with remainders 127 and 7.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = k < d.size() ? d[k++] : 0xFFFFFFFFu; });
        r.f.c.r[4] = A;
        r.f.run(0x060A9138u);
        EXPECT_EQ(k, d.size()) << "every draw made";
        EXPECT_EQ(r.count(game::F_0606F9C2), w.lines);
        EXPECT_EQ(r.count(game::F_060780CA), w.pieces);
        // These fields are expected even in the row without a line, so the request's points are
        // filled in before the chances are drawn. Only the colour waits for a hit, hence 0xEEEE in
        // that row.
        EXPECT_EQ(gt_hex(r.f.get32(LINES + 0)), "00500000");
        // 0x30 - 0x60 is -0x30, which is 0xFFD0 in the upper half.
        EXPECT_EQ(gt_hex(r.f.get32(LINES + 4)), "FFD00000") << "0x30 - 0x60 whole units above";
        EXPECT_EQ(gt_hex(r.f.get32(LINES + 16)), "00100000");
        EXPECT_EQ(r.f.get16(LINES + 26), 4u);
        EXPECT_EQ(r.f.get16(LINES + 24), w.colour);
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606943C)) << "then the motion step";
    }
}

TEST(St103PointsKind, SparkPiece) {
    points_rig r;
    r.f.put16(A + act::POINTS, 0);
    r.f.put16(A + act::POINTS_MAX, 10);
    r.f.put8(A + act::FACING, 0);  // dir -1
    // Two line draws missed (ratio 1 hits: r % 1 = 0 always), so script the colours; then the piece:
    // the bound 8 hit, side |20 & 31| - 16 = 4, n = 48 + 10, action 9 on an odd draw.
    std::vector<uint32_t> d = {0, 0, 0, 0, 8, 20, 10, 1};
    size_t k = 0;
    // at() throws on a ninth draw, so the script of eight must cover the whole run.
    r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = d.at(k++); });
    r.f.c.r[4] = A;
    r.f.run(0x060A9138u);
    ASSERT_EQ(r.count(game::F_060780CA), 1u);
    EXPECT_EQ(r.last(k0::F_060082B4)->r[4], 30u);
    // With dir -1 and side 4 the piece moves 4 units toward +X: 0x50 becomes 0x54.
    EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(0x00500000u + 4 * 0x100 * 256)) << "X - dir x 4 x scale x 256";
    // 0x30 - 58 is -10 units, so the expected word is 0xFFF60000.
    EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(0x00300000u - 58 * 0x100 * 256));
    EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00100000");
    EXPECT_EQ(r.f.get16(Q + 42), 0x100u);
    EXPECT_EQ(r.f.get8(Q + 52), 9u);
    EXPECT_EQ(r.f.get8(Q + 54), 0u);
    EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
    EXPECT_EQ(r.f.get8(Q + 55), 0u);
    // The actor's depth bias of 0x20 plus 1.
    EXPECT_EQ(r.f.get16(Q + 46), 0x21u);
    EXPECT_EQ(gt_hex(r.f.get32(Q + 16)), "EEEEEEEE") << "the speeds as the last user left them";
    EXPECT_EQ(gt_hex(r.last(game::F_060780CA)->pr), "060A9320");
}

// ANIM_END is looked at first and moves STATE from 1 to 2 with no effects. Otherwise frame 0 makes
// three sparks and one sound when the timer is a multiple of 4, so 4 fires but 5 and -1 do not.
// Frame 1 at tick 0 spawns the debris if a block can be had. Without a block even the sound is
// left out.
TEST(St103PointsKind, DefeatSequence) {
    struct row {
        const char *name;
        int8_t end, frame;
        int16_t timer;
        uint32_t block;
        size_t sparks, sounds;
        uint16_t state;
        bool debris;
    };
    const row rows[] = {
        {"the end wins", 1, 0, 0, BLOCK, 0, 0, 2, false},
        {"frame 0, tick 4: a crackle", 0, 0, 4, BLOCK, 3, 1, 1, false},
        {"frame 0, tick 5: nothing", 0, 0, 5, BLOCK, 0, 0, 1, false},
        {"frame 0, tick -1: nothing", 0, 0, -1, BLOCK, 0, 0, 1, false},
        {"frame 1, tick 0: the debris", 0, 1, 0, BLOCK, 0, 1, 1, true},
        {"frame 1, no room: nothing", 0, 1, 0, 0, 0, 0, 1, false},
        {"frame 2: nothing", 0, 2, 0, BLOCK, 0, 0, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        points_rig r;
        r.f.stub_ret(k0::F_06009478, w.block);
        r.f.random_script({5, 7});
        r.f.put16(A + act::STATE, 1);
        // Full points skip the lines and the spark piece, so the counts below come from the defeat
        // alone.
        r.f.put16(A + act::POINTS, 10);
        r.f.put16(A + act::POINTS_MAX, 10);
        r.f.put8(A + act::MOTION, 17);
        r.f.put8(A + act::ANIM_END, (uint8_t)w.end);
        r.f.put8(A + act::FRAME, (uint8_t)w.frame);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        // The negative, uneven scale is there for the rounding check on MOTION_WORD; the sparks
        // use SCALE_X and SCALE_Y, which stay at 0x100.
        r.f.put16(A + act::SCALE, (uint16_t)-0x104);
        // The filler stands for a block with old contents, so the values checked below must have
        // been written during the run.
        r.f.fill(BLOCK, BLOCK + 320, 0x33);
        r.f.c.r[4] = A;
        r.f.run(0x060A9138u);
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "mode 17 runs the defeat instead";
        EXPECT_EQ(r.count(game::F_060787A4), w.sparks);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.state);
        if (w.sparks) {
            EXPECT_EQ(r.last(k0::F_060082B4)->r[4], 23u);
            EXPECT_EQ(r.f.get8(Q + 52), 66u);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 20)), "0000C000");
            // The draw 5 gives side 5 - 16 = -11, and with facing 1 the spark lies at 0x50 + 11 =
            // 0x5B units. The draw 7 gives a height of 0x30 - 55, which is -7 units.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(0x00500000u - (uint32_t)(5 - 16) * 0x100 * 256));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(0x00300000u - (48 + 7) * 0x100 * 256));
        }
        if (w.debris) {
            const call_rec *snd = r.last(k0::F_060082B4);
            EXPECT_EQ(snd->r[4], 24u);
            EXPECT_EQ(gt_hex(snd->pr), gt_hex(SH2_SENTINEL_PR)) << "the sound by a tail jump";
            EXPECT_EQ(r.f.get8(BLOCK + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(BLOCK + act::ACTION), 11u);
            EXPECT_EQ(r.f.get8(BLOCK + act::MOTION), 44u);
            // 0x100 x 0x4800 is 0x480000, or 72 units, so the debris starts at 48 - 72 = -24
            // units.
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), gt_hex(0x00300000u - 0x100 * 0x4800));
            // -260 x 32 is -8320, and / 256 is -32.5. Truncation gives -32, whereas an arithmetic
            // shift right would give -33, 0xFFFFFFDF.
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::MOTION_WORD)), "FFFFFFE0")
                << "-0x104 x 32 / 256, toward 0";
            EXPECT_EQ(r.f.get16(BLOCK + 182), 64u);
            EXPECT_EQ(r.f.get8(BLOCK + act::SAVED_SIDE), 0xFEu);
            // The debris keeps the address of the actor that spawned it.
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + 8)), gt_hex(A));
            EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 0x21u);
            EXPECT_EQ(gt_hex(r.last(game::F_0606F434)->r[5]), gt_hex(BLOCK));
            EXPECT_EQ(gt_hex(r.last(game::F_0606CDB8)->r[4]), gt_hex(BLOCK + 196));
        }
    }
}

// The entries inside the damage effects, the frame (eight saves and a word) pushed.
TEST(St103PointsKind, DamageEntries) {
    // The first entry is at the filling of the line request, the second at the colour of the
    // second line, after its chance has hit. Both lie past the full-points test, so 10 of 10 does
    // not stop the effects here.
    for (const uint32_t entry : {0x060A91A8u, 0x060A9206u}) {
        SCOPED_TRACE(gt_hex(entry));
        points_rig r;
        r.f.put16(A + act::POINTS, 10);
        r.f.put16(A + act::POINTS_MAX, 10);
        std::vector<uint32_t> d = {1, 1, 1, 1, 1, 1, 1};
        size_t k = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = k < d.size() ? d[k++] : 1; });
        // The saves go in from R14 down to R9, then PR and one more word.
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u,
                           0xA5A50001u, 0xA5A500AAu})
            r.f.push_arg(v);
        // Room for the routine's local word. The eight saves and this word make the 36 bytes that
        // R15 must regain.
        r.f.c.r[15] -= 4;
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[10] = 128, r.f.c.r[13] = LINES;
        r.f.c.r[9] = 128, r.f.c.r[11] = k0::F_0601BBBC, r.f.c.r[12] = k0::F_06012336;
        // For the second entry R0 is the colour draw already made, 3, which gives 81 + 3 = 84. For
        // the first, the scripted draws of 1 miss the bound 128, so no line is made.
        r.f.c.r[0] = entry == 0x060A91A8u ? 128 : 3, r.f.c.r[2] = 0x00300000, r.f.c.r[3] = 0x100 * 256;
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        if (entry == 0x060A91A8u) {
            EXPECT_EQ(gt_hex(r.f.get32(LINES + 16)), "00100000") << "the end point from R2 and R3";
            EXPECT_EQ(r.count(game::F_0606F9C2), 0u);
        } else {
            EXPECT_EQ(r.count(game::F_0606F9C2), 1u) << "the second line";
            EXPECT_EQ(r.f.get16(LINES + 24), 84u) << "81 + 3 % 6";
        }
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606943C));
    }
}

}  // namespace
