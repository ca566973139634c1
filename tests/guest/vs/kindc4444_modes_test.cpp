// VS.BIN's character kind 060C4444: motion modes 17 (thirteen pieces), 26 (flashes), 27 (the braked
// leap) and 28 (particles, flash and projectile), spawners and kernel stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Each test seeds one object record in guest RAM, runs one motion-mode routine once and compares
// the object's fields, the recorded calls and the spawn requests with hand-worked values. The
// spawner stubs copy the shared request record at the moment of each call, because one routine may
// refill it many times. Anything the routine leaves alone keeps a fill pattern and so shows up as
// untouched. For the projectile the rig is wrapped in a second one that also stands in for the
// task creation and checks its arguments.
constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800, Q = vs::SPAWN_REQUEST;
// The positions are 16.16 fixed point, so 0x01000000 is 256.0, 0x00C00000 is 192.0 and 0x00600000
// is 96.0. Three different values make a mixed-up axis visible.
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00C00000, Z0 = 0x00600000;

// The request record as each spawner call saw it.
struct seen {
    uint32_t addr;
    // A copy of the 56 request bytes in guest order, not a pointer, since the next spawn
    // overwrites the record.
    std::vector<uint8_t> req;
};
struct rig {
    guest_fixture f{&vs_module};
    std::vector<seen> spawns;
    rig() {
        for (uint32_t a : {vs::F_060790F4, vs::F_060791C2, vs::F_060792C8, vs::F_0607989C})
            f.stub(a, [this, a](sh2_ctx &c) {
                // The spawner takes the request's address in R4; the snapshot below reads Q
                // directly, so this check ties the two together.
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
                std::vector<uint8_t> r;
                for (uint32_t k = 0; k < 56; ++k) r.push_back((uint8_t)f.get8(Q + k));
                spawns.push_back({a, r});
                c.r[0] = 0;
            });
        // Signed division of R1 by R0 with the quotient in R0. C++ division truncates toward zero,
        // and the zero test keeps a zero divisor from crashing the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The pattern marks request fields that a mode doesn't write; the tests look for 0xEEEE or
        // 0xEEEEEEEE there.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        // Half of SCALE, so a horizontal offset worked out with the wrong scale would come out
        // twice as large.
        f.put16(A + act::SCALE_X, 0x80);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::COLOUR, 0x1234);
        // The routines take the object in R4. It is set here once, so a rig is meant for a single
        // run.
        f.c.r[4] = A;
    }
};
uint32_t l32(const std::vector<uint8_t> &r, uint32_t o) {
    // Guest memory is big-endian: bytes 01 04 00 00 give 0x01040000. The casts come before the
    // shifts because a byte of 0x80 or more shifted by 24 would not fit a signed int.
    return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
}
uint32_t w16(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 8 | r[o + 1];
}

// Runs the mode with the animation at its end for both facings and compares all thirteen requests
// in spawn order, then repeats it with other end values to show that nothing happens.
TEST(VsKindC4444Modes, Mode17Pieces) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE((int)facing);
        rig g;
        g.f.stub(vs::F_0606D6E8);
        g.f.stub(vs::F_0606D70A);
        g.f.put8(A + act::FACING, facing);
        g.f.put8(A + act::ANIM_END, 1);
        // A value the mode has to replace; the check after the run expects 0.
        g.f.put8(A + act::ACTION, 99);
        g.f.run(vs::F_060C4684);
        ASSERT_EQ(g.spawns.size(), 13u);
        // The order matters as well as the set: the last two actions are 255 and then 254.
        const uint8_t actions[13] = {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 255, 254};
        // Horizontal offsets before scaling by SCALE_X and mirroring by the facing. Piece 0 at
        // facing 0 gives -1 x 0x80 x -0x800 = +0x40000, so x is 0x01040000; at facing 1 it is
        // 0x00FC0000.
        const int32_t kx[13] = {-0x800, -0x1400, 0x1000,  0,     -0x1600, 0x1400, -0x1400,
                                0x1400, -0x400,  -0x2000, 0xA00, -0x1400, 0x1C00};
        // Vertical offsets, scaled by 0x100 and subtracted from the height without mirroring.
        // Piece 0 gives 0x00C00000 - 0x480000 = 0x00780000.
        const int32_t ky[13] = {0x4800, 0x4200, 0x4200, 0x3C00, 0x3000, 0x3000, 0x2000,
                                0x1C00, 0x2000, 0x1000, 0x1000, 0x400,  0x400};
        // Facing 0 becomes -1 and facing 1 becomes +1.
        const int32_t s = 2 * facing - 1;
        for (int k = 0; k < 13; ++k) {
            const std::vector<uint8_t> &r = g.spawns[k].req;
            EXPECT_EQ(g.spawns[k].addr, vs::F_060792C8);
            EXPECT_EQ(r[52], actions[k]) << k;
            EXPECT_EQ(gt_hex(l32(r, 4)), gt_hex(X0 + (uint32_t)(s * 0x80 * kx[k]))) << k;
            EXPECT_EQ(gt_hex(l32(r, 8)), gt_hex(Y0 - (uint32_t)(0x100 * ky[k]))) << k;
            EXPECT_EQ(l32(r, 0), A);
            EXPECT_EQ(l32(r, 12), Z0);
            for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(l32(r, o), 0u) << o;
            // The one word between offsets 16 and 36 that isn't zero, which is why the loop above
            // leaves out 32.
            EXPECT_EQ(l32(r, 32), 0x4000u);
            EXPECT_EQ(w16(r, 42), 0x100u);
            EXPECT_EQ(w16(r, 46), 7u);
            EXPECT_EQ(w16(r, 50), 0x1234u);
            EXPECT_EQ(r[54], 28);
            EXPECT_EQ(r[55], facing);
            EXPECT_EQ(w16(r, 44), 0xEEEEu) << "not written";
        }
        // The restart and the speed clear on the object, after the last piece.
        ASSERT_GE(g.f.calls.size(), 2u);
        // The last two recorded calls. The pieces copy the object's fields into their requests, so
        // the object is reset only after they have been spawned.
        const call_rec &reset = g.f.calls[g.f.calls.size() - 2], &clear = g.f.calls.back();
        EXPECT_EQ(reset.addr, vs::F_0606D6E8);
        EXPECT_EQ(clear.addr, vs::F_0606D70A);
        EXPECT_EQ(gt_hex(reset.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(clear.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 0u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    }
    // Before the end nothing happens.
    for (uint8_t end : {0, 2, 0xFF}) {
        rig g;
        g.f.put8(A + act::ANIM_END, end);
        g.f.run(vs::F_060C4684);
        EXPECT_TRUE(g.f.calls.empty());
        // The empty list says that no guest RAM may change, the request record included.
        g.f.expect_ram_only({});
    }
}

// The flash depends on frame and timer, the change to standing on the end marker alone, so one
// step can do both, one of them or neither.
TEST(VsKindC4444Modes, Mode26Flashes) {
    struct row {
        uint8_t frame;
        uint16_t timer;
        uint8_t end;
        bool flash, stand;
    };
    // Frames 2, 10 and 18 flash, and only on timer 0. The third row flashes and stands in the same
    // step, the sixth stands on a frame without a flash, and the last shows that a timer of 0xFFFF
    // is not taken for 0.
    const row rows[] = {{2, 0, 0, true, false},       {10, 0, 0, true, false}, {18, 0, 1, true, true},
                        {18, 1, 0, false, false},     {3, 0, 0, false, false}, {0, 0, 1, false, true},
                        {10, 0xFFFF, 0, false, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << (int)r.frame << " timer " << r.timer);
        rig g;
        g.f.stub(vs::F_0606BAF8);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.put8(A + act::ANIM_END, r.end);
        // Facing 1 makes the inverted facing in the request, 0, differ from a plain copy.
        g.f.put8(A + act::FACING, 1);
        g.f.run(vs::F_060C4A56);
        ASSERT_EQ(g.spawns.size(), r.flash ? 1u : 0u);
        if (r.flash) {
            const std::vector<uint8_t> &req = g.spawns[0].req;
            EXPECT_EQ(g.spawns[0].addr, vs::F_060790F4);
            EXPECT_EQ(l32(req, 4), X0);
            EXPECT_EQ(l32(req, 8), Y0);
            EXPECT_EQ(l32(req, 12), Z0);
            for (uint32_t o = 16; o <= 36; o += 4) {
                EXPECT_EQ(l32(req, o), 0u) << o;
            }
            EXPECT_EQ(w16(req, 42), 0x200u);
            EXPECT_EQ(req[52], 65);
            EXPECT_EQ(req[54], 0);
            EXPECT_EQ(w16(req, 50), 128u);
            EXPECT_EQ(req[55], 0) << "the other facing";
            EXPECT_EQ(w16(req, 46), 7u);
            EXPECT_EQ(l32(req, 0), 0xEEEEEEEEu) << "no owner";
        }
        const bool stood = !g.f.calls.empty() && g.f.calls.back().addr == vs::F_0606BAF8;
        // The stand routine has to be the last call, after any flash.
        EXPECT_EQ(stood, r.stand);
        if (stood) {
            EXPECT_EQ(g.f.calls.back().r[4], A);
            // The return address is still the harness's own, so the mode jumps to the stand
            // routine as a tail call and does nothing afterwards.
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Each row is one step: the speeds are changed first, then the position moves by the new speeds,
// then the height is compared with the floor.
TEST(VsKindC4444Modes, Mode27Leap) {
    struct row {
        const char *name;
        uint32_t vx, ax, vy, ay, y, ground;
        uint8_t facing;
        uint32_t vx_after, x_after, vy_after, y_after;
        bool lands;
    };
    // Braking applies only to a speed above 1: 0x60000 - 0x2000 = 0x5E000. A speed of 2 falls to
    // 0xFFFFE002 and moves x backward for that step, while a speed that is already negative is set
    // to 1 without adding the braking.
    const row rows[] = {
        {"braked forward", 0x60000, 0xFFFFE000, 0xFFFA0000, 0x3000, 0x100000, 0x200000, 0, 0x5E000,
         X0 + 0x5E000, 0xFFFA3000, 0x100000 + 0xFFFA3000, false},
        {"backward", 0x60000, 0xFFFFE000, 0, 0x3000, 0x100000, 0x200000, 1, 0x5E000, X0 - 0x5E000, 0x3000,
         0x103000, false},
        {"raw 1 stays 1", 1, 0xFFFFE000, 0, 0, 0x100000, 0x200000, 0, 1, X0 + 1, 0, 0x100000, false},
        {"2 gains the braking", 2, 0xFFFFE000, 0, 0, 0x100000, 0x200000, 0, 0xFFFFE002, X0 + 0xFFFFE002, 0,
         0x100000, false},
        {"negative becomes 1", 0xFFFF0000, 0x100, 0, 0, 0x100000, 0x200000, 0, 1, X0 + 1, 0, 0x100000, false},
        {"lands at the ground", 0x10000, 0, 0x10000, 0, 0x1F0000, 0x200000, 0, 0x10000, X0 + 0x10000, 0x10000,
         0x200000, true},
        {"one short of the ground", 0x10000, 0, 0x10000, 0, 0x1EFFFF, 0x200000, 0, 0x10000, X0 + 0x10000,
         0x10000, 0x1FFFFF, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.stub(vs::F_0606BDB8);
        g.f.put32(A + act::VX, r.vx);
        g.f.put32(A + act::AX, r.ax);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.f.put32(A + act::AHEIGHT, r.ay);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::FLOOR, r.ground);
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(vs::F_060C4AF0);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx_after));
        // Facing 0 adds the new speed to x and facing 1 subtracts it, the opposite sign to the
        // piece offsets of mode 17.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        // Reaching the floor exactly is a landing: 0x1F0000 + 0x10000 = 0x200000 lands, while a
        // start one lower ends at 0x1FFFFF and makes no call.
        EXPECT_EQ(g.f.calls.size(), r.lands ? 1u : 0u);
        if (r.lands) {
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// Adds stubs for the projectile's task to the common rig. The argument is the record address that
// the creation call returns, and 0 plays the case of no room.
struct m28 {
    rig g;
    std::vector<uint32_t> handlers;
    m28(uint32_t task) {
        g.f.stub(vs::F_0606BAF8);
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            g.f.stub(a);
        g.f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u) << "the projectile's size";
            // This answer has to come back as R6 of the creation call, which the next stub checks.
            c.r[0] = 3;
        });
        g.f.stub(k0::F_06009478, [this, task](sh2_ctx &c) {
            // R7 carries the routine the new task will run; it is kept so that a test can count
            // the creations and compare the address.
            handlers.push_back(c.r[7]);
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            c.r[0] = task;
        });
    }
};

// Mode 28 by the sub-step: the particle of the frame on timer 1 (frames 0 to 14), the flash on frame 1
// timer 0, the projectile on frame 14 timer 0, standing at the end.
TEST(VsKindC4444Modes, Mode28Steps) {
    struct row {
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> spawns;
        bool projectile;
    };
    // The end marker is left alone, so only the spawns are at stake. Frame 14 is the last with a
    // particle, and its timer 1 and timer 0 steps do different things.
    const row rows[] = {{0, 1, {vs::F_0607989C}, false},
                        {1, 0, {vs::F_060790F4}, false},
                        {1, 1, {vs::F_0607989C}, false},
                        {14, 1, {vs::F_0607989C}, false},
                        {14, 0, {}, true},
                        {15, 1, {}, false},
                        {13, 0, {}, false},
                        {2, 2, {}, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << (int)r.frame << " timer " << r.timer);
        m28 t(P);
        t.g.f.put8(A + act::FRAME, r.frame);
        t.g.f.put16(A + act::FRAME_TIMER, r.timer);
        t.g.f.run(vs::F_060C4B78);
        std::vector<uint32_t> got;
        for (const seen &s : t.g.spawns) got.push_back(s.addr);
        EXPECT_EQ(got, r.spawns);
        EXPECT_EQ(t.handlers.size(), r.projectile ? 1u : 0u);
    }
    // The particle path: frame 1 (4.0 ahead), frame 9 (up 0x5000) and frame 3 (depth) at facing 1.
    struct pt {
        uint8_t frame, facing;
        int32_t kx, ky, kz;
    };
    // Frame 1 at facing 0 gives x = X0 - 0x80 x 0x4000 = 0x00E00000 and height = Y0 - 0x300000 =
    // 0x00900000. Frame 14 has a negative forward offset and so lands on the other side, at
    // 0x013C0000.
    for (const pt &p : {pt{1, 0, 0x4000, -0x3000, 0}, pt{9, 1, 0x3000, -0x5000, 0},
                        pt{3, 1, 0x1800, -0x3000, 0x1800}, pt{14, 0, -0x7800, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "path frame " << (int)p.frame);
        m28 t(P);
        t.g.f.put8(A + act::FRAME, p.frame);
        t.g.f.put16(A + act::FRAME_TIMER, 1);
        t.g.f.put8(A + act::FACING, p.facing);
        t.g.f.run(vs::F_060C4B78);
        ASSERT_EQ(t.g.spawns.size(), 1u);
        const std::vector<uint8_t> &q = t.g.spawns[0].req;
        const int32_t s = 2 * p.facing - 1;
        EXPECT_EQ(gt_hex(l32(q, 4)), gt_hex(X0 + (uint32_t)(s * 0x80 * p.kx)));
        // Here the offset is added, so the path's negative values move toward smaller heights; the
        // table of mode 17 holds positive values and subtracts them.
        EXPECT_EQ(gt_hex(l32(q, 8)), gt_hex(Y0 + (uint32_t)(0x100 * p.ky)));
        // The depth offset is scaled by 0x100 and takes no sign from the facing: 0x1800 gives
        // 0x00600000 + 0x180000 = 0x00780000.
        EXPECT_EQ(gt_hex(l32(q, 12)), gt_hex(Z0 + (uint32_t)(0x100 * p.kz)));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(l32(q, o), 0x10000u);
        for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(l32(q, o), 0u);
        EXPECT_EQ(w16(q, 42), 0x200u);
        EXPECT_EQ(q[52], 1);
        EXPECT_EQ(q[54], 0);
        EXPECT_EQ(w16(q, 50), 0x1840u);
        // The particle takes the object's own facing, unlike the flash of mode 26.
        EXPECT_EQ(q[55], p.facing);
        EXPECT_EQ(w16(q, 46), 7u);
        EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu);
    }
}

TEST(VsKindC4444Modes, Mode28Projectile) {
    struct row {
        const char *name;
        uint32_t variant;
        uint8_t facing;
        uint16_t scale;
        uint32_t vx, len, life, x;
        uint16_t pscale;
    };
    // The scale is quartered with truncation first and then tripled: 0xFE / 4 = 63 and 63 x 3 =
    // 0xBD, where tripling first would give 0xBE. For -5 the quarter is -1 and the result -3, or
    // 0xFFFD. Speed times life is 0x04000000 in both variants.
    const row rows[] = {
        {"slow, facing 0", 0, 0, 0x100, 0x40000, 6, 0x100, X0 + 0x480000, 0xC0},
        {"fast, facing 1", 1, 1, 0x100, 0x80000, 3, 0x80, X0 - 0x480000, 0xC0},
        {"fast by any non-zero +148", 0x80000000u, 0, 0x0FE, 0x80000, 3, 0x80, X0 + 0x0FE * 0x4800, 0xBD},
        {"negative scale divides toward zero", 0, 0, 0xFFFB, 0x40000, 6, 0x100, X0 + (uint32_t)(-5 * 0x4800),
         0xFFFD},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        m28 t(P);
        // With the record full of 0x77, a field expected to be 0 passes only if it was really
        // written.
        t.g.f.fill(P, P + 320, 0x77);
        t.g.f.put8(A + act::FRAME, 14);
        // The word at +148 chooses the variant here, the same field that mode 27 uses as its
        // braking.
        t.g.f.put32(A + act::AX, r.variant);
        t.g.f.put8(A + act::FACING, r.facing);
        t.g.f.put16(A + act::SCALE, r.scale);
        t.g.f.put8(A + act::BIT, 5);
        t.g.f.put8(A + act::SAVED_SIDE, 2);
        t.g.f.run(vs::F_060C4B78);
        ASSERT_EQ(t.handlers.size(), 1u);
        EXPECT_EQ(gt_hex(t.handlers[0]), gt_hex(vs::F_0607CB3A));
        // The set-up sequence on the blocks of the new record, in order.
        std::vector<std::pair<uint32_t, uint32_t>> setups;
        // The five set-up routines are picked out by address, as they all lie between the first
        // and the last of them.
        for (const call_rec &c : t.g.f.calls)
            if (c.addr >= vs::F_0606DDF4 && c.addr <= vs::F_0606DEB0) setups.push_back({c.addr, c.r[4]});
        EXPECT_EQ(setups, (std::vector<std::pair<uint32_t, uint32_t>>{{vs::F_0606DDF4, P},
                                                                      {vs::F_0606DDFC, P + 76},
                                                                      {vs::F_0606DE32, P + 100},
                                                                      {vs::F_0606DE54, P + 120},
                                                                      {vs::F_0606DEB0, P + 196}}));
        guest_fixture &f = t.g.f;
        EXPECT_EQ(f.get8(P + 186), 0u);
        EXPECT_EQ(f.get8(P + 86), 71u);
        EXPECT_EQ(f.get8(P + 263), 6u);
        EXPECT_EQ(f.get16(P + 160), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(P + 124)), gt_hex(r.x));
        EXPECT_EQ(f.get32(P + 128), Y0);
        EXPECT_EQ(f.get32(P + 132), Z0);
        // The speed is positive at either facing; only the start position is mirrored.
        EXPECT_EQ(gt_hex(f.get32(P + 136)), gt_hex(r.vx));
        EXPECT_EQ(f.get8(P + 92), r.len);
        EXPECT_EQ(f.get16(P + 182), r.life);
        EXPECT_EQ(gt_hex(f.get16(P + 164)), gt_hex(r.pscale));
        // The five words after the forward speed, +140 to +156, are cleared, so the variant word
        // at +148 is not carried over from the object.
        for (uint32_t o = 140; o <= 156; o += 4) {
            EXPECT_EQ(f.get32(P + o), 0u) << o;
        }
        EXPECT_EQ(f.get8(P + 187), r.facing);
        EXPECT_EQ(f.get16(P + 174), 7u);
        EXPECT_EQ(f.get8(P + 259), 5u);
        EXPECT_EQ(f.get8(P + 261), 2u);
    }
    // No room: nothing is written into a record, the mode goes on to its end test.
    m28 t(0);
    // The frame timer isn't set here; the end marker is, so that the step has something left to do
    // after the failed creation.
    t.g.f.put8(A + act::FRAME, 14);
    t.g.f.put8(A + act::ANIM_END, 1);
    t.g.f.run(vs::F_060C4B78);
    EXPECT_EQ(t.g.f.calls.back().addr, vs::F_0606BAF8);
    for (const call_rec &c : t.g.f.calls) {
        EXPECT_NE(c.addr, vs::F_0606DDF4);
    }
    t.g.f.expect_ram_only({});
}

}  // namespace
