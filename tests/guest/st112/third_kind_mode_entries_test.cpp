// ST112.BIN's third kind, motion modes 42 (its end) and 47 (the charge ring and the release of six
// children) entered at the points inside them that only this stage names: each goes on from its own
// instruction with the registers it finds, so the steps before it (a sound, the ring's x, the counter's
// read, the allocation, mode 42's count) are not run again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

// CHILD is an object the test places itself, in a register or a link. It lies below the first
// address the rig's allocator gives out, so the two kinds cannot be confused in the checks.
constexpr uint32_t ME = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;
constexpr uint32_t UNSET = 0xAAAAAAAAu;  // the request's fill: a field the entry did not write

struct piece {
    uint32_t x, y;
};

// Shared by the tests of modes 28, 38, 40, 46 and 47; the others build a bare fixture. The stubs
// capture this, so a rig must not be copied or moved once it is built.
struct rig {
    guest_fixture f{&st112_module};
    std::vector<piece> ring, random;
    std::vector<uint32_t> sounds, children, sines;
    uint32_t next_child = GT_SCRATCH + 0x1000;

    rig(uint8_t frame, int16_t timer) {
        // Builds a stub that copies the place out of the spawn request at the moment of the call.
        // That has to happen then, because each further piece overwrites the same request block.
        // The captured reference names a member vector and so outlives this call.
        auto grab = [this](std::vector<piece> &to) {
            return [this, &to](sh2_ctx &) { to.push_back({f.get32(REQ + 4), f.get32(REQ + 8)}); };
        };
        // A synthetic sine (the angle) and cosine (1000 - the angle), the run-time arithmetic.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            sines.push_back(c.r[4]);
            c.r[0] = c.r[4];
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The absolute value of R4, taken by unsigned negation, so 0x80000000 comes back unchanged
        // instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127u) / 128u; });
        // Unlike an allocator that can run out, this one grants each request, so the rows of this
        // rig do not cover a refused record. The step of 0x180 is three 128-byte records.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = next_child;
            children.push_back(next_child);
            next_child += 0x180;
        });
        f.stub(game::F_060780CA, grab(ring));
        f.stub(game::F_06077FFC, grab(random));
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        for (uint32_t a : {game::F_0606D428, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.put8(ME + act::FRAME, frame);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        // Small on purpose of the arithmetic: with 2 here a cosine of 1000 gives 1000 * 2 / 256 =
        // 7, so the truncation is visible in the heights checked below.
        f.put16(ME + act::SCALE_Y, 2);
        f.put32(ME + 156, 0x01000000u);
        // The request gets 0xAA and the child 0, so a place that an entry skips reads as UNSET in
        // a ring piece but as 0 in CHILD.
        f.fill(REQ, REQ + 56, 0xAA);
        f.fill(CHILD, CHILD + 320, 0);
    }
    // The routine's frame as its head pushes it, then the locals (angle, counter, -, sine, cosine).
    void frame(uint16_t angle, uint16_t counter, uint16_t sine, uint16_t cosine) {
        // Pushed before R8 to R13 get their working values, so that the canaries are what the
        // routine pops at its end.
        for (int reg = 14; reg >= 8; --reg) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        // Each local is a 16-bit word at the start of its 4-byte slot. The SH-2 is big-endian, so
        // the word has to sit in the upper half of the pushed value. From R15 upward the slots are
        // the angle, the counter, an unused one, the sine and the cosine.
        for (uint32_t v : {(uint32_t)cosine << 16, (uint32_t)sine << 16, 0u, (uint32_t)counter << 16,
                           (uint32_t)angle << 16})
            f.push_arg(v);
        f.c.r[13] = ME;
        // What the routine holds in R8 to R12 at these points. R9 = 170 is also the angle between
        // neighbouring pieces, so the rows pair counter 1 with angle 170, 2 with 340, 3 with 510
        // and 4 with 680.
        f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0;
    }
};

// The ring point's height of a cosine c with word +168 = 2.
uint32_t ring_y(uint32_t centre, uint32_t c) {
    // Two truncations in one: cosine 1000 gives 2000 / 256 = 7 and a rise of 384 * 7 = 2688,
    // cosine 660 gives 5 and 1920. All unsigned, so the cosine must not be negative. A smaller
    // height is higher up, hence the minus.
    return centre - 384u * ((c * 2u) / 256u);
}

// Frame 2 is the charge, where pieces go out through the spawn request, and frame 3 the release,
// where children are allocated. The count of pieces or children left to make tells how far into
// the six the entry lies, and the first one shows which of its values came from registers and
// which from the locals.
TEST(St112ThirdKindModeEntries, ChargeAndRelease) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        std::function<void(rig &)> set;
        std::function<void(rig &)> check;
    };
    const row rows[] = {
        {"charge from the request: no sound at timer 0", 0x060A2F40, 2, 0,
         [](rig &g) {
             // The counter's local starts at a stale 9, yet six pieces are expected, so the count
             // is set afresh after this entry. Twelve scripted draws serve the six random pieces.
             g.frame(0, 9, 0, 0);
             g.f.random_script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         [](rig &g) {
             // Timer 0 would otherwise be a tick on which a sound could be due; entering at the
             // request passes that step.
             EXPECT_TRUE(g.sounds.empty());
             EXPECT_EQ(g.ring.size(), 6u);
             EXPECT_EQ(g.random.size(), 6u);
         }},
        {"ring 1 from the raised centre: its x not rewritten", 0x060A2FBA, 2, 3,
         [](rig &g) {
             // R3 holds 0x6000, the rise of the ring's centre above the fighter, and R4 and R5 the
             // cosine and the word at +168.
             g.frame(0, 0, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[0] = 168, g.f.c.r[3] = 0x3000u * 2u, g.f.c.r[4] = 1000,
             g.f.c.r[5] = 2;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 6u);
             // The x store lies before the entry, so the request still has its filler there. The
             // height is 0x02000000 - 0x6000 - 2688 = 0x01FF9580.
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(UNSET));
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(ring_y(Y - 0x6000u, 1000)));
         }},
        {"ring 1's counter step from R0, not from the local", 0x060A30C8, 2, 3,
         [](rig &g) {
             // The two sources disagree: the local says 7 and R0 says 0. Only a step from R0 leads
             // to piece 1 at angle 170.
             g.frame(0, 7, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[0] = 0;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 5u);
             // At x-scale 0x100 the synthetic sine is the angle itself, so the radius 384 times
             // 170 puts the piece 0xFF00 to the +X side.
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(X + 384u * 170u));
         }},
        {"ring 2's random y: the centre pushed in the slot, R0 the draw", 0x060A3224, 2, 3,
         [](rig &g) {
             // R1 is a centre unlike the fighter's own height and R0 a draw already made, so no
             // random script is needed for this row.
             g.frame(170, 1, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x00500000u, g.f.c.r[0] = 0x100;
         },
         [](rig &g) {
             // This entry lies past the test that decides on a random piece, so one is made
             // although the timer is 3; the pieces after it make none. Its height is the centre
             // plus the draw less 0x200000, here 0x00300100.
             ASSERT_EQ(g.random.size(), 1u);
             EXPECT_EQ(gt_hex(g.random[0].y), gt_hex(0x00500000u + 0x100u - 0x200000u));
             EXPECT_EQ(g.ring.size(), 4u);
         }},
        {"ring 3's y product from R1, R4, R5", 0x060A3318, 2, 3,
         [](rig &g) {
             // R4 = 660 is the synthetic cosine of 340, so the result is the one a full run would
             // give for that cosine, but about the centre in R1.
             g.frame(340, 2, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x01800000u, g.f.c.r[4] = 660, g.f.c.r[5] = 2;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 4u);
             // The x was stored before the entry; with four pieces left, this first one is ring 3.
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(UNSET));
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(ring_y(0x01800000u, 660)));
         }},
        {"ring 3's random y call", 0x060A33CE, 2, 3,
         [](rig &g) {
             g.frame(340, 2, 0, 0);
             // One value is enough: the x draw lies before this call, and the later pieces draw
             // nothing at timer 3. The check on draws() holds the routine to that.
             g.f.random_script({0x300});
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x00600000u, g.f.c.r[3] = k0::F_06012336;
         },
         [](rig &g) {
             ASSERT_EQ(g.random.size(), 1u);
             EXPECT_EQ(gt_hex(g.random[0].y), gt_hex(0x00600000u + 0x300u - 0x200000u));
             EXPECT_EQ(g.f.draws(), 1);
         }},
        {"ring 5's height from R0 = 3 q", 0x060A3696, 2, 3,
         [](rig &g) {
             g.frame(680, 4, 0, 0);
             // R0 is three times the quotient 660 * 2 / 256 = 5. The remaining factor is 128,
             // because 384 = 3 * 128, so the height loses 15 * 128 = 1920.
             g.f.c.r[14] = REQ, g.f.c.r[0] = 15, g.f.c.r[1] = 156, g.f.c.r[2] = 0x01800000u;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 2u);
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(0x01800000u - 15u * 128u));
         }},
        {"release 1's y from R3 = 0xC00 * word +168", 0x060A3904, 3, 0,
         [](rig &g) {
             g.frame(0, 0, 0, 1000);
             // R3 is a quarter of the centre's rise: 0xC00 * 2 = 0x1800, and four times that is
             // the 0x6000 expected below. The cosine is taken from the local, set to 1000 in the
             // frame.
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 168, g.f.c.r[3] = 0xC00u * 2u, g.f.c.r[4] = 2;
         },
         [](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::HEIGHT)), gt_hex(ring_y(Y - 0x6000u, 1000)));
             // The child was zeroed by the rig and its x store lies before the entry, so 0
             // remains. Five allocations follow because this first child is the one handed in
             // through R14.
             EXPECT_EQ(g.f.get32(CHILD + act::X), 0u);
             EXPECT_EQ(g.children.size(), 5u);
         }},
        {"release 2's x from R0 = R2 = q", 0x060A3A6E, 3, 0,
         [](rig &g) {
             g.frame(170, 1, 0, 1000);
             // The quotient 5 is needed twice, in R0 and R2, to be multiplied by 384 with shifts
             // and an add; R3 is the x it is added to. The result is X + 0x780.
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 5, g.f.c.r[2] = 5, g.f.c.r[3] = X;
         },
         [](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(X + 384u * 5u));
             EXPECT_EQ(g.children.size(), 4u);
         }},
        {"release 3's sine call of R3", 0x060A3B30, 3, 0,
         [](rig &g) {
             g.frame(340, 2, 0, 0);
             // Set up as just before a call through R2, with the angle in R3 still to be passed on
             // as the argument.
             g.f.c.r[2] = k0::F_06009764, g.f.c.r[3] = 340, g.f.c.r[14] = 340;
         },
         [](rig &g) {
             ASSERT_FALSE(g.sines.empty());
             // The angle that reaches the sine is the 340 from R3. Release 3 itself is still to be
             // allocated, so four children come from the allocator.
             EXPECT_EQ(g.sines[0], 340u);
             EXPECT_EQ(g.children.size(), 4u);
         }},
        {"release 4's allocation slot: R0 the child, no allocation", 0x060A3CDC, 3, 0,
         [](rig &g) {
             g.frame(510, 3, 0, 0);
             // The allocator's answer is handed in directly, so the first call must be the first
             // clearer on that child, with the child also in R6. Only releases 5 and 6 go to the
             // allocator.
             g.f.c.r[0] = CHILD;
         },
         [](rig &g) {
             ASSERT_FALSE(g.f.calls.empty());
             EXPECT_EQ(g.f.calls[0].addr, game::F_0606CCFC);
             EXPECT_EQ(g.f.calls[0].r[4], CHILD);
             EXPECT_EQ(g.f.calls[0].r[6], CHILD);
             EXPECT_EQ(g.children.size(), 2u);
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.timer);
        // After the rig, because the rows overwrite registers and locals that the rig or frame()
        // set, and before the run that uses them. A fatal check inside check() leaves only that
        // lambda; the loop goes on.
        r.set(g);
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        r.check(g);
    }
}

// Mode 32 (the ray and the carrier) with its frame pushed (R14, R13, R12, PR, MACL), R14 the fighter,
// R13 the child: each entry writes the child's fields from its own store on, the earlier ones left.
TEST(St112ThirdKindModeEntries, Rays) {
    // The expected columns follow the order of the stores: a value of all 0xE digits is a field
    // that lies before the entry and still has the filler.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        uint16_t mode_timer, timer_176, colour;
        uint8_t bit, side;
        uint32_t height, vx;
        bool clears_fifth;
    };
    constexpr uint16_t E16 = 0xEEEE;
    constexpr uint32_t E32 = 0xEEEEEEEEu;
    const row rows[] = {
        {"ray from the +176 store", 0x060A1424, 180, E16, 0, E16, 3, 4, E32, E32, false},
        {"ray from the +261 copy", 0x060A1432, 261, E16, E16, E16, 0xEE, 4, E32, E32, false},
        {"carrier from its fifth set-up", 0x060A1496, 0, 48, 0, 0x1860, 3, 4, 0, 0x80000, true},
        {"carrier from its height", 0x060A14CA, 128, 48, 0, E16, 3, 4, 0, 0x80000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        for (uint32_t a : {game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}) f.stub(a);
        f.put8(ME + act::FRAME, 2);
        f.put16(ME + act::FRAME_TIMER, 0);
        f.put8(ME + act::BIT, 3);
        f.put8(ME + act::SAVED_SIDE, 4);
        // The filler marks the fields that are not written. With 0 instead, the stores of 0 at
        // +176 and in the height could not be told from no store at all.
        f.fill(CHILD, CHILD + 320, 0xEE);
        for (uint32_t reg : {14u, 13u, 12u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        f.c.r[13] = CHILD, f.c.r[14] = ME, f.c.r[12] = 0, f.c.r[5] = CHILD;
        // One set of registers serves all four rows: R4 = 196 is the offset of the fifth block, to
        // be added to the child, R3 the stats copy and R2 the 0x80000 that the carrier rows expect
        // as the speed. Only R0 differs from row to row.
        f.c.r[0] = r.r0, f.c.r[2] = 0x80000, f.c.r[3] = game::F_0606F434, f.c.r[4] = 196;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(gt_hex(f.get16(CHILD + 180)), gt_hex(r.mode_timer));
        EXPECT_EQ(gt_hex(f.get16(CHILD + 176)), gt_hex(r.timer_176));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        EXPECT_EQ(f.get8(CHILD + act::BIT), r.bit);
        EXPECT_EQ(f.get8(CHILD + act::SAVED_SIDE), r.side);
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), gt_hex(r.height));
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::VX)), gt_hex(r.vx));
        // The owner is stored after all four entries, so it is checked without a column of its
        // own.
        EXPECT_EQ(gt_hex(f.get32(CHILD + 8)), gt_hex(ME));
        ASSERT_FALSE(f.calls.empty());
        // The first call tells where the run began: the fifth clearer for the one entry before it,
        // the stats copy for the rest. The sound ends each of them.
        EXPECT_EQ(f.calls[0].addr, r.clears_fifth ? game::F_0606CDB8 : game::F_0606F434);
        if (r.clears_fifth) {
            EXPECT_EQ(f.calls[0].r[4], CHILD + 196);
        }
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 32u);
    }
}

// The child set-ups of modes 32, 35 and 37 entered inside them, their frames pushed: the carrier's
// allocation with the record count in R0 (no count asked again), the low blow's third set-up with R3
// the routine and R4 = R14 = the child, its fifth set-up, and the dragged object's last set-up; each
// runs only the calls from its own point on, then the child's fields and the stats copy.
TEST(St112ThirdKindModeEntries, ChildSetUps) {
    struct call {
        uint32_t addr, r4;
    };
    struct row {
        const char *name;
        uint32_t entry;
        // 5 for mode 32, which also saves R12, and 4 for the others. Two of the words are PR and
        // MACL, so the loop below pushes pushed - 2 saved registers.
        int pushed;               // words of the frame (MACL the last)
        uint32_t r13, r14, r0;    // as the routine holds them there
        // Only a prefix of the calls; whatever follows it is left to the other checks.
        std::vector<call> first;  // the calls made first, in order
    };
    const uint32_t HOLD_R7 = 0x0607DBEEu;  // the carrier's handler
    const row rows[] = {
        {"mode 32: the carrier's allocation",
         0x060A1464,
         5,
         CHILD,
         ME,
         3,
         {{k0::F_06009478, 176}, {game::F_0606CCFC, CHILD}, {game::F_0606CD04, CHILD + 76}}},
        {"mode 35: the third set-up's call",
         0x060A193E,
         4,
         ME,
         CHILD,
         0,
         {{game::F_0606CD3A, CHILD + 100}, {game::F_0606CD5C, CHILD + 120}, {game::F_0606CDB8, CHILD + 196}}},
        {"mode 35: the fifth set-up",
         0x060A1948,
         4,
         ME,
         CHILD,
         0,
         {{game::F_0606CDB8, CHILD + 196}, {game::F_0606F434, ME}}},
        {"mode 37: the last set-up",
         0x060A1C08,
         4,
         CHILD,
         ME,
         0,
         {{game::F_0606CDB8, CHILD + 196}, {game::F_0606F434, ME}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606ACC0})
            f.stub(a);
        f.stub_ret(k0::F_06009478, CHILD);
        f.fill(ME, ME + 320, 0);
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.put8(ME + act::FRAME, 2);
        f.put16(ME + act::FRAME_TIMER, 16);
        // The canaries are pushed as numbers, 14 downward, and not read from the registers. With 5
        // words this gives R14, R13 and R12, with 4 only the first two.
        for (int k = 0; k < r.pushed - 2; ++k) f.push_arg(GT_CANARY + 14u - (uint32_t)k);
        // The return address at which run_raw's run is over; a frame one word short or long would
        // have the routine return through another value.
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);
        f.c.r[13] = r.r13, f.c.r[14] = r.r14, f.c.r[12] = 0, f.c.r[0] = r.r0;
        // R3 and R4 matter to the third set-up's call, which goes through R3 with the child in R4.
        // The other rows enter where these two are set again or not used, so they can share the
        // line.
        f.c.r[3] = game::F_0606CD3A, f.c.r[4] = r.r14;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        ASSERT_GE(f.calls.size(), r.first.size());
        for (size_t k = 0; k < r.first.size(); ++k) {
            EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(r.first[k].addr)) << k;
            EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(r.first[k].r4)) << k;
        }
        // The allocation's other arguments. R6 is the 3 that the row puts in R0, so the count
        // reaches the allocator from there.
        if (r.entry == 0x060A1464) {
            EXPECT_EQ(f.calls[0].r[5], 528u);
            EXPECT_EQ(f.calls[0].r[6], 3u) << "the count found in R0";
            EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(HOLD_R7));
        }
        // The routine that turns a size into a record count must not run in any row, not even the
        // one that allocates.
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, k0::F_060094F4);
        // Mode 35's two rows are left out of the owner check; the carrier and the dragged object
        // have it.
        if (r.entry != 0x060A193E && r.entry != 0x060A1948) {
            EXPECT_EQ(gt_hex(f.get32(CHILD + 8)), gt_hex(ME)) << "the owner";
        }
    }
}

// Starter 225/40 entered after its first push (R14 on the stack): it pushes PR, pays and starts the
// action, and pops both.
TEST(St112ThirdKindModeEntries, StarterAfterItsFirstPush) {
    guest_fixture f{&st112_module};
    // With 0 as the answer to the payment the start goes ahead: the action and motion below are
    // written only after it.
    f.stub_ret(game::F_0606D428, 0);
    for (uint32_t a : {game::F_0606C5F0, game::F_0606C612}) f.stub(a);
    // Only R14 is pushed here. PR is still in its register, since the routine pushes it itself
    // right after this entry; pushing it here too would leave the stack a word off.
    f.push_arg(f.c.r[14]);
    f.c.r[4] = ME;
    f.run_raw(0x060A0B34u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
    EXPECT_EQ(f.get8(ME + act::ACTION), 225u);
    EXPECT_EQ(f.get8(ME + act::MOTION), 40u);
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, game::F_0606D428);
    // The amount asked for, passed in R5.
    EXPECT_EQ(f.calls[0].r[5], 4u);
}

// Mode 39 after its first three pushes (R14, R13, PR; R13 the fighter, R0 = 88): MACL pushed, the end's
// free flight with the four words popped. Free flight at its return to action 53 (R14, R13, R12, PR
// pushed; R12 = 1, R13 = 0): the action reset and 53, without the test of 54.
TEST(St112ThirdKindModeEntries, AfterPushesAndTheFlightsReturn) {
    {
        SCOPED_TRACE("mode 39: the last push");
        guest_fixture f{&st112_module};
        // An address inside this stage's own code, stubbed like an outside one, so the flight is
        // recorded but not run and cannot change the fighter.
        f.stub(0x060A0C10u);
        f.put8(ME + act::ANIM_END, 1);
        for (uint32_t reg : {14u, 13u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        // MACL gets a value of its own because this entry is the push of MACL: if it were missed,
        // the pops would be one word off and 0x1234 would not come back.
        f.c.r[13] = ME, f.c.r[0] = 88, f.c.macl = 0x1234;
        f.run_raw(0x060A1F88u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.macl, 0x1234u);
        EXPECT_EQ(f.c.r[13], GT_CANARY + 13);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, 0x060A0C10u);
        EXPECT_EQ(f.calls[0].r[4], ME);
    }
    {
        SCOPED_TRACE("flight: the return to action 53");
        guest_fixture f{&st112_module};
        f.stub(game::F_0606C5F0);
        // Neither 53 nor 54, so the 53 found afterwards must have been stored by this run.
        f.put8(ME + act::ACTION, 60);
        for (uint32_t reg : {14u, 13u, 12u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.c.r[14] = ME, f.c.r[12] = 1, f.c.r[13] = 0;
        f.run_raw(0x060A2506u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.get8(ME + act::ACTION), 53u);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, game::F_0606C5F0);
        EXPECT_EQ(f.calls[0].r[4], ME);
    }
}

// Mode 33 (the launch) with its frame pushed (R14, R13, R12, PR, MACL), R13 the fighter, R14 the child:
// the child's place and fields, then the effect request, each from the entry's own store on; the request
// ends in the spawner, entered by a jump.
TEST(St112ThirdKindModeEntries, Launch) {
    // r0 to r3 are the registers at the entry. Fields at 0xEEEE or 0xEEEEEEEE are the child's
    // filler, and 0xAAAA or 0xAAAAAAAA the request's, so a row shows both where the child's stores
    // begin and whether the request was filled from the child.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3;
        uint32_t x, height;
        uint16_t colour, bias;
        uint32_t req4, req50;
        uint16_t req42;
        uint8_t req55;
        bool stats;
    };
    constexpr uint16_t E16 = 0xEEEE;
    constexpr uint32_t E32 = 0xEEEEEEEEu, R32 = 0xAAAAAAAAu;
    const row rows[] = {
        {"place from the x (facing 0: ahead on +X)", 0x060A1616, 187, 0, 0, 0, X + 0x240000u,
         Y - 0x100u * 0x3200u, E16, 41, X + 0x240000u, 0xEEEE, 0x180, 0, true},
        {"from the height's store", 0x060A1646, 128, 0x01234000u, 0, 0x5000, E32, 0x01234000u - 0x5000u, E16,
         41, E32, 0xEEEE, 0x180, 0, true},
        {"from the +174 store", 0x060A16CC, 174, 0, 0, 40, E32, E32, E16, 41, E32, 0xEEEE, 0x180, 0xEE, true},
        {"request from its +4 store", 0x060A16FC, 128, 0, 0, 0x00ABC000u, E32, E32, E16, E16, 0x00ABC000u,
         0xEEEE, E16, 0xEE, false},
        {"request from its +50 store", 0x060A172C, 0, 0, 0x0050, 0x1800, E32, E32, E16, E16, R32, 0x1850,
         0xAAAA, 0xEE, false},
    };
    // The facing-0 place is 9216 * 0x100 = 0x240000 ahead and 0x100 * 0x3200 = 0x320000 up, giving
    // X + 36 units and the height 0x01CE0000. The bias is the fighter's 40 plus one.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}) f.stub(a);
        f.put8(ME + act::FACING, 0);
        f.put16(ME + act::DEPTH_BIAS, 40);
        f.put16(ME + act::SCALE, 0x180);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 0x100);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.fill(REQ, REQ + 56, 0xAA);
        for (uint32_t reg : {14u, 13u, 12u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        // R4 = 64 is for the entries among the child's fields. The two that start in the request
        // need the request's address there instead, which the next line puts in.
        f.c.r[13] = ME, f.c.r[14] = CHILD, f.c.r[12] = 0, f.c.r[5] = CHILD, f.c.r[4] = 64;
        if (r.entry == 0x060A16FC || r.entry == 0x060A172C) f.c.r[4] = REQ;
        f.c.r[0] = r.r0, f.c.r[1] = r.r1, f.c.r[2] = r.r2, f.c.r[3] = r.r3;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), gt_hex(r.height));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::DEPTH_BIAS)), gt_hex(r.bias));
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(r.req4));
        // The colour is stored before each of these entries, so the child still has 0xEEEE there,
        // and the request takes that with 0x1800 set: 0xFEEE. The column's 0xEEEE stands for this
        // case. The last row gives its two halves in R2 and R3, 0x50 and 0x1800, and expects
        // 0x1850.
        EXPECT_EQ(gt_hex(f.get16(REQ + 50)),
                  gt_hex(r.req50 == 0xEEEE ? (0xEE00u | 0x1800u | 0xEEu) : r.req50));
        EXPECT_EQ(gt_hex(f.get16(REQ + 42)), gt_hex(r.req42));
        // Copied from the child's facing, not the fighter's: rows that enter after the child's
        // facing was stored show the filler 0xEE, though the fighter's facing is 0.
        EXPECT_EQ(f.get8(REQ + 55), r.req55);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, game::F_06077FFC);
        EXPECT_EQ(f.calls.back().r[4], REQ);
        // Three calls are the stats copy, the sound and the spawner; the two entries in the
        // request leave only the spawner.
        EXPECT_EQ(f.calls.size(), r.stats ? 3u : 1u);
    }
}

// Mode 34 (the tether) with its frame pushed (R14, R13, PR, MACL), R14 the fighter: the new child's
// fields from the point each entry names, and the carry step's x from MACL or from R2, R3 (the fighter
// facing +X at x-scale 0x100: the held child 9 * 256 << 10 ahead).
TEST(St112ThirdKindModeEntries, Tether) {
    // The first four rows make a child and the last two carry one already held. In the carry rows
    // the colour, bias, scale, facing and side must keep the filler, since that step only moves
    // the child.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        uint16_t colour, bias, scale;
        uint8_t facing, side;
        bool fifth_set_up, carry;
    };
    constexpr uint16_t E16 = 0xEEEE;
    const row rows[] = {
        {"fifth set-up and the fields", 0x060A17EC, 0, 0x1870, 36, 0x40, 1, 4, true, false},
        {"from the facing's copy", 0x060A17FC, 187, E16, 36, 0x40, 1, 4, false, false},
        {"from the scale", 0x060A180A, 164, E16, E16, 0x40, 0xEE, 4, false, false},
        {"from the +261 copy", 0x060A1830, 261, E16, E16, E16, 0xEE, 4, false, false},
        {"carry: x from MACL", 0x060A186E, 124, E16, E16, E16, 0xEE, 0xEE, false, true},
        {"carry: x from R2 and R3", 0x060A1874, 124, E16, E16, E16, 0xEE, 0xEE, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        for (uint32_t a : {game::F_0606CDB8, game::F_0606F434}) f.stub(a);
        // Frame 2, timer 3, the same for all rows; what differs is the link below, which is the
        // held child in the carry rows and 0 in the rest.
        f.put8(ME + act::FRAME, 2);
        f.put16(ME + act::FRAME_TIMER, 3);
        f.put8(ME + act::FACING, 1);
        f.put16(ME + act::DEPTH_BIAS, 40);
        // The new child gets a quarter of this, 0x40, and a bias of 36, which is the fighter's 40
        // less 4.
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 0x100);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put8(ME + act::SAVED_SIDE, 4);
        f.put32(ME + 12, r.carry ? CHILD : 0);
        f.fill(CHILD, CHILD + 320, 0xEE);
        for (uint32_t reg : {14u, 13u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        f.c.r[14] = ME, f.c.r[13] = f.c.r[5] = f.c.r[4] = CHILD, f.c.r[0] = r.r0;
        // The carry's x: MACL = side * x-scale = 256 (facing 1), or R2 = that and R3 = 4 times it.
        f.c.r[1] = X;
        // Two stages of one product by 9. The first entry finds 256 in MACL; the second finds it
        // in R2 with four times it in R3, and 2 * 1024 + 256 = 2304 is again 9 * 256. The register
        // that a row does not use is 0, so taking the wrong one gives a wrong x.
        f.c.macl = r.entry == 0x060A186E ? 256u : 0u;
        f.c.r[2] = r.entry == 0x060A1874 ? 256u : 0u;
        f.c.r[3] = r.entry == 0x060A1874 ? 1024u : 0u;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::DEPTH_BIAS)), gt_hex(r.bias));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::SCALE)), gt_hex(r.scale));
        EXPECT_EQ(f.get8(CHILD + act::FACING), r.facing);
        EXPECT_EQ(f.get8(CHILD + act::SAVED_SIDE), r.side);
        // No call at all in the carry rows, the stats copy in the others, and the fifth clearer
        // before it in the first row only.
        const size_t clears = r.fifth_set_up ? 1u : 0u;
        ASSERT_EQ(f.calls.size(), clears + (r.carry ? 0u : 1u));
        if (r.fifth_set_up) {
            EXPECT_EQ(f.calls[0].addr, game::F_0606CDB8);
            EXPECT_EQ(f.calls[0].r[4], CHILD + 196);
        }
        if (r.carry) {
            // 2304 shifted left by 10 is 0x240000, so the child lands at 0x00DC0000. Facing 1 here
            // goes with the minus, as it does for the mode 45 shots.
            EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), gt_hex(X - ((256u * 9u) << 10)));
            EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), gt_hex(Y - 0x100u * 0x3200u));
            EXPECT_EQ(gt_hex(f.get32(CHILD + act::DEPTH)), gt_hex(Z));
        } else {
            EXPECT_EQ(f.calls.back().addr, game::F_0606F434);
            EXPECT_EQ(gt_hex(f.get32(CHILD + 8)), gt_hex(ME));
        }
    }
}

// Mode 35 (the low blow) with its frame pushed (R14, R13, PR, MACL) and R13 the fighter: the frame
// test's branch on T, then the child's colour from R3 and its speeds' clears from R4 with +156 = R3; the
// child's earlier fields are left as found.
TEST(St112ThirdKindModeEntries, LowBlow) {
    // The rows with T fix the branch; the other two enter later, with R14 already the child, and
    // so ask for no allocation.
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t r3;
        uint32_t colour, adepth, vx, height;  // the child's fields afterwards
        size_t allocations;
    };
    constexpr uint32_t E16 = 0xEEEEu, E32 = 0xEEEEEEEEu;
    const row rows[] = {
        {"frame branch, T set: the object", 0x060A1908, true, 0, 0x1850, 8, 0, Y, 1},
        {"frame branch, T clear: nothing", 0x060A1908, false, 0, E16, E32, E32, E32, 0},
        {"colour from R3", 0x060A1974, false, 0x1234, 0x1234, 8, 0, Y, 0},
        {"clears from R4, +156 = R3", 0x060A19AA, false, 9, E16, 9, 0, E32, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        int allocations = 0;
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [&allocations](sh2_ctx &c) {
            ++allocations;
            c.r[0] = CHILD;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(a);
        // Frame 2 and timer 0 in all rows, so between the first two only T can make the
        // difference.
        f.put8(ME + act::FRAME, 2);
        f.put16(ME + act::FRAME_TIMER, 0);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.fill(CHILD, CHILD + 320, 0xEE);
        for (uint32_t reg : {14u, 13u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        f.c.r[13] = ME, f.c.r[14] = CHILD, f.c.t = r.t;
        // R4 is the 0 stored by the clears. R3 is a colour at one entry and the word for +156 at
        // another, so its 0x1234 and 9 must turn up in different fields.
        f.c.r[0] = 108, f.c.r[3] = r.r3, f.c.r[4] = 0;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        EXPECT_EQ(gt_hex(f.get32(CHILD + 156)), gt_hex(r.adepth));
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::VX)), gt_hex(r.vx));
        // Stored between the colour and the clears: the row that starts at the colour still writes
        // it, the one that starts at the clears leaves the filler.
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), gt_hex(r.height));
        EXPECT_EQ((size_t)allocations, r.allocations);
    }
}

// Mode 42's end, entered on its branch with T = (the end flag is 1), R14 the fighter and R14, PR pushed:
// free flight (060A0C10) or the return, the count +156 left as it is.
TEST(St112ThirdKindModeEntries, RiseEndOnT) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended: free flight" : "running: return");
        guest_fixture f{&st112_module};
        f.stub(0x060A0C10u);
        f.put8(ME + act::ANIM_END, ended);
        // Non-zero, so that a further count in either direction would show; the counting lies
        // before the entry.
        f.put32(ME + 156, 5);
        f.push_arg(f.c.r[14]);
        f.push_arg(f.c.pr);
        f.c.r[14] = ME;
        f.c.t = ended;
        f.run_raw(0x060A265Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(f.get32(ME + 156), 5u);
        ASSERT_EQ(f.calls.size(), ended ? 1u : 0u);
        if (ended) {
            EXPECT_EQ(f.calls[0].r[4], ME);
        }
    }
}

// Mode 36 (the emitter) entered inside its launch, frame pushed, R13 the fighter: each point goes on
// with the registers it is given, so the timer is not read again, the count is not asked again, the
// blocks are not cleared again and the fields before the point stay as the object had them.
TEST(St112ThirdKindModeEntries, Emitter) {
    // regs sets whatever the entry expects to find in registers, on top of the common frame.
    // counts, allocations and clears say which of the three preparatory steps are still ahead of
    // the entry, and the remaining columns which fields are.
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(sh2_ctx &)> regs;
        size_t counts, allocations, clears;
        uint32_t kind, colour, x, scale, bias;  // the object's fields afterwards
    };
    constexpr uint32_t E8 = 0xEEu, E16 = 0xEEEEu, E32 = 0xEEEEEEEEu, R1X = 0x00700000u;
    const uint32_t ahead = X + 0x00500000u;  // facing 0 at scale 1.0: 80 units ahead
    const row rows[] = {
        {"timer test on R2 = 0 (the word is 5): the launch", 0x060A1A62, [](sh2_ctx &c) { c.r[2] = 0; }, 1, 1,
         5, 0, 0x1840, ahead, 0xC0, 0x0077},
        {"timer test on R2 = 1: nothing", 0x060A1A62, [](sh2_ctx &c) { c.r[2] = 1; }, 0, 0, 0, E8, E16, E32,
         E16, E16},
        {"allocation with the count in R0: not asked again", 0x060A1A74,
         [](sh2_ctx &c) { c.r[0] = 3, c.r[4] = 176, c.r[5] = 528, c.r[7] = 0x0607BA42u; }, 0, 1, 5, 0, 0x1840,
         ahead, 0xC0, 0x0077},
        {"after the last clear: the fields only", 0x060A1AA4, [](sh2_ctx &c) { c.r[14] = CHILD; }, 0, 0, 0, 0,
         0x1840, ahead, 0xC0, 0x0077},
        {"x's store from R1 and R2 = R3 = -256", 0x060A1AD4,
         [](sh2_ctx &c) { c.r[14] = CHILD, c.r[0] = 124, c.r[1] = R1X, c.r[2] = c.r[3] = 0xFFFFFF00u; }, 0, 0,
         0, E8, E16, R1X + 0x00500000u, 0xC0, 0x0077},
        {"scale branch, T set: R2 / 4 * 3", 0x060A1B04,
         [](sh2_ctx &c) { c.r[14] = CHILD, c.r[2] = 8, c.t = 1, c.r[4] = 0; }, 0, 0, 0, E8, E16, E32, 6,
         0x0077},
        {"scale branch, T clear: the word reloaded, toward zero", 0x060A1B04,
         [](sh2_ctx &c) { c.r[14] = CHILD, c.r[2] = 8, c.t = 0, c.r[4] = 0; }, 0, 0, 0, E8, E16, E32, 0xFFFD,
         0x0077},
        {"+174 from R2", 0x060A1B34, [](sh2_ctx &c) { c.r[14] = CHILD, c.r[0] = 174, c.r[2] = 0x1234; }, 0, 0,
         0, E8, E16, E32, E16, 0x1234},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        size_t counts = 0, allocations = 0, clears = 0;
        f.stub(k0::F_060094F4, [&counts](sh2_ctx &c) {
            ++counts;
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [&allocations](sh2_ctx &c) {
            // The count has to be 3 both when the counting stub supplied it and when the row put
            // it in R0 itself.
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), "0607BA42");
            ++allocations;
            c.r[0] = CHILD;
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(a, [&clears](sh2_ctx &) { ++clears; });
        f.put8(ME + act::FRAME, 2);
        f.put16(ME + act::FRAME_TIMER, 5);
        f.put32(ME + act::X, X);
        f.put16(ME + act::DEPTH_BIAS, 0x0077);
        // 0x100 gives 0xC0, three quarters. The scale branch has -5 in the word and 8 in R2: with
        // T set, 8 / 4 * 3 = 6 from the register; with T clear the word is read again and -5 / 4
        // truncates to -1, so -3 or 0xFFFD. Rounding down would give -6.
        f.put16(ME + act::SCALE, r.entry == 0x060A1B04 ? 0xFFFB : 0x100);
        f.fill(CHILD, CHILD + 320, 0xEE);
        for (uint32_t reg : {14u, 13u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        f.c.r[13] = ME;
        // After the pushes, because some rows change R14, whose canary must already be on the
        // stack, and after the fighter is in R13.
        r.regs(f.c);
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[13], GT_CANARY + 13);
        EXPECT_EQ(counts, r.counts);
        EXPECT_EQ(allocations, r.allocations);
        EXPECT_EQ(clears, r.clears);
        EXPECT_EQ(gt_hex(f.get8(CHILD + act::KIND)), gt_hex(r.kind));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        // The place ahead is 0x500000, 80 units. In the row with its own registers it is built
        // from -256 and added to R1, giving 0x00C00000, so the fighter's x plays no part there.
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::SCALE)), gt_hex(r.scale));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::DEPTH_BIAS)), gt_hex(r.bias));
    }
}

// Mode 37 (the dragged object) entered inside its frame, R14 the fighter: the flight step, the frame
// test, the allocation, the link's drop and the x are each not run again before the point.
TEST(St112ThirdKindModeEntries, DraggedObject) {
    // link is the fighter's word at +12, the object being dragged or 0, and state the object's
    // word at +2. Which object is placed goes by the link, whether a new one is made by the frame.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint32_t link;
        uint16_t state;
        std::function<void(sh2_ctx &)> regs;
        size_t allocations, attributes;
        uint32_t link_after, colour, side, x, height;  // the object's fields afterwards
    };
    constexpr uint32_t E8 = 0xEEu, E16 = 0xEEEEu, E32 = 0xEEEEEEEEu;
    const uint32_t px = X + 0x00400000u, py = Y - 0x00100000u;  // facing 0, both scales 1.0
    const row rows[] = {
        {"frame test on R0 = 2 (the frame is 3): the object, not placed", 0x060A1BC4, 3, 0, 0,
         [](sh2_ctx &c) { c.r[0] = 2; }, 1, 1, CHILD, 0x1870, 0x21, E32, E32},
        {"frame test on R0 = 3 (the frame is 2): none made, the held one placed", 0x060A1BC4, 2, CHILD, 0,
         [](sh2_ctx &c) { c.r[0] = 3; }, 0, 0, CHILD, E16, E8, px, py},
        {"+261 from R3, R5 the object", 0x060A1C4C, 3, 0, 0,
         [](sh2_ctx &c) { c.r[0] = 261, c.r[3] = 0x55, c.r[5] = c.r[13] = CHILD; }, 0, 1, 0, E16, 0x55, E32,
         E32},
        {"placing past the state test: the link kept at state 3", 0x060A1C78, 2, CHILD, 3,
         [](sh2_ctx &c) { c.r[0] = 187, c.r[4] = CHILD, c.r[5] = 2; }, 0, 0, CHILD, E16, E8, px, py},
        {"height from R2 and R3", 0x060A1CA0, 2, CHILD, 0,
         [](sh2_ctx &c) { c.r[0] = 128, c.r[2] = 0x00400000u, c.r[3] = 0x100, c.r[4] = CHILD, c.r[5] = 2; },
         0, 0, CHILD, E16, E8, E32, 0x003FF000u},
    };
    // The first two rows contradict the frame byte with R0, and R0 decides. The new object is
    // linked and gets its fields but no place in the same run; a held one is put 0x400000 ahead
    // and 0x100000 up.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        size_t allocations = 0, attributes = 0;
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [&allocations](sh2_ctx &c) {
            ++allocations;
            c.r[0] = CHILD;
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(a);
        f.stub(game::F_0606F434, [&attributes](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], CHILD);
            ++attributes;
        });
        f.put8(ME + act::FRAME, r.frame);
        f.put16(ME + act::FRAME_TIMER, 0);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        // A speed of one unit a tick, so that a flight step run by mistake would move the fighter
        // off X and fail the check below.
        f.put32(ME + act::VX, 0x00010000u);
        f.put32(ME + act::FLOOR, 0x7F000000u);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 0x100);
        f.put8(ME + 261, 0x21);
        f.put32(ME + 12, r.link);
        f.fill(CHILD, CHILD + 320, 0xEE);
        // Has to follow the fill, which covers this word too. State 3 comes with a row that enters
        // past the state test and so keeps its link.
        f.put16(CHILD + 2, r.state);
        for (uint32_t reg : {14u, 13u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        f.c.r[14] = ME;
        // Last before the run: a row may replace R13 or other registers, but R14 stays the fighter
        // in all of them.
        r.regs(f.c);
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(gt_hex(f.get32(ME + act::X)), gt_hex(X)) << "the flight step not run again";
        EXPECT_EQ(allocations, r.allocations);
        EXPECT_EQ(attributes, r.attributes);
        // The link store lies between the allocation and the +261 store: the row that allocates
        // ends with the link set, the one that starts at +261 with it still 0.
        EXPECT_EQ(gt_hex(f.get32(ME + 12)), gt_hex(r.link_after));
        EXPECT_EQ(gt_hex(f.get16(CHILD + act::COLOUR)), gt_hex(r.colour));
        EXPECT_EQ(gt_hex(f.get8(CHILD + 261)), gt_hex(r.side));
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), gt_hex(r.x));
        // The row with R2 = 0x00400000 and R3 = 0x100 expects 0x1000 less, 16 times R3, so at that
        // entry a shift of 4 is still to come. The x was stored before it and keeps the filler.
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), gt_hex(r.height));
    }
}

// Modes 38 (the fired object in the air) and 40 (the fired object before free flight) with their frame
// pushed (R14, R13, R12, PR, MACL, then the cosine word and the sine word), R13 the fighter: each entry
// goes on from its own step, the steps before it (the x step, the jump test, the random number, the
// angle, the first clears and stores) left as they were.
void fired_frame(rig &g, int16_t sine, int16_t cosine) {
    // The saved registers are pushed first, while they are canaries; a row sets R14 only after
    // this call. The cosine is pushed last and lies at R15, the sine at R15 + 4, each as a word in
    // the upper half of its slot.
    for (int reg : {14, 13, 12}) g.f.push_arg(g.f.c.r[reg]);
    g.f.push_arg(g.f.c.pr);
    g.f.push_arg(g.f.c.macl);
    g.f.push_arg((uint32_t)(uint16_t)sine << 16);
    g.f.push_arg((uint32_t)(uint16_t)cosine << 16);
    g.f.c.r[13] = ME;
}

TEST(St112ThirdKindModeEntries, FiredObjects) {
    constexpr uint32_t FILL = 0x5A5A5A5Au;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        std::function<void(rig &)> set;
        std::function<void(rig &)> check;
    };
    // What each launch must end with, wherever it was entered: the bias one above the fighter's,
    // the stats copy, sound 29 and one effect at the child's x. The effect's x is compared with
    // the child's field rather than with a number, so it also holds where the x store was skipped
    // and the filler remains.
    auto launched = [](rig &g, uint32_t child) {
        EXPECT_EQ(g.f.get16(child + act::DEPTH_BIAS), g.f.get16(ME + act::DEPTH_BIAS) + 1u);
        bool stats = false;
        for (auto &k : g.f.calls) stats |= k.addr == game::F_0606F434 && k.r[4] == ME && k.r[5] == child;
        EXPECT_TRUE(stats) << "the stats copied to the child";
        EXPECT_EQ(g.sounds, std::vector<uint32_t>{29});
        ASSERT_EQ(g.random.size(), 1u) << "the effect at the child";
        EXPECT_EQ(gt_hex(g.random[0].x), gt_hex(g.f.get32(child + act::X)));
    };
    const row rows[] = {
        {"mode 38's new x from R5: the speed not added again", 0x060A1D4C, 0,
         [](rig &g) {
             // The speed would move the fighter by one unit if it were added again; R5 already
             // holds the finished x, which is unlike X plus the speed.
             g.f.put32(ME + act::VX, 0x10000);
             g.f.put32(ME + act::VHEIGHT, 0x20000);
             g.f.put32(ME + act::AHEIGHT, 0x1000);
             fired_frame(g, 0, 0);
             g.f.c.r[0] = 124, g.f.c.r[5] = 0x01230000u;
         },
         [](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(ME + act::X)), "01230000");
             // The acceleration goes into the speed first and the new speed into the height:
             // 0x20000 + 0x1000 = 0x21000, and the height moves by 0x21000, not 0x20000.
             EXPECT_EQ(gt_hex(g.f.get32(ME + act::VHEIGHT)), "00021000");
             EXPECT_EQ(gt_hex(g.f.get32(ME + act::HEIGHT)), gt_hex(Y + 0x21000u));
             EXPECT_TRUE(g.f.calls.empty());
         }},
        {"mode 38 at the launch test: no jump test, the launch", 0x060A1D82, 2,
         [](rig &g) {
             // A press and an air jump in hand, so that the jump test would have something to act
             // on if it were run.
             g.f.put16(ME + act::PRESSED, 0x10);
             g.f.put8(ME + act::AIR_JUMPS, 1);
             g.f.random_script({0x47});
             fired_frame(g, 0, 0);
         },
         [=](rig &g) {
             for (auto &k : g.f.calls) EXPECT_NE(k.addr, game::F_0606ABD6);
             EXPECT_EQ(gt_hex(g.f.get32(ME + act::X)), gt_hex(X)) << "no x step";
             // The low six bits of the draw are added to 320: 0x47 & 63 = 7 gives 327. The launch
             // angle therefore lies between 320 and 383.
             EXPECT_EQ(g.sines, std::vector<uint32_t>{327});
             ASSERT_EQ(g.children.size(), 1u);
             launched(g, g.children[0]);
         }},
        {"mode 38's angle from R0 and R14 = 63: no random number", 0x060A1DA4, 2,
         [](rig &g) {
             fired_frame(g, 0, 0);
             // R14 is the mask here and not yet the child. 0xC5 & 63 = 5, and 320 + 5 = 325.
             g.f.c.r[0] = 0xC5, g.f.c.r[14] = 63;
         },
         [](rig &g) {
             EXPECT_EQ(g.f.draws(), 0);
             EXPECT_EQ(g.sines, std::vector<uint32_t>{325});
         }},
        {"mode 38's count call: the angle words as found", 0x060A1DBE, 2,
         [](rig &g) {
             // The sine and cosine are arbitrary and match no single angle, so the speeds below
             // can come only from these locals.
             fired_frame(g, 100, -200);
             // R4 is the object's size in bytes; the counting stub turns 320 into 3 records.
             g.f.c.r[3] = k0::F_060094F4, g.f.c.r[4] = 320;
         },
         [=](rig &g) {
             EXPECT_TRUE(g.sines.empty());
             ASSERT_EQ(g.children.size(), 1u);
             const uint32_t o = g.children[0];
             // Each speed is 32 times its word. The height's takes the cosine with the sign
             // turned, so -200 gives +6400.
             EXPECT_EQ(gt_hex(g.f.get32(o + act::VX)), gt_hex(100u * 32u));
             EXPECT_EQ(gt_hex(g.f.get32(o + act::VHEIGHT)), gt_hex(200u * 32u));
             launched(g, o);
         }},
        {"mode 38's action byte from R3: the type byte left", 0x060A1E08, 2,
         [](rig &g) {
             // The filler goes over the whole child first, so the type byte, stored just before
             // this entry, reads 0x5A and the action byte after it reads 9.
             g.f.fill(CHILD, CHILD + 320, 0x5A);
             fired_frame(g, 0, 0);
             g.f.c.r[14] = CHILD, g.f.c.r[3] = 9, g.f.c.r[4] = 64;
         },
         [=](rig &g) {
             EXPECT_EQ(g.f.get8(CHILD + act::KIND), 0x5Au);
             EXPECT_EQ(g.f.get8(CHILD + act::ACTION), 9u);
             EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 4u);
             EXPECT_EQ(g.f.get16(CHILD + act::COLOUR), 64u);
             EXPECT_EQ(g.f.get16(CHILD + 182), 64u);
             launched(g, CHILD);
         }},
        {"mode 38's height from R3 = +168: the x left", 0x060A1E3A, 2,
         [](rig &g) {
             g.f.fill(CHILD, CHILD + 320, 0x5A);
             fired_frame(g, 0, 0);
             // R3 is the word itself; the height is the fighter's less 3 * 0x1000, so 0x01FFD000.
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 168, g.f.c.r[3] = 3;
         },
         [=](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(FILL));
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::HEIGHT)), gt_hex(Y - (3u << 12)));
             EXPECT_EQ(g.f.get16(CHILD + 182), 64u);
             launched(g, CHILD);
         }},
        {"mode 38 from the store of +148: +144 to +156 left", 0x060A1E7A, 2,
         [](rig &g) {
             g.f.fill(CHILD, CHILD + 320, 0x5A);
             fired_frame(g, 0, 0);
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 148, g.f.c.r[4] = 64, g.f.c.r[12] = 0;
         },
         [=](rig &g) {
             EXPECT_EQ(g.f.get32(CHILD + 148), 0u);
             // These three were stored before the +148 word, so the filler stays; the owner at +8
             // comes after it.
             for (uint32_t off : {144u, 152u, 156u})
                 EXPECT_EQ(gt_hex(g.f.get32(CHILD + off)), gt_hex(FILL)) << off;
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + 8)), gt_hex(ME));
             launched(g, CHILD);
         }},
        {"mode 40's colour from R4: the mode byte left", 0x060A217C, 2,
         [](rig &g) {
             g.f.fill(CHILD, CHILD + 320, 0x5A);
             fired_frame(g, 0, 0);
             // R4 = 64 is the colour about to be stored, one step after the mode byte.
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 263, g.f.c.r[4] = 64;
         },
         [=](rig &g) {
             EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 0x5Au);
             EXPECT_EQ(g.f.get16(CHILD + act::COLOUR), 64u);
             // 0x100 << 14 is 0x400000, 64 units ahead of the fighter.
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(X + (0x100u << 14)));
             launched(g, CHILD);
         }},
        {"mode 40 from the store of +152: +156 left", 0x060A21DE, 2,
         [](rig &g) {
             g.f.fill(CHILD, CHILD + 320, 0x5A);
             fired_frame(g, 0, 0);
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 156, g.f.c.r[4] = 64, g.f.c.r[12] = 0;
         },
         [=](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + 156)), gt_hex(FILL));
             // Mode 40 stores +156 before +152 and +148, so entering here leaves only +156 with
             // the filler.
             EXPECT_EQ(g.f.get32(CHILD + 152), 0u);
             EXPECT_EQ(g.f.get32(CHILD + 148), 0u);
             launched(g, CHILD);
         }},
        {"mode 40's request word +50 from R2 | R3: the earlier fields left", 0x060A2252, 2,
         [](rig &g) {
             g.f.fill(CHILD, CHILD + 320, 0);
             // The request takes its facing and bias from the child, so the child gets values that
             // differ from the fighter's.
             g.f.put8(CHILD + act::FACING, 1);
             g.f.put16(CHILD + act::DEPTH_BIAS, 9);
             fired_frame(g, 0, 0);
             g.f.c.r[14] = CHILD, g.f.c.r[4] = REQ, g.f.c.r[2] = 0x41, g.f.c.r[3] = 0x1800;
         },
         [](rig &g) {
             EXPECT_EQ(g.f.get16(REQ + 50), 0x1841u);
             EXPECT_EQ(g.f.get8(REQ + 55), 1u);
             EXPECT_EQ(g.f.get16(REQ + 46), 9u);
             // +42 and +52 were written before this entry and keep the request's filler, while +46
             // and +55 come after it. The sound is also behind, so the spawner is the only call.
             EXPECT_EQ(g.f.get16(REQ + 42), 0xAAAAu);
             EXPECT_EQ(g.f.get8(REQ + 52), 0xAAu);
             ASSERT_EQ(g.f.calls.size(), 1u);
             EXPECT_EQ(g.f.calls[0].addr, game::F_06077FFC);
             EXPECT_TRUE(g.sounds.empty());
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, 0);
        // The highest signed value, so the heights in these rows stay below it and no landing
        // comes between the steps.
        g.f.put32(ME + act::FLOOR, 0x7FFFFFFFu);
        r.set(g);
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        // R12 to R14 are the registers this frame saves, so only they are held to their canaries.
        for (int reg = 12; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        r.check(g);
    }
}

// Mode 28 with its frame pushed (R14, R13, R12, R11, PR, MACL), R13 the fighter, R11 = 32, R12 = 0: the
// first child's x from the product << 10 in R2 and the fighter's x in R3 (its earlier fields left), and
// the second child from its set-ups on (no allocation asked again).
TEST(St112ThirdKindModeEntries, PairRelease) {
    constexpr uint32_t FILL = 0x5A5A5A5Au;
    // The first entry is in the middle of the first child and still has the second to make; the
    // second begins with the second child itself, taken from R14.
    for (uint32_t entry : {0x060A0FF0u, 0x060A1056u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig g(2, 0);
        g.f.fill(CHILD, CHILD + 320, 0x5A);
        for (int reg : {14, 13, 12, 11}) g.f.push_arg(g.f.c.r[reg]);
        g.f.push_arg(g.f.c.pr);
        g.f.push_arg(g.f.c.macl);
        g.f.c.r[13] = ME, g.f.c.r[14] = CHILD, g.f.c.r[11] = 32, g.f.c.r[12] = 0;
        // facing 0: D = -1, so the product is -(+166)
        g.f.c.r[0] = 124, g.f.c.r[2] = (uint32_t)-0x100 << 10, g.f.c.r[3] = X;
        g.f.run_raw(entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        for (int reg = 11; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        int allocations = 0;
        // Each comparison adds 0 or 1. The recorded calls are counted here, and the rig's
        // allocator gives the second child an address of its own, so the checks on CHILD still
        // read the first one.
        for (auto &k : g.f.calls) allocations += k.addr == k0::F_06009478;
        if (entry == 0x060A0FF0u) {
            EXPECT_EQ(g.f.get16(CHILD + 182), 0x5A5Au) << "the stores before the x left";
            EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 0x5Au);
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(X + (0x100u << 13)));
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VX)), "00040000");
            EXPECT_EQ(allocations, 1) << "the second child";
        } else {
            ASSERT_FALSE(g.f.calls.empty());
            EXPECT_EQ(g.f.calls[0].addr, game::F_0606CCFC);
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(CHILD));
            EXPECT_EQ(allocations, 0);
            // R11 = 32 ends up here; in the other branch the same word keeps its filler because
            // the store lies before that entry.
            EXPECT_EQ(g.f.get16(CHILD + 182), 32u);
            EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 28u);
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(X - (0x100u << 13)));
            // The opposite speed to the first child's 0x00040000, so the two fly apart at four
            // units a tick.
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VX)), "FFFC0000");
        }
        EXPECT_EQ(g.f.get32(CHILD + act::VHEIGHT), 0u);
        // The height is not fixed to a number, only shown to have been written in both runs.
        EXPECT_NE(gt_hex(g.f.get32(CHILD + act::HEIGHT)), gt_hex(FILL));
    }
}

// Free flight inside its frame (R14, R13, R12, PR pushed; R12 = 1, R13 = 0, R4 = -0.375, R5 = 0.375):
// at the down key it goes by T alone (the held word not read again), at the x drag by R3 alone (the
// speed word not read for the test).
TEST(St112ThirdKindModeEntries, FlightInnerSteps) {
    // held and vx are chosen against t and r3: up held with T clear, down held with T set, and a
    // positive speed with R3 at 0. A routine that read the memory again would go the other way in
    // those rows.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t t, r3, r6;
        uint16_t held;
        uint32_t vx, vy;
        uint32_t want_vx, want_vy;
    };
    const row rows[] = {
        {"down key, T clear: the step though only up is held", 0x060A2360, 0, 0, 0x20, 0x10, 0, 0x10000, 0,
         0x16000},
        {"down key, T set: no step though down is held", 0x060A2360, 1, 0, 0x20, 0x20, 0, 0x10000, 0,
         0x10000},
        {"x drag on R3 > 0: the speed steps down", 0x060A23C0, 0, 1, 0xFFFF0000u, 0, 0x30000, 0, 0x2A000, 0},
        {"x drag on R3 <= 0: the speed steps up", 0x060A23C0, 0, 0, 0xFFFF0000u, 0, 0x30000, 0, 0x36000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st112_module};
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606C5F0);
        f.fill(ME, ME + 440, 0);
        f.put8(ME + act::ACTION, 53);
        // The highest signed value, to keep the small moves of these rows from reaching the floor.
        f.put32(ME + act::FLOOR, 0x7FFFFFFFu);
        f.put16(ME + act::HELD, r.held);
        f.put32(ME + act::VX, r.vx);
        f.put32(ME + act::VHEIGHT, r.vy);
        for (uint32_t reg : {14u, 13u, 12u}) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.c.r[14] = ME, f.c.r[12] = 1, f.c.r[13] = 0;
        // R5 is the step 0x6000 and R4 its negative. The down step gives 0x10000 + 0x6000 =
        // 0x16000; the drag takes 0x30000 to 0x2A000 when R3 is positive and to 0x36000 otherwise.
        f.c.t = r.t, f.c.r[3] = r.r3, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = r.r6;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int reg = 12; reg <= 14; ++reg) EXPECT_EQ(gt_hex(f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        EXPECT_EQ(gt_hex(f.get32(ME + act::VX)), gt_hex(r.want_vx));
        // The speed of the height is checked for the down key alone; the drag rows concern only
        // the x speed.
        if (r.entry == 0x060A2360) {
            EXPECT_EQ(gt_hex(f.get32(ME + act::VHEIGHT)), gt_hex(r.want_vy));
        }
    }
}

// Mode 46 inside its frame (R14, R13, R12, R11, PR, MACL, then the cosine and the sine words) at the
// piece's second set-up: R11 = 256, R12 the strength, R13 the fighter, R14 the piece; the angle, the
// allocation and the first set-up are not made again.
TEST(St112ThirdKindModeEntries, FallingPieceFromItsSecondSetUp) {
    rig g(2, 2);
    g.f.fill(CHILD, CHILD + 320, 0x5A);
    for (int reg : {14, 13, 12, 11}) g.f.push_arg(g.f.c.r[reg]);
    g.f.push_arg(g.f.c.pr);
    g.f.push_arg(g.f.c.macl);
    g.f.push_arg((uint32_t)(uint16_t)300 << 16);            // the sine at R15 + 4
    g.f.push_arg((uint32_t)(uint16_t)(int16_t)-100 << 16);  // the cosine at R15
    // R14 is the piece the skipped allocation would have returned, and R12 the strength 272.
    g.f.c.r[11] = 256, g.f.c.r[12] = 0x110, g.f.c.r[13] = ME, g.f.c.r[14] = CHILD;
    g.f.run_raw(0x060A2D66);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    for (int reg = 11; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
    EXPECT_TRUE(g.sines.empty());
    EXPECT_TRUE(g.children.empty());
    ASSERT_FALSE(g.f.calls.empty());
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CD04);
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(CHILD + 76));
    EXPECT_EQ(g.f.get8(CHILD + act::ACTION), 17u);
    EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 22u);
    // 300 * 8 / 256 = 9, so 272 * 9 = 2448 or 0x990.
    EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VX)), gt_hex(0x110u * (300u * 8u / 256u)));
    EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VHEIGHT)), "00080000");
    // -800 / 256 truncates to -3, where rounding down would give -4. The product with 272 is -816,
    // held as 0xFFFFFCD0.
    EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VDEPTH)), gt_hex(0x110u * (uint32_t)(-100 * 8 / 256)));
    EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::AHEIGHT)), "FFFFC000");
    EXPECT_EQ(g.f.get16(CHILD + 164), 0x110u);
    EXPECT_EQ(g.f.get16(CHILD + 182), 64u);
    EXPECT_EQ(g.f.calls.back().addr, game::F_0606F434);
    EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(ME));
    EXPECT_EQ(gt_hex(g.f.calls.back().r[5]), gt_hex(CHILD));
}

// The computer attack chooser inside its frame (R14 .. R8, PR, then three words) at the turn after its
// press toward the opponent with 0x0001: the turn through R11 with the fighter and the opponent, the pad
// words as they are.
TEST(St112ThirdKindModeEntries, ChooserTurnThroughR11) {
    // 0x400 past the fighter, beyond the 440 bytes cleared for it, so the two objects do not
    // overlap.
    constexpr uint32_t OPP = GT_SCRATCH + 0x400, TURN = 0x0606EEFEu;
    guest_fixture f{&st112_module};
    f.stub(TURN);
    f.fill(ME, ME + 440, 0);
    f.put16(ME + act::HELD, 0x80);
    f.put16(ME + act::PRESSED, 1);
    for (int reg = 14; reg >= 8; --reg) f.push_arg(f.c.r[reg]);
    f.push_arg(f.c.pr);
    // The three locals below the saved registers. The routine has to drop them before it pops, or
    // R8 to R14 would not come back as canaries.
    for (uint32_t v : {0xA0u, 0x80u, 0x100000u}) f.push_arg(v);
    f.c.r[14] = ME, f.c.r[13] = OPP, f.c.r[11] = TURN;
    f.run_raw(0x060A4C6E);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(gt_hex(f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(TURN));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ME));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(OPP));
    EXPECT_EQ(f.get16(ME + act::HELD), 0x80u);
    EXPECT_EQ(f.get16(ME + act::PRESSED), 1u);
}

}  // namespace
