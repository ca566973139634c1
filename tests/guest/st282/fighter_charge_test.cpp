// The fighting kind's charged shot (motion mode 29): the charging sub-step's two effect objects, four
// display effects, spent point, growth and release press; the ball and the recoil of the release; the
// end of the action by the sign of the gauge.
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Steps the motion routine at F_0609AB4C over an actor record and checks what it hands to stubbed
// services. FRAME selects the stage: 1 charges, 2 releases, 3 waits for the animation to end. A
// charging step passes several requests through the shared records at SPAWN and EMIT, so the rig
// copies them at each call; the step also grows MOTION_WORD and derives VX from it. The release
// sets up a new record at BALL and moves the actor by VX until that runs out. The tests write
// FRAME_TIMER themselves before a step.
constexpr uint32_t A = 0x060C1000, BALL = 0x060C5000;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EMIT = game::EFFECT_REQUEST;
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, D0 = 0x00200000;

// One spawn request as it stood at the moment of the call. The second object reuses the same
// request record, so reading it after the step would show only the last one.
struct object_seen {
    uint32_t x, height, depth;
    uint16_t scale, word, colour;
    uint8_t action, byte54, facing;
};
// One display effect: from and to hold X, height and depth of a span's two ends. Four of these
// pass through one request record in a charging step, so each is copied during its own call.
struct effect_seen {
    uint32_t from[3], to[3];
    uint16_t kind, count;
};

struct charge_rig {
    guest_fixture f{&st282_module};
    std::vector<object_seen> objects;
    std::vector<effect_seen> effects;
    // The sine and cosine results are fixed by the caller, which lets a row test their rounding
    // directly. A ball of 0 plays an allocation that found no room.
    explicit charge_rig(uint32_t sine = 0x400, uint32_t cosine = 0x300, uint32_t ball = BALL) {
        st282_runtime(f);
        f.fill(A, A + 440, 0);
        // With 0xEE in the ball and in both requests, a field that must be written as zero cannot
        // pass by chance. The ball's fill covers the 320 bytes that the release asks room for.
        f.fill(BALL, BALL + 320, 0xEE);
        f.fill(SPAWN, SPAWN + 56, 0xEE);
        f.fill(EMIT, EMIT + 28, 0xEE);
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC, game::F_0606D428})
            f.stub(s);
        // This 3 has to come back as R6 of the allocation call, which ReleaseAndRecoil checks.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, ball);
        // The draw has bits set above the low ten, so a missing mask would show in the angle:
        // 0xFFFF1234 & 0x3FF = 0x234.
        f.random_script({0xFFFF1234u});
        // Absolute value, negated in unsigned arithmetic so that 0x80000000 has a defined result
        // (itself) instead of a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_06009764, sine);
        f.stub_ret(k0::F_06009772, cosine);
        // The handlers capture this, so a rig has to stay where it was built: a copy's handlers
        // would still record into the first rig's vectors.
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            objects.push_back({f.get32(SPAWN + 4), f.get32(SPAWN + 8), f.get32(SPAWN + 12),
                               (uint16_t)f.get16(SPAWN + 42), (uint16_t)f.get16(SPAWN + 46),
                               (uint16_t)f.get16(SPAWN + 50), (uint8_t)f.get8(SPAWN + 52),
                               (uint8_t)f.get8(SPAWN + 54), (uint8_t)f.get8(SPAWN + 55)});
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            effects.push_back({{f.get32(EMIT), f.get32(EMIT + 4), f.get32(EMIT + 8)},
                               {f.get32(EMIT + 12), f.get32(EMIT + 16), f.get32(EMIT + 20)},
                               (uint16_t)f.get16(EMIT + 24),
                               (uint16_t)f.get16(EMIT + 26)});
        });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put16(A + act::SCALE, 0x100);
        f.put32(A + act::MOTION_WORD, 64);
        // The ball gets this bias plus one: 7 here gives the 8 that ReleaseAndRecoil expects.
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::GAUGE, 10);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st282::F_0609AB4C);
    }
};

TEST(St282FighterCharge, ChargingSubStep) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t scale, tick;
        uint16_t pressed;
        uint32_t sine, cosine;
        // MOTION_WORD before the step: the charge's size, not yet scaled to the actor.
        int32_t size;
        // Facing mirrors the X offset and leaves the height alone. Both offsets follow the actor's
        // scale: 0x3C0000 * 0x80 / 256 = 0x1E0000 in the half-scale row.
        uint32_t px, ph;               // the charge point
        // The X offset is q * (sine / 512) * 256 and the height offset is minus the same with the
        // cosine, both divisions truncating. -0x300 / 512 gives -1 and -511 / 512 gives 0, where
        // an arithmetic shift right by 9 would give -2 and -1.
        int32_t second_dx, second_dh;  // the second object from it
        // Size on screen, size * scale / 256: a size of 64 at scale 0x80 gives 32.
        uint16_t q;
        // Minus (size + 4) / 32 whole units of 0x10000: 64 grows to 68 and gives 2 units, 124
        // grows to 128 and gives 4. The actor's scale plays no part, since the half-scale row
        // expects the same speed as the full-scale one.
        uint32_t vx;  // the recoil speed after the growth
        bool released;
    };
    // clang-format off
    const row rows[] = {
        {"facing 0, first tick", 0, 0x100, 0, 0, 0x400, 0x300, 64, X0 + 0x3C0000, H0 - 0x2C0000, 64 * 2 * 256, -64 * 1 * 256, 64, 0xFFFE0000, false},
        {"facing 1", 1, 0x100, 0, 0, 0x400, 0x300, 64, X0 - 0x3C0000, H0 - 0x2C0000, 64 * 2 * 256, -64 * 1 * 256, 64, 0xFFFE0000, false},
        {"half scale", 0, 0x80, 0, 0, 0x400, 0x300, 64, X0 + 0x1E0000, H0 - 0x160000, 32 * 2 * 256, -32 * 1 * 256, 32, 0xFFFE0000, false},
        {"negative sine and cosine round toward zero", 0, 0x100, 0, 0, 0xFFFFFD00u, 0xFFFFFE01u, 64, X0 + 0x3C0000, H0 - 0x2C0000, -64 * 256, 0, 64, 0xFFFE0000, false},
        {"size 124 grows to one more unit", 0, 0x100, 0, 0, 0, 0, 124, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 124, 0xFFFC0000, false},
        {"press in tick 1 ignored", 0, 0x100, 1, 0x0004, 0, 0, 72, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 72, 0xFFFE0000, false},
        {"press 0x0004 in tick 2 releases", 0, 0x100, 2, 0x0004, 0, 0, 72, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 72, 0xFFFE0000, true},
        {"press 0x0001 releases", 0, 0x100, 5, 0x0001, 0, 0, 72, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 72, 0xFFFE0000, true},
        {"press 0x1000 releases", 0, 0x100, 5, 0x1000, 0, 0, 72, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 72, 0xFFFE0000, true},
        {"press 0x0002 does not", 0, 0x100, 5, 0x0002, 0, 0, 72, X0 + 0x3C0000, H0 - 0x2C0000, 0, 0, 72, 0xFFFE0000, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r{w.sine, w.cosine};
        r.f.put8(A + act::FRAME, 1);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::MOTION_WORD, (uint32_t)w.size);
        r.run();
        // Fatal on a wrong count, because the two references below index into the vector.
        ASSERT_EQ(r.objects.size(), 2u);
        const object_seen &o1 = r.objects[0], &o2 = r.objects[1];
        EXPECT_EQ(gt_hex(o1.x), gt_hex(w.px));
        EXPECT_EQ(gt_hex(o1.height), gt_hex(w.ph));
        EXPECT_EQ(gt_hex(o1.depth), gt_hex(D0));
        EXPECT_EQ(o1.scale, w.q);
        EXPECT_EQ(o1.word, 6u);
        EXPECT_EQ(o1.action, 11u);
        // A negative offset turned to unsigned wraps modulo 2^32, so the plain addition still
        // lands on the right coordinate.
        EXPECT_EQ(gt_hex(o2.x), gt_hex(w.px + (uint32_t)w.second_dx));
        EXPECT_EQ(gt_hex(o2.height), gt_hex(w.ph + (uint32_t)w.second_dh));
        EXPECT_EQ(o2.scale, w.q);
        EXPECT_EQ(o2.word, 7u);
        EXPECT_EQ(o2.action, 9u);
        for (const object_seen &o : r.objects) {
            EXPECT_EQ(o.colour, 0x1850u);
            EXPECT_EQ(o.byte54, 0u);
            EXPECT_EQ(o.facing, w.facing);
        }
        EXPECT_EQ(calls_to(r.f, k0::F_06009764)[0].r[4], 0x234u) << "the angle is the draw's low ten bits";
        EXPECT_EQ(calls_to(r.f, k0::F_06009772)[0].r[4], 0x234u);
        ASSERT_EQ(r.effects.size(), 4u);
        // Each span reaches q * 4096 to both sides of the charge point: q = 64 gives 0x40000. The
        // horizontal pair comes first, then the vertical one, each drawn once as 0x1852 and once
        // as 0x1854.
        const uint32_t span = (uint32_t)w.q << 12;
        const effect_seen want[4] = {
            {{w.px + span, w.ph, D0}, {w.px - span, w.ph, D0}, 0x1852, 4},
            {{w.px + span, w.ph, D0}, {w.px - span, w.ph, D0}, 0x1854, 4},
            {{w.px, w.ph - span, D0}, {w.px, w.ph + span, D0}, 0x1852, 4},
            {{w.px, w.ph - span, D0}, {w.px, w.ph + span, D0}, 0x1854, 4},
        };
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(gt_hex(r.effects[k].from[i]), gt_hex(want[k].from[i])) << i;
                EXPECT_EQ(gt_hex(r.effects[k].to[i]), gt_hex(want[k].to[i])) << i;
            }
            EXPECT_EQ(r.effects[k].kind, want[k].kind);
            EXPECT_EQ(r.effects[k].count, 4u);
        }
        const auto spend = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(gt_hex(spend[0].r[4]), gt_hex(A));
        EXPECT_EQ(spend[0].r[5], 1u);
        // The growth of 4 also happens in the step that sees the release press, so the released
        // size already includes it.
        EXPECT_EQ((int32_t)r.f.get32(A + act::MOTION_WORD), w.size + 4);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 2u : 1u);
        // 0xFFFF is -1 as a halfword, and one increment wraps it to 0, the tick from which
        // ReleaseAndRecoil starts frame 2. Without a release the timer stays as the test set it.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.released ? 0xFFFFu : (uint16_t)w.tick);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0)) << "the charge does not move the actor";
    }
}

// Entered at the first span's far point with the size on screen and the point's X in registers: that
// span and the three others come from them, and the sub-step goes on to its growth.
TEST(St282FighterCharge, EnteredAtTheFirstSpansFarPoint) {
    charge_rig r;
    r.f.put8(A + act::FRAME, 1);
    // Builds the stack frame that the code will unwind: R14 down to R8, the return address, MACL
    // and one more word. That makes ten longwords, so R15 must end 40 bytes above its value here,
    // with MACL back at 0x80.
    for (uint32_t k = 14; k >= 8; --k) r.f.push_arg(0x0A000000u + k);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.push_arg(0x80);
    r.f.push_arg(0);
    const uint32_t r15 = r.f.c.r[15] + 40;
    // The values live at this entry: the size 16 in R2, the point's X in R3 and R11, its height in
    // R10, and the request and actor addresses in R12 to R14. The 42 in R0 equals the offset of
    // the spawn request's scale field, which is set to 16 as well.
    r.f.c.r[0] = 42;
    r.f.c.r[2] = 16;
    r.f.c.r[3] = r.f.c.r[11] = 0x00500000;
    r.f.c.r[10] = 0x00300000;
    r.f.c.r[12] = EMIT;
    r.f.c.r[13] = SPAWN;
    r.f.c.r[14] = A;
    r.f.c.r[8] = 0;
    r.f.c.r[9] = 256;
    r.f.put16(SPAWN + 42, 16);
    EXPECT_EQ(r.f.run_raw(0x0609AD0Cu), SH2_SENTINEL_PR);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r15));
    for (uint32_t k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(0x0A000000u + k)) << k;
    EXPECT_EQ(r.f.c.macl, 0x80u);
    ASSERT_EQ(r.effects.size(), 4u);
    EXPECT_EQ(gt_hex(r.effects[0].from[0]), "EEEEEEEE") << "the near point is the caller's";
    // The reach for a size of 16 is 16 << 12 = 0x10000, the same rule as in ChargingSubStep.
    EXPECT_EQ(gt_hex(r.effects[0].to[0]), gt_hex(0x00500000u - 0x10000u));
    EXPECT_EQ(gt_hex(r.effects[0].to[1]), "00300000");
    EXPECT_EQ(gt_hex(r.effects[3].from[1]), gt_hex(0x00300000u - 0x10000u));
    EXPECT_EQ(r.objects.size(), 0u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
}

TEST(St282FighterCharge, ReleaseAndRecoil) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t ball;
        int32_t size;
        // The expected steps and distance fit a speed that moves X first and then loses 0x4000 in
        // each step. Two units take 8 steps, and 0x20000 + 0x1C000 + ... + 0x4000 = 0x90000; three
        // units take 12 steps and cover 0x138000.
        int steps;      // motion steps until frame 2 ends
        int32_t moved;  // X after them, from X0
    };
    // clang-format off
    const row rows[] = {
        {"earliest release, facing 0", 0, BALL, 76, 8, -0x90000},
        {"facing 1 moves the other way", 1, BALL, 76, 8, 0x90000},
        {"no room for the ball: the recoil still runs", 0, 0, 76, 8, -0x90000},
        {"size 100: three units", 0, BALL, 100, 12, -0x138000},
        {"size 31: no recoil, one step", 0, BALL, 31, 1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r{0, 0, w.ball};
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, 0x180);
        r.f.put32(A + act::MOTION_WORD, (uint32_t)w.size);
        // The charge is not run here, so the test supplies the speed it would have left: size 76
        // gives -2 units, size 100 gives -3, and size 31 gives 0, which ends the frame after one
        // step.
        r.f.put32(A + act::VX, 0u - (((uint32_t)w.size / 32) << 16));
        r.f.put8(A + act::FRAME, 2);
        int steps = 0;
        std::vector<call_rec> calls;
        // The tick is advanced by hand. The cap of 20 lies above the longest expected run of 12
        // steps, so a frame that never ends fails the step count instead of hanging the test.
        for (uint16_t tick = 0; steps < 20 && r.f.get8(A + act::FRAME) == 2; ++tick, ++steps) {
            r.f.put16(A + act::FRAME_TIMER, tick);
            r.run();
            calls.insert(calls.end(), r.f.calls.begin(), r.f.calls.end());
        }
        // calls_to reads the fixture's own list, so the calls gathered over all steps are put back
        // there; the counts below then speak for the whole release.
        r.f.calls = calls;
        EXPECT_EQ(steps, w.steps);
        EXPECT_EQ(r.f.get8(A + act::FRAME), 3u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 + (uint32_t)w.moved));
        EXPECT_EQ(r.objects.size() + r.effects.size(), 0u);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u) << "one ball, on the first tick only";
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607B5EA");
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 320u);
        const auto sound = calls_to(r.f, k0::F_060082B4);
        // With no ball there must be no sound and no set-up call, and the 0xEE left in BALL shows
        // that nothing was written. The recoil checks above have already run for this row.
        if (w.ball == 0) {
            EXPECT_EQ(sound.size(), 0u);
            EXPECT_EQ(calls_to(r.f, game::F_0606CCFC).size(), 0u);
            EXPECT_EQ(r.f.get8(BALL + act::KIND), 0xEEu);
            continue;
        }
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 29u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD04)[0].r[4]), gt_hex(BALL + act::ANIM));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8)[0].r[4]), gt_hex(BALL + 196));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(BALL));
        // The release point is the charge point at scale 0x180: 0x3C0000 * 1.5 = 0x5A0000 ahead,
        // and 0x2C0000 * 1.5 = 0x420000 for the height below.
        const uint32_t ahead = w.facing ? 0u - 0x5A0000u : 0x5A0000u;
        EXPECT_EQ(gt_hex(r.f.get32(BALL + act::X)), gt_hex(X0 + ahead));
        EXPECT_EQ(gt_hex(r.f.get32(BALL + act::HEIGHT)), gt_hex(H0 - 0x420000u));
        EXPECT_EQ(gt_hex(r.f.get32(BALL + act::DEPTH)), gt_hex(D0));
        for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(r.f.get32(BALL + off), 0u) << off;
        EXPECT_EQ(r.f.get32(BALL + act::AX), 0x1000u);
        // The ball keeps the size on screen as its scale, truncated: 384 * 76 / 256 = 114, and
        // size 31 gives 46.
        EXPECT_EQ(r.f.get16(BALL + act::SCALE), (uint32_t)(0x180 * w.size / 256));
        EXPECT_EQ(r.f.get16(BALL + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(BALL + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(BALL + 182), 0x80u);
        EXPECT_EQ(r.f.get8(BALL + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(BALL + act::ACTION), 15u);
        EXPECT_EQ(r.f.get8(BALL + act::MOTION), 43u);
        EXPECT_EQ(r.f.get8(BALL + act::FACING), w.facing);
        // The ball's word at offset 8 points back to the actor that fired it.
        EXPECT_EQ(gt_hex(r.f.get32(BALL + 8)), gt_hex(A));
    }
}

TEST(St282FighterCharge, EndOfTheAction) {
    struct row {
        const char *name;
        // The end flag is tested ahead of the frame's own work: with frame 1 and the flag set, no
        // object or effect appears and no point is spent.
        uint8_t frame, end;
        // Only the sign matters: 0 still goes to F_0606AA00, while -1 is already enough for
        // F_0606C4EC.
        int16_t gauge;
        uint32_t next;  // 0: no hand-over
    };
    const row rows[] = {
        {"standing again", 3, 1, 0, game::F_0606AA00},
        {"gauge below zero: action 9", 3, 1, -1, game::F_0606C4EC},
        {"ended during the charge", 1, 1, -40, game::F_0606C4EC},
        {"frame 3 running: nothing", 3, 0, -40, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.run();
        // Both targets are checked in each row, so a step that called the right one and the other
        // as well would fail.
        for (uint32_t s : {game::F_0606AA00, game::F_0606C4EC}) {
            const auto v = calls_to(r.f, s);
            ASSERT_EQ(v.size(), s == w.next ? 1u : 0u) << gt_hex(s);
            if (!v.empty()) {
                EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(r.objects.size() + r.effects.size(), 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606D428).size(), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0));
    }
}

}  // namespace
