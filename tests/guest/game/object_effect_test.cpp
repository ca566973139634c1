// The effect object's steps that divide, spawn or follow: timed flight, riding piece, breaking piece
// and bouncing piece.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Tests steps that lean on other routines: division, random numbers, spawning, vector length and
// angles. The step struct prepares the record at E, its parent at P and the request block at Q,
// and stubs the division and the spawn call; steering adds stubs for the vector routines on top. A
// test fills in fields, runs one step by its guest address and checks the record and the copied
// requests. The record is zeroed, so state 0 afterwards means that the step let it run on, and 2
// that it ended.
constexpr uint32_t E = 0x060C1000, P = 0x060C2000, Q = 0x060978D0;
constexpr uint32_t TIMED = 0x06076272, RIDING = 0x06076370, BREAKING = 0x0607640E, BOUNCING = 0x060769EE;

struct step {
    guest_fixture f{&game_module};
    std::vector<call_rec> spawns;  // the request as each spawn saw it: R4 and a copy in r[]
    // Holds 56 bytes per spawn in call order. They are copied during the call because the next
    // request is built at the same address.
    std::vector<std::vector<uint8_t>> requests;
    // The request block starts as 0xEE, so a field that a step does not write can be told from one
    // it sets to 0. F_060082B4 needs no behaviour; its call is recorded by the fixture.
    step() {
        f.fill(E, E + 212, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put32(E + 8, P);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_060082B4);
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], Q);
            requests.push_back(f.get_bytes(Q, 56));
        });
    }
    void run(uint32_t entry) {
        f.c.r[4] = E;
        f.run(entry);
    }
    // Joins four bytes high byte first, the SH-2's order. at() throws if there was no spawn number
    // n.
    uint32_t req32(size_t n, uint32_t off) const {
        const auto &r = requests.at(n);
        return (uint32_t)r[off] << 24 | (uint32_t)r[off + 1] << 16 | (uint32_t)r[off + 2] << 8 | r[off + 3];
    }
    uint32_t req16(size_t n, uint32_t off) const {
        return (uint32_t)requests.at(n)[off] << 8 | requests.at(n)[off + 1];
    }
};

// The scale loses a sixteenth of itself per call once the lifetime on entry is 16 or less: 0x100 -
// 0x10 = 0xF0, and -0x20 + 2 = -0x1E. 0x0F stays, since 15 / 16 is 0. The speed is raised before
// the move, so X goes from 0 to -(0x10000 + 0x8000) = 0xFFFE8000.
TEST(EffectObjectSteps, TimedFlight) {
    struct row {
        const char *name;
        uint16_t life;
        int16_t scale;
        bool ends, moves;
        int16_t want_scale;
    } rows[] = {
        {"lifetime 0 ends at once", 0, 0x100, true, false, 0x100},
        {"lifetime 16: the first shrink", 16, 0x100, false, true, 0xF0},
        {"lifetime 17: no shrink yet", 17, 0x100, false, true, 0x100},
        {"small scale keeps", 5, 0x0F, false, true, 0x0F},
        {"negative scale toward zero", 5, -0x20, false, true, -0x1E},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step s;
        s.f.put16(E + 182, r.life);
        s.f.put16(E + 164, (uint16_t)r.scale);
        s.f.put32(E + 136, 0x10000);
        s.f.put32(E + 148, 0x8000);
        s.f.put32(E + 140, 0x20000);
        s.f.put8(E + 187, 1);
        s.run(TIMED);
        EXPECT_EQ(s.f.get16(E + 2), r.ends ? 2u : 0u);
        EXPECT_EQ(s.f.get16(E + 164), (uint16_t)r.want_scale);
        EXPECT_EQ(gt_hex(s.f.get32(E + 124)), gt_hex(r.moves ? 0xFFFE8000u : 0u))
            << "mirrored after the speed step";
        EXPECT_EQ(gt_hex(s.f.get32(E + 128)), gt_hex(r.moves ? 0x20000u : 0u));
    }
}

// While the parent is running or being set up, the piece sits at the parent's position plus its
// own offset: 0x00500000 + 0xFFF00000 = 0x00400000. Once the parent is ending or freed, it asks
// for one new object that takes over its position, scale and facing, and then ends itself.
TEST(EffectObjectSteps, RidingPiece) {
    struct row {
        const char *name;
        uint16_t run, state;
        bool follows;
    } rows[] = {
        {"parent running", 2, 1, true},
        {"parent set up", 2, 0, true},
        {"parent ending", 2, 2, false},
        {"parent freed", 0, 1, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step s;
        s.f.put16(P + 0, r.run);
        s.f.put16(P + 2, r.state);
        s.f.put32(P + 124, 0x00500000);
        s.f.put32(P + 128, 0x00600000);
        s.f.put32(P + 132, 0x00700000);
        s.f.put32(E + 136, 0xFFF00000);
        s.f.put32(E + 140, 0x00010000);
        s.f.put32(E + 144, 0x00020000);
        // Differs from the parent's X, so the request shows that the new object starts where the
        // piece last was.
        s.f.put32(E + 124, 0x01000000);
        s.f.put16(E + 164, 0x120);
        s.f.put16(E + 160, 0x3456);
        s.f.put8(E + 187, 1);
        s.f.put16(E + 174, 9);
        s.run(RIDING);
        if (r.follows) {
            EXPECT_EQ(gt_hex(s.f.get32(E + 124)), gt_hex(0x00400000)) << "the offset is not mirrored";
            EXPECT_EQ(gt_hex(s.f.get32(E + 132)), gt_hex(0x00720000));
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(s.f.get16(E + 2), 0u);
        } else {
            ASSERT_EQ(s.requests.size(), 1u);
            EXPECT_EQ(gt_hex(s.req32(0, 4)), gt_hex(0x01000000));
            EXPECT_EQ(s.req32(0, 16), 0u);
            EXPECT_EQ(s.req32(0, 20), 0u);
            EXPECT_EQ(gt_hex(s.req32(0, 32)), gt_hex(0x3800));
            EXPECT_EQ(gt_hex(s.req32(0, 28)), gt_hex(0xEEEEEEEE)) << "stale fields stay";
            EXPECT_EQ(s.req16(0, 42), 0x120u);
            EXPECT_EQ(s.requests[0][52], 70u);
            EXPECT_EQ(s.requests[0][54], 12u);
            EXPECT_EQ(s.req16(0, 50), 0x3456u);
            EXPECT_EQ(s.requests[0][55], 1u);
            EXPECT_EQ(s.req16(0, 46), 9u);
            EXPECT_EQ(s.f.get16(E + 2), 2u);
        }
    }
}

// The speed becomes 0x6000 + 0x2000 = 0x8000 before the move, so 0xF8000 lands exactly on the
// floor at 0x100000 and goes on, while 0xF8001 ends one unit below and breaks. The two new pieces
// fly apart: the second takes the first one's sideways speeds negated, so two random numbers serve
// for both.
TEST(EffectObjectSteps, BreakingPiece) {
    struct row {
        const char *name;
        uint32_t height;  // before the step; velocity 0x8000 downward, floor 0x100000
        bool breaks;
    } rows[] = {{"reaching the floor exactly", 0xF8000, false}, {"one unit below", 0xF8001, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step s;
        s.f.put32(E + 120, 0x100000);
        s.f.put32(E + 128, r.height);
        s.f.put32(E + 140, 0x6000);
        s.f.put32(E + 152, 0x2000);
        s.f.put16(E + 164, (uint16_t)-3);
        s.f.random_script({0x00030000, 0x00001000});
        s.run(BREAKING);
        EXPECT_EQ(s.f.get32(E + 140), 0x8000u);
        if (!r.breaks) {
            EXPECT_TRUE(s.requests.empty());
            // No numbers may be drawn without a break, or the random sequence would move on for
            // nothing.
            EXPECT_EQ(s.f.draws(), 0);
            continue;
        }
        ASSERT_EQ(s.requests.size(), 2u);
        EXPECT_EQ(s.f.calls[0].addr, k0::F_060082B4);
        EXPECT_EQ(s.f.calls[0].r[4], 36u);
        EXPECT_EQ(s.f.draws(), 2);
        const uint32_t a = 0x30000 - 0x20000, b = 0x01000 - 0x20000;
        EXPECT_EQ(gt_hex(s.req32(0, 16)), gt_hex(a));
        EXPECT_EQ(gt_hex(s.req32(0, 24)), gt_hex(b));
        EXPECT_EQ(gt_hex(s.req32(1, 16)), gt_hex(0u - a));
        EXPECT_EQ(gt_hex(s.req32(1, 24)), gt_hex(0u - b));
        for (size_t n = 0; n < 2; ++n) {
            EXPECT_EQ(gt_hex(s.req32(n, 20)), gt_hex(0xFFFF8000u));
            // -3 / 2 is -1, stored as 0xFFFF; an arithmetic shift would give -2.
            EXPECT_EQ(s.req16(n, 42), 0xFFFFu) << "-3 / 2 toward zero";
            EXPECT_EQ(s.requests[n][54], 13u);
            EXPECT_EQ(gt_hex(s.req32(n, 8)), gt_hex(r.height + 0x8000));
        }
        EXPECT_EQ(s.f.get16(E + 2), 2u);
    }
}

// A first contact while falling keeps two thirds of the speed and turns Y round: 0x10000 becomes
// 0xAAAA, and 0x30000 becomes -0x20000. Cutting toward zero turns -0x10000 into 0xFFFF5556. The
// long at +156 counts the contacts, and a second one while falling ends the piece. A rising piece
// below the floor is left alone, since the bounce does not lift it out.
TEST(EffectObjectSteps, BouncingPiece) {
    struct row {
        const char *name;
        uint32_t height, vy, bounces;
        uint8_t ended_anim;
        bool ends, bounces_now;
    } rows[] = {
        {"first contact falling: bounce", 0x100000, 0x30000, 0, 0, false, true},
        {"second contact falling: end", 0x100000, 0x30000, 1, 0, true, false},
        {"below but rising: keeps rising", 0x100000, 0xFFFE0000, 1, 0, false, false},
        {"animation over", 0, 0x10000, 0, 1, true, false},
        {"above the floor", 0, 0x10000, 0, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step s;
        s.f.put32(E + 120, 0x80000);
        s.f.put32(E + 128, r.height);
        s.f.put32(E + 140, r.vy);
        s.f.put32(E + 136, 0x10000);
        s.f.put32(E + 144, 0xFFFF0000);
        s.f.put32(E + 156, r.bounces);
        s.f.put8(E + 88, r.ended_anim);
        s.run(BOUNCING);
        EXPECT_EQ(s.f.get16(E + 2), r.ends ? 2u : 0u);
        if (r.bounces_now) {
            EXPECT_EQ(gt_hex(s.f.get32(E + 136)), gt_hex(0xAAAA));
            EXPECT_EQ(gt_hex(s.f.get32(E + 140)), gt_hex(0xFFFE0000u));
            EXPECT_EQ(gt_hex(s.f.get32(E + 144)), gt_hex(0xFFFF5556u));
            EXPECT_EQ(s.f.get32(E + 156), 1u);
            EXPECT_EQ(gt_hex(s.f.get32(E + 128)), gt_hex(0x130000)) << "not moved back above the floor";
        } else {
            EXPECT_EQ(s.f.get32(E + 156), r.bounces);
        }
    }
}

}  // namespace

namespace {

constexpr uint32_t ARC = 0x06076570, HOMING = 0x060766FA, STREAK = 0x060768A6, ORBIT = 0x06076AD0;

// The steering steps with the kernel's absolute value, a plain vector length, direction, sine and
// cosine stood in for.
struct steering : step {
    std::vector<uint32_t> lengths;
    steering() {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [this](sh2_ctx &c) {  // |a| + |b| is enough to follow the arguments
            lengths.push_back(c.r[4]);
            lengths.push_back(c.r[5]);
            c.r[0] = c.r[4] + c.r[5];
        });
        f.stub(0x06009784, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 0xFFFF) << 16 | (c.r[5] & 0xFFFF); });
        // The upper half is filler that does not match the sign of the lower half, so a step that
        // uses the whole register instead of the signed low 16 bits gets a wrong position.
        f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = 0x10000u | (c.r[4] & 1023); });  // low half = angle
        f.stub(0x06009772,
               [](sh2_ctx &c) { c.r[0] = 0xFFFF0000u | (uint32_t)(-(int32_t)(c.r[4] & 1023) & 0xFFFF); });
    }
};

// The distance is 0x400000, so the aim lies 0x80000 above the target, at Y 0x80000, and an object
// level with the target climbs. The limit of 0x30000 is tested before 0x8000 is added, which lets
// 0x2C000 reach 0x34000. The move uses the velocity from before the steering, so X ends at the old
// vx.
TEST(EffectObjectSteps, HomingArcSteering) {
    struct row {
        const char *name;
        uint32_t vx, vy;
        uint32_t want_vx, want_vy;
    } rows[] = {
        {"below the limit: the step may pass it", 0x2C000, 0, 0x34000, 0xFFFF8000},
        {"at the limit: unchanged", 0x30000, 0, 0x30000, 0xFFFF8000},
        {"at minus the limit above the aim", 0x30000, 0xFFFD0000, 0x30000, 0xFFFD0000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        steering s;
        // target 0x400000 to the right and level: the aim lies D / 8 above it
        s.f.put32(E + 148, 0x400000);
        s.f.put32(E + 152, 0x100000);
        s.f.put32(E + 128, 0x100000);
        s.f.put32(E + 136, r.vx);
        s.f.put32(E + 140, r.vy);
        s.f.put8(E + 187, 1);
        s.run(ARC);
        EXPECT_EQ(gt_hex(s.f.get32(E + 136)), gt_hex(r.want_vx));
        EXPECT_EQ(gt_hex(s.f.get32(E + 140)), gt_hex(r.want_vy)) << "level with the target it climbs";
        EXPECT_EQ(gt_hex(s.f.get32(E + 124)), gt_hex(r.vx)) << "the facing is not applied";
        EXPECT_EQ(s.f.get16(E + 180), 1u);
        EXPECT_EQ(s.lengths, (std::vector<uint32_t>{0x400000, 0, 0x400000, 0}));
    }
    {
        SCOPED_TRACE("animation over: ends without moving");
        steering s;
        s.f.put8(E + 88, 1);
        s.f.put32(E + 136, 0x10000);
        s.run(ARC);
        EXPECT_EQ(s.f.get16(E + 2), 2u);
        EXPECT_EQ(s.f.get32(E + 124), 0u);
    }
}

// The target is left at 0 and the speed starts at 0, so the position is also the distance after
// the move. Arrival needs X, Y and Z below 0x200000 together, which is 32 pixels in 16.16.
TEST(EffectObjectSteps, HomingFlightArrival) {
    struct row {
        const char *name;
        uint32_t dx, dy, dz;  // distances after the move
        bool ends;
    } rows[] = {
        {"all below 32 pixels", 0x1FFFFF, 0x1F0000, 0, true},
        {"32 pixels on one axis", 0x1FFFFF, 0x200000, 0, false},
        {"past on X only", 0, 0x500000, 0x10000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        steering s;
        s.f.put16(E + 182, 30);
        s.f.put32(E + 124, r.dx);
        s.f.put32(E + 128, r.dy);
        s.f.put32(E + 132, r.dz);
        s.run(HOMING);
        EXPECT_EQ(s.f.get16(E + 2), r.ends ? 2u : 0u);
        EXPECT_EQ(gt_hex(s.f.get32(E + 136)), gt_hex(0xFFFF8000u)) << "at or past the target it slows";
    }
    {
        SCOPED_TRACE("lifetime 0 ends without moving");
        steering s;
        s.f.put32(E + 136, 0x10000);
        s.run(HOMING);
        EXPECT_EQ(s.f.get16(E + 2), 2u);
        EXPECT_EQ(s.f.get32(E + 124), 0u);
    }
}

// The direction is taken from whole pixels of the old velocity: -1.5 shifts down to -2 and Y gives
// 3, which the stub returns in its low half for +38. Then 16 is added to the X speed, and the move
// of 14.5 gives 0x000E8000. Facing 1 changes nothing.
TEST(EffectObjectSteps, Streak) {
    steering s;
    s.f.put16(E + 182, 10);
    s.f.put16(E + 164, 0x100);
    s.f.put32(E + 136, 0xFFFE8000);  // -1.5
    s.f.put32(E + 140, 0x00030000);
    s.f.put32(E + 148, 0x00100000);
    s.f.put8(E + 187, 1);
    s.run(STREAK);
    EXPECT_EQ(gt_hex(s.f.get16(E + 38)), gt_hex(0xFFFE0003 & 0xFFFF))
        << "the velocity before the acceleration";
    EXPECT_EQ(s.f.calls.back().r[4], 0xFFFFFFFEu) << "arithmetic shift";
    EXPECT_EQ(s.f.get16(E + 170), 16u);
    EXPECT_EQ(s.f.get16(E + 172), 256u);
    EXPECT_EQ(s.f.get16(E + 18), 1u);
    EXPECT_EQ(s.f.get16(E + 164), 0xF0u);
    EXPECT_EQ(gt_hex(s.f.get32(E + 124)), gt_hex(0x000E8000)) << "the new velocity, not mirrored";
}

// The radius is 0x01000000 / 2 / 16384 = 512. At angle 1000 the sine stub gives 1000, so X moves
// by 0x80 * (512 * 1000 / 256) = 0x3E800 from the parent's. The angle is tested and used before 16
// is added: 1016 still moves and leaves 1032, which ends the next call. It also ends, without
// moving, when the parent is ending or its +250 is not negative.
TEST(EffectObjectSteps, Orbit) {
    struct row {
        const char *name;
        int16_t angle, parent_250;
        uint16_t parent_state;
        bool moves;
    } rows[] = {
        {"angle 1000", 1000, -1, 1, true},       {"angle 1016", 1016, -1, 1, true},
        {"angle 1032 ends", 1032, -1, 1, false}, {"+250 no longer negative", 0, 0, 1, false},
        {"parent ending", 0, -1, 2, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        steering s;
        constexpr uint32_t R = 0x060C3000;
        s.f.put16(P + 0, 3);
        s.f.put16(P + 2, r.parent_state);
        s.f.put16(P + 250, (uint16_t)r.parent_250);
        s.f.put32(P + 124, 0x00100000);
        s.f.put32(P + 128, 0x00200000);
        s.f.put32(P + 132, 0x00300000);
        s.f.put32(P + 208, R);
        s.f.put32(R + 24, 0x01000000);  // halved, / 16384: r = 512
        s.f.put32(R + 28, 0x00080000);
        s.f.put16(E + 164, 0x80);
        s.f.put16(E + 180, (uint16_t)r.angle);
        s.run(ORBIT);
        EXPECT_EQ(s.f.get16(E + 2), r.moves ? 0u : 2u);
        if (!r.moves) {
            EXPECT_EQ(s.f.get32(E + 124), 0u);
            continue;
        }
        const int32_t sine = (int16_t)(r.angle & 1023), cosine = (int16_t)(-(r.angle & 1023));
        EXPECT_EQ(gt_hex(s.f.get32(E + 124)), gt_hex(0x00100000u + (uint32_t)(0x80 * ((512 * sine) / 256))));
        EXPECT_EQ(gt_hex(s.f.get32(E + 128)), gt_hex(0x00180000u));
        EXPECT_EQ(gt_hex(s.f.get32(E + 132)),
                  gt_hex(0x00300000u + (uint32_t)(0x80 * ((512 * cosine) / 256))));
        EXPECT_EQ(s.f.get16(E + 180), (uint16_t)(r.angle + 16));
    }
}

}  // namespace
