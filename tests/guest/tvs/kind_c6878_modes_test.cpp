// Fighter kind 060C6878's motion modes 17 (thirteen pieces), 26 (the flashes), 27 (the braked leap) and
// 28 (sparks, puff and projectile) at TVS.BIN's addresses: spawners, object set-up and kernel stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// A is the fighter's record. P lies 0x800 above it and is the task block the allocation stub hands
// out in the projectile test. Q is the one request record that the spawners are expected to
// receive in R4.
constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800, Q = 0x060E2324;
// Positions are 16.16 fixed point: x 256.0, height 192.0 and depth 96.0. Three different values
// make a swapped axis show up as a failed check.
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00C00000, Z0 = 0x00600000;
constexpr uint32_t MODE17 = 0x060C4A5C, MODE26 = 0x060C4E2E, MODE27 = 0x060C4EC8, MODE28 = 0x060C4F50;
constexpr uint32_t FLASH = 0x060794CC, PIECE = 0x060796A0, SPARK = 0x06079C74;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, STAND = 0x0606BED0, LAND = 0x0606C190;
// Runs parallel to SETUP_AT: entry k here must be called with R4 at the block plus SETUP_AT[k].
// Keep both arrays in call order, because the projectile test compares the whole sequence.
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t SETUP_AT[5] = {0, 76, 100, 120, 196};  // the blocks they prepare

// The request record as each spawner call saw it.
struct seen {
    uint32_t addr;
    // A copy of the 56 bytes at Q. Q is reused for each request, so reading it after the run would
    // show only the last one.
    std::vector<uint8_t> req;
};
struct rig {
    guest_fixture f{&tvs_module};
    std::vector<seen> spawns;
    uint32_t sp = 0;  // R15 at the last spawner call
    // Stubs the spawners, the follow-up routines and the division, then fills in a fighter at
    // scale 1.0. Tests change single fields afterwards and call run themselves. R4 already holds
    // the fighter.
    rig() {
        for (uint32_t a : {FLASH, PIECE, SPARK})
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
                std::vector<uint8_t> r;
                for (uint32_t k = 0; k < 56; ++k) r.push_back((uint8_t)f.get8(Q + k));
                spawns.push_back({a, r});
                sp = c.r[15];
                c.r[0] = 0;  // no room: the result is not looked at
            });
        for (uint32_t a : {RESTART, CLEAR, STAND, LAND}) f.stub(a);
        // Signed division as the routines use it: dividend in R1, divisor and quotient in R0,
        // rounded toward zero. The zero test keeps a zero divisor from being undefined behaviour
        // on the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // A marker pattern that tells a field the routine left alone from one it set to zero.
        // Later checks for 0xEEEE and 0xEEEEEEEE rely on it.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        // SCALE_X and SCALE_Y differ on purpose: the expected x offsets are multiplied by 32 and
        // the y offsets by 64, so mixing them up fails.
        f.put16(A + act::SCALE_X, 32);
        f.put16(A + act::SCALE_Y, 64);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::COLOUR, 0x1234);
        f.c.r[4] = A;
    }
    // True when the last recorded call went to the given routine by a tail jump. PR then already
    // holds the sentinel return address of run, whereas an ordinary call would leave a return
    // address inside the routine. The empty test comes first because back() needs an element.
    bool ended_in(uint32_t to) const {
        return !f.calls.empty() && f.calls.back().addr == to && f.calls.back().pr == SH2_SENTINEL_PR &&
               f.calls.back().r[4] == A;
    }
};
// Joins four bytes in the SH-2's big-endian order: 00 FF 00 00 gives 0x00FF0000. The casts come
// before the shifts so that a top byte of 0x80 or more does not run into the sign of an int.
uint32_t l32(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
}
uint32_t w16(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 8 | r[o + 1];
}

// Mode 17: the thirteen pieces (row 12 action 255, row 13 action 254) placed by facing, the frame of
// R14 down to R11, PR and MACL, then action 0 in mode 1 even when no piece found room.
TEST(TvsKindC6878Modes, Mode17Pieces) {
    const uint8_t actions[13] = {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 255, 254};
    // Offsets before scaling, written for facing 1 and negated for facing 0. Row 0 gives -0x800 x
    // 32 = -0x10000, which is 1.0 to the left with facing 1 and 1.0 to the right with facing 0.
    const int32_t kx[13] = {-0x800, -0x1400, 0x1000,  0,     -0x1600, 0x1400, -0x1400,
                            0x1400, -0x400,  -0x2000, 0xA00, -0x1400, 0x1C00};
    // Heights above the fighter, subtracted because y grows downward. Row 0 gives 0x4800 x 64 =
    // 0x120000, so that piece starts 18.0 higher.
    const int32_t ky[13] = {0x4800, 0x4200, 0x4200, 0x3C00, 0x3000, 0x3000, 0x2000,
                            0x1C00, 0x2000, 0x1000, 0x1000, 0x400,  0x400};
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE((int)facing);
        rig g;
        g.f.put8(A + act::FACING, facing);
        g.f.put8(A + act::ANIM_END, 1);
        // Action 114 and motion 17 differ from the expected 0 and 1, so the final checks prove
        // that both bytes were written.
        g.f.put8(A + act::ACTION, 114);
        g.f.put8(A + act::MOTION, 17);
        const uint32_t sp0 = g.f.c.r[15];
        // Recognisable values for two registers the routine has to save. They are looked for in
        // its stack frame after the run.
        g.f.c.r[11] = 0x11111111;
        g.f.c.r[12] = 0x12121212;
        g.f.run(MODE17);
        // An ASSERT, since the lines below index the spawns and must not run past a shorter list.
        ASSERT_EQ(g.spawns.size(), 13u);
        EXPECT_EQ(l32(g.spawns[0].req, 4), facing ? 0x00FF0000u : 0x01010000u);
        EXPECT_EQ(l32(g.spawns[3].req, 4), X0) << "row 4 at x exactly";
        // Turns the facing into a sign: 0 gives -1 and 1 gives +1.
        const int32_t s = 2 * facing - 1;
        for (int k = 0; k < 13; ++k) {
            SCOPED_TRACE(k);
            const std::vector<uint8_t> &r = g.spawns[k].req;
            EXPECT_EQ(g.spawns[k].addr, PIECE);
            EXPECT_EQ(r[52], actions[k]);
            // The cast to unsigned lets a negative offset wrap modulo 2^32, so the addition acts
            // as a subtraction.
            EXPECT_EQ(gt_hex(l32(r, 4)), gt_hex(X0 + (uint32_t)(s * 32 * kx[k])));
            EXPECT_EQ(gt_hex(l32(r, 8)), gt_hex(Y0 - (uint32_t)(64 * ky[k])));
            EXPECT_EQ(l32(r, 0), A);
            EXPECT_EQ(l32(r, 12), Z0);
            // Offset 32 is missing from this list because it holds 0x4000, checked on the next
            // line.
            for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(l32(r, o), 0u) << o;
            EXPECT_EQ(l32(r, 32), 0x4000u);
            EXPECT_EQ(w16(r, 42), 0x100u);
            EXPECT_EQ(w16(r, 46), 7u);
            EXPECT_EQ(w16(r, 50), 0x1234u);
            EXPECT_EQ(r[54], 28);
            EXPECT_EQ(r[55], facing);
            EXPECT_EQ(w16(r, 40), 0xEEEEu) << "not written";
        }
        // The frame: R14, R13, R12, R11, PR, MACL from the top down.
        EXPECT_EQ(gt_hex(g.sp), gt_hex(sp0 - 24));
        // Six long words lie below the entry stack pointer: R14 at -4, R13 at -8, R12 at -12, R11
        // at -16, PR at -20 and MACL at -24.
        EXPECT_EQ(gt_hex(g.f.get32(sp0 - 12)), gt_hex(0x12121212u));
        EXPECT_EQ(gt_hex(g.f.get32(sp0 - 16)), gt_hex(0x11111111u));
        // Guards the size() - 2 index below, which would wrap to a huge number with fewer than two
        // calls.
        ASSERT_GE(g.f.calls.size(), 2u);
        EXPECT_EQ(g.f.calls[g.f.calls.size() - 2].addr, RESTART);
        EXPECT_EQ(g.f.calls.back().addr, CLEAR);
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), 0u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    }
    // Before the end nothing at all happens, not even to the position.
    for (uint8_t end : {0, 2, 0xFF}) {
        SCOPED_TRACE((int)end);
        rig g;
        g.f.put8(A + act::ANIM_END, end);
        g.f.run(MODE17);
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({});
    }
}

// Mode 26: a flash at the fighter on the first sub-step of frames 2, 10 and 18 (twice the scale, the
// other facing, no owner), standing by a tail jump at the animation's end.
TEST(TvsKindC6878Modes, Mode26Flashes) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint8_t end;
        bool flash, stand;
    };
    // The second row shows that the flash and the end test are independent: both happen in one
    // run, with the flash first. The last row shows that an end flag of 2 does not count as ended.
    const row rows[] = {
        {"frame 2", 2, 0, 0, true, false},
        {"frame 10, ended", 10, 0, 1, true, true},
        {"frame 18", 18, 0, 0, true, false},
        {"frame 18, second sub-step", 18, 1, 0, false, false},
        {"frame 3 only the end test", 3, 0, 1, false, true},
        {"end flag 2", 0, 0, 2, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FACING, 1);
        // Twice 0x8100 is 0x10200, and the 16-bit field keeps 0x0200. The value is chosen to show
        // that cut.
        g.f.put16(A + act::SCALE, 0x8100);
        g.f.run(MODE26);
        ASSERT_EQ(g.spawns.size(), r.flash ? 1u : 0u);
        if (r.flash) {
            const std::vector<uint8_t> &q = g.spawns[0].req;
            EXPECT_EQ(g.spawns[0].addr, FLASH);
            EXPECT_EQ(l32(q, 4), X0);
            EXPECT_EQ(l32(q, 8), Y0);
            EXPECT_EQ(l32(q, 12), Z0);
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(l32(q, o), 0u) << o;
            EXPECT_EQ(w16(q, 42), 0x0200u) << "twice the scale, 16 bits";
            EXPECT_EQ(q[52], 65);
            EXPECT_EQ(q[54], 0);
            EXPECT_EQ(w16(q, 50), 128u);
            EXPECT_EQ(q[55], 0) << "the other facing";
            EXPECT_EQ(w16(q, 46), 7u);
            EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu) << "no owner";
            EXPECT_EQ(w16(q, 40), 0xEEEEu);
            EXPECT_EQ(w16(q, 48), 0xEEEEu);
        }
        EXPECT_EQ(g.ended_in(STAND), r.stand);
    }
}

// Mode 27: the x speed above 1 (raw) gains the acceleration, else it is 1; x moves by it along the
// facing; y falls by the y speed after its gain; landing (tail jump) once y is not above the ground.
TEST(TvsKindC6878Modes, Mode27Leap) {
    struct row {
        const char *name;
        uint32_t vx, ax, vy, ay, y, ground;
        uint8_t facing;
        uint32_t x, nvx, ny;
        bool land;
    };
    // The speed is updated before the move, so 0x2000 - 0x2000 leaves x where it was. The
    // comparison with 1 is signed: 0xFFFF0000 is -1.0 and becomes 1. In the rising row y starts at
    // the ground but moves up by 0x5D000 before the landing test, so there is no landing. The last
    // row keeps y at 0x110000: this routine does not pull it back to the ground.
    const row rows[] = {
        {"braked to 0: no move", 0x2000, 0xFFFFE000u, 0, 0, 0, 0x100000, 0, X0, 0, 0, false},
        {"0 becomes 1", 0, 0xFFFFE000u, 0, 0, 0, 0x100000, 0, X0 + 1, 1, 0, false},
        {"1 stays 1", 1, 0x10000, 0, 0, 0, 0x100000, 0, X0 + 1, 1, 0, false},
        {"negative becomes 1, facing 1", 0xFFFF0000u, 0, 0, 0, 0, 0x100000, 1, X0 - 1, 1, 0, false},
        {"6.0 braked, facing 1", 0x60000, 0xFFFFE000u, 0, 0, 0, 0x100000, 1, X0 - 0x5E000, 0x5E000, 0, false},
        {"rising", 2, 0, 0xFFFA0000u, 0x3000, 0x100000, 0x100000, 0, X0 + 2, 2, 0x100000 - 0x5D000, false},
        {"lands exactly on the ground", 2, 0, 0x10000, 0, 0x0F0000, 0x100000, 0, X0 + 2, 2, 0x100000, true},
        {"below the ground", 2, 0, 0x20000, 0, 0x0F0000, 0x100000, 0, X0 + 2, 2, 0x110000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put32(A + act::VX, r.vx);
        g.f.put32(A + act::AX, r.ax);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.f.put32(A + act::AHEIGHT, r.ay);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::FLOOR, r.ground);
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(MODE27);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.nvx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.ny));
        EXPECT_EQ(g.f.get32(A + act::DEPTH), Z0);
        EXPECT_EQ(g.ended_in(LAND), r.land);
        // Without a landing the routine makes no call at all, so an unexpected extra call fails
        // here.
        EXPECT_EQ(g.f.calls.size(), r.land ? 1u : 0u);
    }
}

// Mode 28: a spark on the second sub-step of frames 0 to 14 at the frame's point, the puff on the
// first sub-step of frame 1, standing at the end.
TEST(TvsKindC6878Modes, Mode28Sparks) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint32_t spawner;  // 0: none
        // Offsets before scaling by 32, 64 and 0x100. For frame 3 they come to 3.0 in x, 12.0
        // upward and 24.0 in depth; with facing 0 the x offset is negated, giving x 253.0, height
        // 180.0 and depth 120.0.
        int32_t kx, ky, kz;
    };
    // Timer 0 is a frame's first sub-step and 1 its second. Frame 14 appears here only with timer
    // 1, because its first sub-step makes the projectile, which has its own test.
    const row rows[] = {
        {"frame 0 spark", 0, 1, SPARK, 0, -0x3000, -0x2000},
        {"frame 3 spark", 3, 1, SPARK, 0x1800, -0x3000, 0x1800},
        {"frame 12 spark", 12, 1, SPARK, -0x5000, -0x4000, 0},
        {"frame 14 spark on the second sub-step", 14, 1, SPARK, -0x7800, 0, 0},
        {"frame 15: none", 15, 1, 0, 0, 0, 0},
        {"frame 1 first sub-step: the puff", 1, 0, FLASH, 0, 0, 0},
        {"frame 2 first sub-step: nothing", 2, 0, 0, 0, 0, 0},
        {"frame 5 third sub-step: nothing", 5, 2, 0, 0, 0, 0},
    };
    for (uint8_t facing : {0, 1})
        for (const row &r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << ", facing " << (int)facing);
            rig g;
            g.f.put8(A + act::FRAME, r.frame);
            g.f.put16(A + act::FRAME_TIMER, r.timer);
            g.f.put8(A + act::FACING, facing);
            g.f.run(MODE28);
            ASSERT_EQ(g.spawns.size(), r.spawner ? 1u : 0u);
            EXPECT_FALSE(g.ended_in(STAND));
            // Rows without a spawner have no request to inspect.
            if (!r.spawner) continue;
            const std::vector<uint8_t> &q = g.spawns[0].req;
            EXPECT_EQ(g.spawns[0].addr, r.spawner);
            EXPECT_EQ(w16(q, 42), 0x200u);
            EXPECT_EQ(w16(q, 46), 7u);
            EXPECT_EQ(q[54], 0);
            EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu);
            if (r.spawner == FLASH) {
                EXPECT_EQ(q[52], 65);
                // The puff takes the opposite facing, while a spark keeps the fighter's own.
                EXPECT_EQ(q[55], 1 - facing);
                EXPECT_EQ(w16(q, 50), 128u);
                EXPECT_EQ(l32(q, 4), X0);
                for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(l32(q, o), 0u) << o;
                continue;
            }
            const int32_t s = 2 * facing - 1;
            EXPECT_EQ(q[52], 1);
            EXPECT_EQ(q[55], facing);
            EXPECT_EQ(w16(q, 50), 0x1840u);
            EXPECT_EQ(gt_hex(l32(q, 4)), gt_hex(X0 + (uint32_t)(s * 32 * r.kx)));
            // The y offset is added here, unlike for the pieces of mode 17, because the table
            // already holds negative values for upward.
            EXPECT_EQ(gt_hex(l32(q, 8)), gt_hex(Y0 + (uint32_t)(64 * r.ky)));
            EXPECT_EQ(gt_hex(l32(q, 12)), gt_hex(Z0 + (uint32_t)(0x100 * r.kz)));
            // 1.0 in each of these three fields, where the puff has zeros.
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(l32(q, o), 0x10000u) << o;
            for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(l32(q, o), 0u) << o;
        }
    rig g;
    g.f.put8(A + act::FRAME, 20);
    g.f.put8(A + act::ANIM_END, 1);
    g.f.run(MODE28);
    EXPECT_TRUE(g.ended_in(STAND));
}

// Mode 28's projectile on the first sub-step of frame 14: 72.0 in front at scale 1.0, three quarters of
// the scale, the fast (8.0, frame length 3, lifetime 128) or slow (4.0, 4, 256) variant by +148; no
// room in the task table skips it.
TEST(TvsKindC6878Modes, Mode28Projectile) {
    struct row {
        const char *name;
        uint32_t variant;
        uint8_t facing;
        uint32_t vx, len, life, x;
    };
    // The speed is positive for both facings; the direction is carried by the facing byte at +187,
    // and only the start x changes side. The variant 0x100 has a zero low byte, so it shows that
    // more than that byte is tested.
    const row rows[] = {
        {"fast, facing 0", 1, 0, 0x80000, 3, 128, X0 + 0x480000},
        {"slow, facing 0", 0, 0, 0x40000, 4, 256, X0 + 0x480000},
        {"slow, facing 1", 0, 1, 0x40000, 4, 256, X0 - 0x480000},
        {"fast, any non-zero variant", 0x100, 1, 0x80000, 3, 128, X0 - 0x480000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        // R6 must be the 3 returned by the stub above, which ties the two calls together. The
        // non-zero P returned here means that room was found.
        g.f.stub(k0::F_06009478, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(0x0607CF12u));
            c.r[0] = P;
        });
        for (uint32_t a : SETUPS) g.f.stub(a);
        // Fills the block with a non-zero pattern so that the fields expected to be 0 must really
        // have been stored.
        g.f.fill(P, P + 320, 0xAA);
        g.f.put8(A + act::FRAME, 14);
        g.f.put8(A + act::FACING, r.facing);
        // The variant shares the word at +148 with the x acceleration, hence the write through AX.
        g.f.put32(A + act::AX, r.variant);
        g.f.put8(A + 259, 5);
        g.f.put8(A + 261, 6);
        g.f.run(MODE28);
        EXPECT_TRUE(g.spawns.empty());
        std::vector<uint32_t> setups;
        for (const call_rec &c : g.f.calls)
            for (uint32_t k = 0; k < 5; ++k)
                if (c.addr == SETUPS[k]) {
                    setups.push_back(c.addr);
                    EXPECT_EQ(c.r[4], P + SETUP_AT[k]);
                }
        // Comparing the whole list checks order and number together: a missing, repeated or
        // swapped set-up call fails.
        EXPECT_EQ(setups, std::vector<uint32_t>(std::begin(SETUPS), std::end(SETUPS)));
        EXPECT_EQ(g.f.get8(P + 186), 0u);
        EXPECT_EQ(g.f.get8(P + 86), 71u);
        EXPECT_EQ(g.f.get8(P + 263), 6u);
        EXPECT_EQ(g.f.get16(P + 160), 0x1840u);
        EXPECT_EQ(gt_hex(g.f.get32(P + 124)), gt_hex(r.x));
        EXPECT_EQ(g.f.get32(P + 128), Y0);
        EXPECT_EQ(g.f.get32(P + 132), Z0);
        EXPECT_EQ(gt_hex(g.f.get32(P + 136)), gt_hex(r.vx));
        EXPECT_EQ(g.f.get8(P + 92), r.len);
        EXPECT_EQ(g.f.get16(P + 182), r.life);
        // Three quarters of the fighter's 0x100 is 0xC0, or 0.75.
        EXPECT_EQ(g.f.get16(P + 164), 0x00C0u);
        for (uint32_t o = 140; o <= 156; o += 4) EXPECT_EQ(g.f.get32(P + o), 0u) << o;
        EXPECT_EQ(g.f.get8(P + 187), r.facing);
        EXPECT_EQ(g.f.get16(P + 174), 7u);
        EXPECT_EQ(g.f.get8(P + 259), 5u);
        EXPECT_EQ(g.f.get8(P + 261), 6u);
    }
    // No room: nothing after the allocation.
    rig g;
    g.f.stub_ret(k0::F_060094F4, 3);
    g.f.stub_ret(k0::F_06009478, 0);
    g.f.put8(A + act::FRAME, 14);
    g.f.put8(A + act::ANIM_END, 1);
    g.f.run(MODE28);
    // The three calls are the two kernel calls of the allocation and the jump to standing, which
    // still happens because the animation has ended.
    EXPECT_EQ(g.f.calls.size(), 3u);
    EXPECT_TRUE(g.ended_in(STAND));
}

}  // namespace
