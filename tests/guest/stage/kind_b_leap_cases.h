// ST091.BIN's kind B's leaping specials at a holder's shift (ST091.BIN in place, ST092.BIN's fighter B
// 0x241C lower and its fighter C 0x38 higher): mode 28's follow-up and flight, mode 31's flight and its
// end, the landings.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace kind_b_leap_cases {

// Runs the flight routines at 0x0609E820 and 0x0609EA40 on a made-up actor and checks its
// position, speeds, frame and calls after one pass. Each case builds a fresh leap_rig, overrides
// the few fields it is about, calls run once and reads the record back. The services the routines
// call are stubs, and leap_calls picks the calls to one of them out of the fixture's log. Heights
// grow downwards: the actor is in the air while HEIGHT is less than FLOOR.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t DUST = game::SPAWN_REQUEST;

inline std::vector<call_rec> leap_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) v.push_back(c);
    return v;
}

// The defaults put the actor at height 0x00700000 over a floor at 0x00800000, rising 4.0 a pass in
// 16.16 fixed point, so a pass cannot land it unless a case changes the height or the speed.
struct leap_rig {
    guest_fixture f;
    uint32_t shift;
    leap_rig(const sh2_module *m, uint32_t shift_, uint8_t action, uint8_t frame, int16_t timer)
        : f(m), shift(shift_) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::VX, 0x00040000);
        f.put32(A + act::VHEIGHT, 0xFFFC0000);
        f.put32(A + act::AX, 0xFFFFF000);
        f.put32(A + act::AHEIGHT, 0x00004000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Absolute value, formed in unsigned arithmetic so that no input overflows: 0xFFFF8000
        // (-0.5) gives 0x00008000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0607862C, game::F_0606AA00}) f.stub(a);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        // The sum wraps, so a holder lower in memory works too: 0x241C lower is a shift of
        // 0xFFFFDBE4, which takes 0x0609E820 to 0x0609C404.
        f.run(entry + shift);
    }
};

inline void mode_28(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        uint8_t action, frame;
        int16_t timer;
        uint16_t pressed, follow;
        uint16_t follow_after;
        uint8_t action_after;
        bool moves;
    };
    const row rows[] = {
        {"frame 0, timer 0: the wind-up ignores the button", 218, 0, 0, 4, 0, 0, 218, false},
        {"frame 0, timer 1: the button taken", 218, 0, 1, 4, 0, 1, 218, false},
        {"frame 1: the button taken, flying", 218, 1, 0, 4, 0, 1, 218, true},
        {"frame 3: the button ignored", 218, 3, 0, 4, 0, 0, 218, true},
        {"frame 2 at timer 4 with the request: action 219", 218, 2, 4, 0, 1, 1, 219, true},
        {"action 219 flies from frame 0", 219, 0, 0, 4, 1, 1, 219, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        leap_rig r(mod, shift, w.action, w.frame, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + 180, w.follow);
        r.run(0x0609E820);
        EXPECT_EQ(r.f.get16(A + 180), w.follow_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(leap_calls(r.f, game::F_0606C5F0).size(), w.action != w.action_after ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.moves ? "01040000" : "01000000");
        // X moves by the old VX but HEIGHT by the new VHEIGHT: 0xFFFC0000 + 0x4000 = 0xFFFC4000,
        // which takes 0x00700000 to 0x006C4000.
        if (w.moves) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "0003F000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFC4000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "006C4000");
        }
    }
    // Falling: gravity 0x2000; a speed below 1.0 keeps it; landing on a held frame with the dust.
    leap_rig f(mod, shift, 218, 1, 0);
    // Falling 16.0 a pass from 0x00700000 reaches the floor at 0x00800000 before gravity is added;
    // the overshoot is cut back to the floor.
    f.f.put32(A + act::VHEIGHT, 0x00100000);
    f.f.put32(A + act::VX, 0xFFFF8000);
    f.f.put8(A + act::FRAME_LEN, 0xFF);
    f.f.put8(A + act::FACING, 1);
    f.run(0x0609E820);
    EXPECT_EQ(f.f.get32(A + act::AHEIGHT), 0x2000u);
    EXPECT_EQ(f.f.get32(A + act::AX), 0u);
    EXPECT_EQ(gt_hex(f.f.get32(A + act::X)), "01008000") << "a negative speed along facing 1";
    EXPECT_EQ(gt_hex(f.f.get32(A + act::HEIGHT)), "00800000") << "on the ground";
    EXPECT_EQ(f.f.get8(A + act::FRAME), 2u);
    EXPECT_EQ(f.f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(gt_hex(f.f.get32(DUST + 4)), "01008000");
    EXPECT_EQ(f.f.get16(DUST + 42), 0x100u);
    EXPECT_EQ(f.f.get16(DUST + 46), 7u);
    const auto dust = leap_calls(f.f, game::F_0607862C);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(gt_hex(dust[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    // Landed: no more flight; the end stands the actor.
    leap_rig e(mod, shift, 218, 3, 0);
    // HEIGHT is still above the floor here, so it is not the height that stops the flight; frame 3
    // with PHASE 0 did fly in the rows.
    e.f.put8(A + act::PHASE, 1);
    e.f.put8(A + act::ANIM_END, 1);
    e.run(0x0609E820);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "01000000");
    EXPECT_EQ(leap_calls(e.f, game::F_0606AA00).size(), 1u);
}

inline void mode_31(const sh2_module *mod, uint32_t shift) {
    leap_rig w(mod, shift, 222, 0, 0);
    w.run(0x0609EA40);
    EXPECT_EQ(gt_hex(w.f.get32(A + act::X)), "01000000") << "the wind-up";
    leap_rig m(mod, shift, 222, 1, 0);
    m.run(0x0609EA40);
    EXPECT_EQ(gt_hex(m.f.get32(A + act::X)), "01040000");
    EXPECT_EQ(gt_hex(m.f.get32(A + act::VX)), "00040000") << "no horizontal acceleration";
    EXPECT_EQ(gt_hex(m.f.get32(A + act::HEIGHT)), "006C4000");
    EXPECT_EQ(m.f.get32(A + act::AHEIGHT), 0x4000u);
    leap_rig l(mod, shift, 222, 1, 0);
    // The pass still adds the rise, 0x00900000 + 0xFFFC4000 = 0x008C4000, which is past the floor,
    // so the actor lands although its speed points up. ANIM_END is set as well, so the landing
    // must be handled before the end for both to happen in one pass.
    l.f.put32(A + act::HEIGHT, 0x00900000);
    l.f.put8(A + act::FRAME_LEN, 0xFF);
    l.f.put8(A + act::ANIM_END, 1);
    l.run(0x0609EA40);
    EXPECT_EQ(l.f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(leap_calls(l.f, game::F_0607862C).size(), 1u);
    EXPECT_EQ(leap_calls(l.f, game::F_0606AA00).size(), 1u) << "landed and ended: standing";
    EXPECT_EQ(l.f.get8(A + act::RERUN), 1u);
    EXPECT_EQ(l.f.get8(A + act::CHECKS), 7u);
    leap_rig n(mod, shift, 222, 2, 0);
    // The same end flag at a height of 0x006C4000, above the floor: the animation's end alone must
    // not stand the actor.
    n.f.put8(A + act::ANIM_END, 1);
    n.run(0x0609EA40);
    EXPECT_TRUE(leap_calls(n.f, game::F_0606AA00).empty()) << "not landed: no stand";
}

}  // namespace kind_b_leap_cases
