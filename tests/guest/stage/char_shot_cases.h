// The first character kind's motion mode 29, the charged shot (guest/common/stage_held_st013_char_shot.cpp),
// which ST013.BIN has at its own addresses and ST252.BIN 0x338 lower: one set of cases at each holder's
// shift (the record of stage/char_control_cases.h).
#pragma once
#include "stage/char_control_cases.h"

namespace stage_char_shot_cases {

using namespace stage_char_control_cases;

// The kernel's division and absolute value as the kernel computes them.
inline void runtime_division(guest_fixture &f) {
    runtime(f);
    // The dividend comes in R1 and the divisor in R0, which also takes the quotient. The quotient
    // is truncated toward zero, and a zero divisor gives 0 rather than a host fault.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// Prepares an actor in the middle of the shot and stubs what the routine calls, so that a test
// sets only the frame step at A + 87, the timer at A + 84 and the pressed buttons at A + 420. The
// remaining fields get round values that the expected results are worked out from: the charge at A
// + 156 is 64, the scale at A + 164 is 0x100, the speed at A + 136 is -3 in 16.16 and the gauge at
// A + 246 is 10.
struct shot_rig : rig {
    uint32_t SHOT;
    shot_rig(const stage_char_control &K, uint8_t frame, uint16_t timer, uint16_t pressed)
        : rig(K), SHOT(0x0609B158u + (uint32_t)K.shift) {
        runtime_division(f);
        stub_all({game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606C4EC, game::F_0606AA00,
                  game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                  game::F_0606F434, k0::F_060082B4});
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x1000u + c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFF000u - c.r[4]; });
        // A known fill shows which fields of the spawn request the routine leaves unwritten.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        f.put8(A + 87, frame);
        f.put16(A + 84, timer);
        f.put16(A + 420, pressed);
        f.put8(A + 88, 0);
        f.put8(A + 187, 0);
        f.put32(A + 124, 0x1000000);
        f.put32(A + 128, 0x500000);
        f.put32(A + 132, 0x30000);
        f.put32(A + 136, 0xFFFD0000);
        f.put32(A + 156, 64);
        f.put16(A + 164, 0x100);
        f.put16(A + 174, 0x21);
        f.put16(A + 246, 10);
    }
};

// One charging frame: the two effect objects, the four line effects, a gauge point, the charge and the
// recoil.
inline void ChargeTick(const stage_char_control &K) {
    shot_rig k(K, 1, 2, 0x1000);
    // The angle keeps only the 0x003 of this draw. With bit 0x400 left in, the sine would be
    // 0x1403 / 512 = 10 instead of 8.
    k.f.random_script({0x1403});
    std::vector<uint32_t> handed, actions;  // +46 and +52 of the record at each spawn
    // Both spawns reuse one request record, so its fields have to be read during each call; after
    // the run only the second spawn's values remain. This replaces the plain stub set by the rig.
    k.f.stub(game::F_060780CA, [&](sh2_ctx &) {
        handed.push_back(k.f.get16(game::SPAWN_REQUEST + 46));
        actions.push_back(k.f.get8(game::SPAWN_REQUEST + 52));
    });
    k.run(k.SHOT);
    EXPECT_EQ(k.f.draws(), 1);
    EXPECT_EQ(handed, (std::vector<uint32_t>{0x20, 0x21}));
    EXPECT_EQ(actions, (std::vector<uint32_t>{11, 9}));
    std::vector<uint32_t> spawns, lines, pays;
    for (auto &c : k.f.calls) {
        if (c.addr == game::F_060780CA) spawns.push_back(c.r[4]);
        if (c.addr == game::F_0606F9C2) lines.push_back(c.r[4]);
        if (c.addr == game::F_0606D428) pays.push_back(c.r[5]);
    }
    EXPECT_EQ(spawns, (std::vector<uint32_t>{game::SPAWN_REQUEST, game::SPAWN_REQUEST}));
    EXPECT_EQ(lines, std::vector<uint32_t>(4, game::EFFECT_REQUEST));
    EXPECT_EQ(pays, std::vector<uint32_t>{1});
    const uint32_t q = game::SPAWN_REQUEST;
    // The second effect: angle 0x003, sine 0x1003 / 512 = 8, cosine -0x1003 / 512 = -8, radius 0x40.
    EXPECT_EQ(gt_hex(k.f.get32(q + 4)), gt_hex(0x1000000u + 0x3C0000u + 0x40u * 8u * 256u));
    // The cosine's quotient must truncate: -0x1003 / 512 is -8, while an arithmetic shift would
    // give -9 and a different height.
    EXPECT_EQ(gt_hex(k.f.get32(q + 8)), gt_hex(0x500000u - 0x2C0000u + 0x40u * 8u * 256u));
    EXPECT_EQ(k.f.get8(q + 52), 9u);
    EXPECT_EQ(k.f.get16(q + 46), 0x21u);
    EXPECT_EQ(k.f.get16(q + 42), 0x40u);
    EXPECT_EQ(k.f.get16(q + 50), 0x1850u);
    EXPECT_EQ(k.f.get32(q + 16), 0x77777777u) << "the speeds are the record's previous ones";
    // The vertical line, drawn last: k = 0x40 << 12.
    const uint32_t e = game::EFFECT_REQUEST;
    // The line is centred on the same point as the effects, X 0x1000000 + 0x3C0000 and height
    // 0x500000 - 0x2C0000 = 0x240000, and reaches 0x40000 to either side.
    EXPECT_EQ(gt_hex(k.f.get32(e + 0)), "013C0000");
    EXPECT_EQ(gt_hex(k.f.get32(e + 4)), gt_hex(0x240000u - 0x40000u));
    EXPECT_EQ(gt_hex(k.f.get32(e + 16)), gt_hex(0x240000u + 0x40000u));
    EXPECT_EQ(k.f.get16(e + 24), 0x1854u);
    EXPECT_EQ(k.f.get16(e + 26), 4u);
    // The charge grows by 4 each frame, from 64 to 68, and the recoil is taken from the new value.
    EXPECT_EQ(k.f.get32(A + 156), 68u);
    EXPECT_EQ(gt_hex(k.f.get32(A + 136)), "FFFE0000") << "-(68 / 32) whole units";
    EXPECT_EQ(gt_hex(k.f.get32(A + 124)), "01000000") << "no move in the charge frame";
    EXPECT_EQ(k.f.get8(A + 87), 2u);
    // The timer is left one below zero, as the release step fires on timer 0.
    EXPECT_EQ(k.f.get16(A + 84), 0xFFFFu);
}

inline void ChargeAdvanceNeedsTimerAbove1AndAButton(const stage_char_control &K) {
    struct {
        uint16_t timer, pressed;
        bool advances;
    } rows[] = {{1, 0x0001, false}, {2, 0x0004, true}, {5, 0x0002, false}, {0, 0x1005, false}};
    // The rows break one condition at a time: timer 1 is too early, 0x0002 is not an accepted
    // button even at timer 5, and 0x1005 does not help at timer 0. Without an advance the timer
    // must keep its value.
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.timer << " " << r.pressed);
        shot_rig k(K, 1, r.timer, r.pressed);
        k.f.random_script({0});
        k.run(k.SHOT);
        EXPECT_EQ(k.f.get8(A + 87), r.advances ? 2u : 1u);
        EXPECT_EQ(k.f.get16(A + 84), r.advances ? 0xFFFFu : r.timer);
    }
}

inline void ReleaseFiresOnceAndSlides(const stage_char_control &K) {
    // The move uses the speed from before the slowdown: X 0x1000000 - 0x30000 = 0xFD0000, then the
    // speed rises by 0x4000 to 0xFFFD4000. In the last row 0xFFFFC000 + 0x4000 reaches zero, and
    // that moves the frame step on to 3.
    struct {
        const char *name;
        uint16_t timer;
        uint32_t alloc, speed;
        uint32_t x_after, speed_after;
        uint8_t frame_after;
    } rows[] = {
        {"first tick: the shot, sliding back", 0, O, 0xFFFD0000, 0x0FD0000, 0xFFFD4000, 2},
        {"no records: no shot, still the slide", 0, 0, 0xFFFD0000, 0x0FD0000, 0xFFFD4000, 2},
        {"later tick, speed spent", 3, O, 0xFFFFC000, 0x0FFC000, 0, 3},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k(K, 2, r.timer, 0);
        k.f.put32(A + 136, r.speed);
        k.f.put32(A + 156, 100);
        // O serves here as the new shot's record, not as an opponent. The 0x55 fill means that the
        // fields expected to be zero have to be cleared by the routine.
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc);
        k.run(k.SHOT);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.speed_after));
        EXPECT_EQ(k.f.get8(A + 87), r.frame_after);
        bool sound = false;
        for (auto &c : k.f.calls)
            if (c.addr == k0::F_060082B4) sound = c.r[4] == 29;
        // The shot needs both timer 0 and a record from the allocator. When there is none, the
        // sound is held back as well, but the slide goes on.
        const bool fired = r.timer == 0 && r.alloc != 0;
        EXPECT_EQ(sound, fired);
        if (!fired) continue;
        // The shot keeps a pointer to the actor that fired it and starts at the point where the
        // charge effects were drawn.
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(k.f.get8(O + 86), 15u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "013C0000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00240000");
        EXPECT_EQ(k.f.get32(O + 148), 0x1000u);
        for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get16(O + 160), 0x1850u);
        EXPECT_EQ(k.f.get16(O + 164), 100u) << "scale x charge / 256";
        EXPECT_EQ(k.f.get16(O + 174), 0x22u);
        EXPECT_EQ(k.f.get16(O + 182), 0x80u);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 263), 43u);
    }
}

inline void EndByGauge(const stage_char_control &K) {
    // With A + 88 set, the routine only picks how to end. The gauge is tested for zero and not for
    // sign: 0xFFE1, which is -31 as a signed word, takes the same way out as any other nonzero
    // value.
    for (uint16_t gauge : {0xFFE1u, 0u}) {
        SCOPED_TRACE(gauge);
        shot_rig k(K, 1, 0, 0);
        k.f.put8(A + 88, 1);
        k.f.put16(A + 246, gauge);
        k.run(k.SHOT);
        EXPECT_EQ(k.called(), std::vector<uint32_t>{gauge ? game::F_0606C4EC : game::F_0606AA00});
        // The return address is still the test's own, so the ending is reached by a tail call and
        // returns straight to the routine's caller.
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr));
    }
}

}  // namespace stage_char_shot_cases
