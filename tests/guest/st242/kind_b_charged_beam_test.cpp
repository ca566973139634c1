// Kind B's charged beam: the charge of frame 3, the glow and band at the hand point, the beam of frame
// 4's first tick with its link, the holding step and the link's release at state 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"
#include "block_clears.h"

namespace {

// The two blocks lie 0x400 bytes apart, so the rig can fill 440 bytes at A and 320 at B without
// touching the other.
constexpr uint32_t A = 0x060C1000u, B = 0x060C1400u, Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
constexpr uint32_t SOUND = k0::F_060082B4, GLOW = game::F_060780CA, BAND = game::F_0606F9C2,
                   ALLOC = k0::F_06009478, STATS = game::F_0606F434;

// One tick of the routine, prepared in memory: the calls it makes are replaced by stubs, the actor
// stands at A and the block the allocation hands out is B. The stubs hold the rig's own address,
// so a rig has to stay where it was built; copying it would leave them writing to the old one.
struct beam_rig {
    guest_fixture f{&st242_module};
    // Read when the allocation stub runs, not when it is installed, so a test may still change it
    // after construction. Zero plays the part of no free block.
    uint32_t beam = B;
    std::vector<std::vector<uint32_t>> bands;
    beam_rig(uint8_t frame, uint16_t timer, uint8_t facing) {
        for (uint32_t s : {game::F_0606AA00, SOUND, GLOW, STATS, k0::F_060094F4, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        // The caller goes on with the quotient, so this stub has to compute it: R1 / R0, signed
        // and cut toward zero, back in R0. A zero R0 on entry would be undefined here.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(ALLOC, [this](sh2_ctx &c) { c.r[0] = beam; });
        // The request record at E is used again for each band of a tick, so its fields are copied
        // at the call. Read after the run, it would show just the last of the three.
        f.stub(BAND, [this](sh2_ctx &) {
            std::vector<uint32_t> v;
            for (uint32_t o = 0; o < 24; o += 4) v.push_back(f.get32(E + o));
            v.push_back(f.get16(E + 24));
            v.push_back(f.get16(E + 26));
            bands.push_back(v);
        });
        f.fill(A, A + 440, 0);
        // Zeroed so that a beam the tick did not place still reads 0 in its position, which is how
        // the rows tell held from not held.
        f.fill(B, B + 320, 0);
        // The 0xEE pattern makes a field the code leaves unwritten stand out from one it sets to
        // zero.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        // The charge before the tick. A growing tick adds 8, giving 0x48; the other ticks leave
        // 0x40.
        f.put32(A + act::MOTION_WORD, 0x40);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        // The side bytes get two different nonzero values, so finding 3 and 7 in the beam block
        // proves that each was copied from its own field.
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        return (int)std::count_if(f.calls.begin(), f.calls.end(),
                                  [addr](const call_rec &r) { return r.addr == addr; });
    }
};

TEST(St242KindBChargedBeam, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        // The two are set apart from each other: with no free block the old link B must be
        // overwritten by the zero result, not kept.
        uint32_t beam, link;  // the allocation's result; the link before the tick
        uint16_t state;       // the linked beam's state
        int sounds, glows, allocs;
        uint32_t charge, link_after;
        bool held;
    };
    // The rows sit on the edges of each phase. Growth is tried at ticks 0, 15 and 16 of frame 3;
    // in frame 4 timer 0 allocates and a later timer follows the link. State 2 still moves the
    // beam in that tick before the link goes to 0, so the order of those two steps matters.
    const row rows[] = {
        {"the end: standing only", 1, 3, 0, B, 0, 0, 0, 0, 0, 0x40, 0, false},
        {"frame 3, first tick: sound 46, glow, band, charge", 0, 3, 0, B, 0, 0, 1, 1, 0, 0x48, 0, false},
        {"frame 3, tick 15: the last growth", 0, 3, 15, B, 0, 0, 0, 1, 0, 0x48, 0, false},
        {"frame 3, tick 16: no growth", 0, 3, 16, B, 0, 0, 0, 1, 0, 0x40, 0, false},
        {"frame 4, first tick: the beam, linked and held", 0, 4, 0, B, 0, 0, 0, 1, 1, 0x40, B, true},
        {"frame 4, first tick, no free block: no link", 0, 4, 0, 0, B, 0, 0, 1, 1, 0x40, 0, false},
        {"frame 4 later, state 1: held", 0, 4, 5, B, B, 1, 0, 1, 0, 0x40, B, true},
        {"frame 4 later, state 2: held once more, the link dropped", 0, 4, 5, B, B, 2, 0, 1, 0, 0x40, 0,
         true},
        {"frame 5: the link is left alone", 0, 5, 0, B, B, 1, 0, 0, 0, 0x40, B, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig g(w.frame, w.timer, 0);
        g.beam = w.beam;
        g.f.put8(A + act::ANIM_END, w.end);
        g.f.put32(A + 12, w.link);
        g.f.put16(B + 2, w.state);
        g.f.run(0x0609E18E);
        EXPECT_EQ(g.count(game::F_0606AA00), w.end);
        EXPECT_EQ(g.count(SOUND), w.sounds);
        EXPECT_EQ(g.count(GLOW), w.glows);
        // Each glow comes with three bands, so one expected number serves both counts.
        EXPECT_EQ(g.count(BAND), 3 * w.glows);
        EXPECT_EQ(g.count(ALLOC), w.allocs);
        // The call at STATS must be skipped when the allocation returns 0, though the allocation
        // itself was made.
        EXPECT_EQ(g.count(STATS), w.allocs && w.beam ? 1 : 0);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge));
        EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(w.link_after));
        // A held beam sits at the hand point: X 0x44 + 0x0C = 0x50, height 0x50 - 0x48 = 0x08,
        // depth unchanged. In the row without a free block the zeros also show that the old link
        // was not followed.
        EXPECT_EQ(gt_hex(g.f.get32(B + obj::X)), w.held ? "00500000" : "00000000");
        EXPECT_EQ(gt_hex(g.f.get32(B + obj::HEIGHT)), w.held ? "00080000" : "00000000");
        EXPECT_EQ(gt_hex(g.f.get32(B + obj::DEPTH)), w.held ? "00100000" : "00000000");
        for (const call_rec &c : g.f.calls) {
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 46u);
            }
            if (c.addr == ALLOC) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[7], game::F_0607E040);
            }
        }
    }
}

// The glow, the band and the beam by the facing (charge 0x40: glow 0x60, band half-length 0x40 << 13).
TEST(St242KindBChargedBeam, Handed) {
    // Frame 4 with timer 0 is the one tick that gives glow, bands and beam together, so a single
    // run covers them all. The facing mirrors the 12.0 offset in X: 0x44 + 0x0C or 0x44 - 0x0C.
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        beam_rig g(4, 0, facing);
        g.f.run(0x0609E18E);
        const uint32_t qx = facing ? 0x00380000 : 0x00500000;
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), gt_hex(qx));
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), "00080000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), "00100000");
        // The charge times the actor's scale: 0x40 * 0x180 / 0x100 = 0x60.
        EXPECT_EQ(g.f.get16(Q + 42), 0x0060u);
        EXPECT_EQ(g.f.get8(Q + 52), 11u);
        EXPECT_EQ(g.f.get8(Q + 54), 0u);
        EXPECT_EQ(g.f.get16(Q + 50), 0x1880u);
        EXPECT_EQ(g.f.get8(Q + 55), facing);
        EXPECT_EQ(g.f.get16(Q + 46), 0x0021u);
        EXPECT_EQ(gt_hex(g.f.get32(Q + 16)), "EEEEEEEE");  // left as found
        ASSERT_EQ(g.bands.size(), 3u);
        // The band stands upright through the hand point. With half-length 0x00080000 around
        // height 0x00080000 it runs from 0 to 0x00100000. The halfword at +24 rises by 2 from band
        // to band: 0x1882, 0x1884, 0x1886.
        for (uint32_t k = 0; k < 3; ++k) {
            const std::vector<uint32_t> want = {qx,         0x00000000, 0x00100000,     qx,
                                                0x00100000, 0x00100000, 0x1882 + 2 * k, 6};
            EXPECT_EQ(g.bands[k], want) << k;
        }
        EXPECT_EQ(block_clears(g.f), clears_of({B}));
        EXPECT_EQ(g.f.get16(B + obj::COLOUR), 0x1880u);
        EXPECT_EQ(g.f.get8(B + obj::FACING), facing);
        // Four above the actor's 0x0020, while the glow's request holds one above it.
        EXPECT_EQ(g.f.get16(B + obj::DEPTH_BIAS), 0x0024u);
        EXPECT_EQ(g.f.get16(B + obj::SCALE), 0x0300u);
        EXPECT_EQ(g.f.get16(B + act::MODE_TIMER), 64u);
        EXPECT_EQ(g.f.get16(B + 176), 256u);
        EXPECT_EQ(g.f.get8(B + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(B + act::SAVED_SIDE), 7u);
        // The beam points back at its actor, the other half of the link the actor keeps at +12.
        EXPECT_EQ(gt_hex(g.f.get32(B + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(B + obj::X)), gt_hex(qx));
    }
}

}  // namespace
