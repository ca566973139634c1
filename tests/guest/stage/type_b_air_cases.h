// Cases of ST043.BIN's type B character's motion routines of modes 38 and 40, which ST043.BIN holds at the
// model's addresses and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_air.cpp).
// Each module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_rig.h"

namespace stage_type_b_air_cases {

// The routines under test run at kind.at() addresses, and so does st021's F_060A0244 when it is
// expected. These kernel and game addresses are used bare, so they are the same for both modules
// and must not be shifted.
constexpr uint32_t SR = game::SPAWN_REQUEST, RANDOM = k0::F_06012336, SINE = k0::F_06009764,
                   COSINE = k0::F_06009772, COPY = game::F_0606F434, SOUND = k0::F_060082B4,
                   SPAWN = game::F_06077FFC, LAND = game::F_0606ACC0;

// The trigonometry stubbed: the sine's low halfword 0x0123 (high bits set), the cosine's -256.
inline void trig(guest_fixture &f, uint32_t random) {
    // The value is captured by copy because the stub runs after this function has returned.
    // Register 4 comes back as junk in all three stubs, so a routine that expects its argument to
    // survive the call goes wrong here.
    f.stub(RANDOM, [random](sh2_ctx &c) {
        c.r[0] = random;
        c.r[4] = 0xDEADBEEFu;
    });
    // Only the low halfword counts. A routine that kept the full word would carry 0xABCD into the
    // velocity and miss the 0x0123 * 32 that expect_debris wants.
    f.stub(SINE, [](sh2_ctx &c) {
        c.r[0] = 0xABCD0123u;
        c.r[4] = 0xDEADBEEFu;
    });
    // 0xFF00 is -256 only after sign extension from 16 bits; read as a plain word it would be
    // 65280.
    f.stub(COSINE, [](sh2_ctx &c) {
        c.r[0] = 0x0000FF00u;
        c.r[4] = 0xDEADBEEFu;
    });
}

// The angle and trigonometry calls come before the allocation F_06009478, so they are made even
// when there is no room. A failed allocation ends the list at five calls. A successful one adds
// the five block set-ups, the stat copy, the sound and the flash request, in that order.
std::vector<uint32_t> throw_calls(bool allocated) {
    std::vector<uint32_t> v = {RANDOM, SINE, COSINE, k0::F_060094F4, k0::F_06009478};
    if (allocated) {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, COPY, SOUND, SPAWN})
            v.push_back(a);
    }
    return v;
}

// The debris child and the flash request, from an actor at the rig's position facing `facing`.
inline void expect_debris(const guest_fixture &f, uint8_t facing, uint32_t ax, uint32_t ah) {
    // Expects the child to be the rig's first one, TB_C1, and the request area to have been filled
    // with 0x5A before the run. The position passed in is the actor's after any movement of the
    // same call.
    const uint32_t p = TB_C1;
    // The child appears 64.0 ahead in 16.16 fixed point: facing 0 adds to X, facing 1 subtracts.
    // It also sits 16.0 higher, and higher means a smaller height value.
    const uint32_t x = facing ? ax - 0x400000 : ax + 0x400000;
    EXPECT_EQ(f.get8(p + act::KIND), 1u);
    EXPECT_EQ(f.get8(p + act::ACTION), 7u);
    EXPECT_EQ(f.get8(p + act::MOTION), 4u);
    EXPECT_EQ(f.get16(p + act::COLOUR), 64u);
    EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(x));
    EXPECT_EQ(gt_hex(f.get32(p + act::HEIGHT)), gt_hex(ah - 0x100000));
    EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
    // Neither velocity depends on the facing. X gets 0x0123 * 32 = 0x2460; the height gets the
    // cosine negated, -(-256) * 32 = 0x2000.
    EXPECT_EQ(gt_hex(f.get32(p + act::VX)), gt_hex(0x0123u * 32));
    EXPECT_EQ(gt_hex(f.get32(p + act::VHEIGHT)), gt_hex(256u * 32));
    for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
        EXPECT_EQ(f.get32(p + off), 0u);
    EXPECT_EQ(f.get8(p + act::FACING), facing);
    EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
    EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
    EXPECT_EQ(f.get16(p + 182), 64u);
    EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
    EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
    EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
    EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(x));
    EXPECT_EQ(gt_hex(f.get32(SR + 8)), gt_hex(ah - 0x100000));
    EXPECT_EQ(f.get32(SR + 12), TB_D);
    for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u);
    EXPECT_EQ(f.get16(SR + 42), 0x0100u);
    EXPECT_EQ(f.get16(SR + 46), 41u);
    EXPECT_EQ(f.get16(SR + 50), 0x1840u);
    EXPECT_EQ(f.get8(SR + 52), 16u);
    EXPECT_EQ(f.get8(SR + 54), 0u);
    EXPECT_EQ(f.get8(SR + 55), facing);
    // These request fields are not written by the throw, so they still hold the caller's fill. A
    // changed value here means a store of the wrong offset or width.
    EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);
    EXPECT_EQ(f.get16(SR + 40), 0x5A5Au);
    EXPECT_EQ(f.get16(SR + 48), 0x5A5Au);
}

inline void angle_sector(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t random, angle;
    };
    // The expected angle is 320 + (random & 0x3F), so it stays within 320 to 383. For 0x12345 the
    // low six bits are 5, giving 325; for 0xFFFFFFC0 they are 0, giving 320.
    const row rows[] = {{"0: 320", 0, 320},
                        {"0x3F: 383", 0x3F, 383},
                        {"higher bits ignored", 0xFFFFFFC0u, 320},
                        {"0x12345: 325", 0x12345, 325}};
    for (uint32_t addr : {kind.at(0x060A135Eu), kind.at(0x060A16C0u)}) {
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(addr) + " " + w.name);
            guest_fixture f(kind.m);
            // Frame 2 with timer 0 is the throw's moment. The child list {0} makes the allocation
            // fail, which is enough here: the angle and the allocation's arguments are already
            // fixed by then.
            tb_rig(f, 0, 2, 0, {0}, kind.shift);
            trig(f, w.random);
            f.run(addr);
            ASSERT_EQ(tb_calls_to(f, SINE).size(), 1u);
            EXPECT_EQ(tb_calls_to(f, SINE)[0].r[4], w.angle);
            EXPECT_EQ(tb_calls_to(f, COSINE)[0].r[4], w.angle);
            const auto alloc = tb_calls_to(f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(0x0607B5EAu));
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(alloc[0].r[6], 3u);
            // This call gets the sector's start, 320, whatever the random part was.
            EXPECT_EQ(tb_calls_to(f, k0::F_060094F4)[0].r[4], 320u);
        }
    }
}

inline void standing_throw(const stage_held_at &kind) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(kind.m);
        tb_rig(f, facing, 2, 0, {TB_C1}, kind.shift);
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.run(kind.at(0x060A16C0));
        EXPECT_EQ(tb_names(f.calls), tb_names(throw_calls(true)));
        EXPECT_EQ(tb_calls_to(f, SOUND)[0].r[4], 29u);
        EXPECT_EQ(gt_hex(tb_calls_to(f, COPY)[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(tb_calls_to(f, COPY)[0].r[5]), gt_hex(TB_C1));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(SR));
        // The return address is still the one the routine was entered with, so the flash request
        // returns straight to the routine's caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr));  // a tail jump
        expect_debris(f, facing, TB_X, TB_H);
        tb_expect_blocks(f, TB_C1);
        EXPECT_EQ(f.get32(TB_A + act::X), TB_X);  // the actor stays
    }
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        std::vector<uint32_t> calls;
    };
    // The first row is on the throw frame too, so it shows that the end flag wins over the throw.
    // The next two miss by one frame or one timer tick.
    const row rows[] = {
        {"end: action 53 only", 1, 2, 0, {kind.at(st021::F_060A0244)}},
        {"frame 1", 0, 1, 0, {}},
        {"timer 1", 0, 2, 1, {}},
        {"no room", 0, 2, 0, throw_calls(false)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, 0, w.frame, w.timer, {0}, kind.shift);
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.put8(TB_A + act::ANIM_END, w.end);
        f.run(kind.at(0x060A16C0));
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        if (w.end) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        }
        // No row gets as far as the flash request, so its position keeps the fill, even in the row
        // that made the five calls up to the failed allocation.
        EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
    }
}

inline void airborne_throw(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t facing, frame;
        uint16_t pressed;
        uint8_t jumps;
        uint32_t height;
        std::vector<uint32_t> children;
        bool jump, thrown, lands;
    };
    // Height grows downward and landing includes equality: a start of 0x2F0000 plus the step of
    // 0x10000 gives exactly 0x300000 and lands, while 0x100000 ends at 0x110000 and does not.
    const uint32_t FL = 0x00300000u;  // the floor
    const row rows[] = {
        {"throw in the air", 0, 2, 0, 0, 0x100000, {TB_C1}, false, true, false},
        {"throw, facing 1", 1, 2, 0, 0, 0x100000, {TB_C1}, false, true, false},
        {"throw then land", 0, 2, 0, 0, 0x2F0000, {TB_C1}, false, true, true},
        {"no room: still lands", 0, 2, 0, 0, 0x2F0000, {0}, false, false, true},
        {"0x10 without jumps left", 0, 2, 0x10, 0, 0x100000, {TB_C1}, false, true, false},
        {"further jump: no throw", 0, 2, 0x10, 2, 0x100000, {TB_C1}, true, false, false},
        {"jumps left, 0x10 not pressed", 0, 2, 0x20, 2, 0x100000, {TB_C1}, false, true, false},
        {"frame 1: lands only", 0, 1, 0, 0, 0x2F0000, {TB_C1}, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        tb_rig(f, w.facing, w.frame, 0, w.children, kind.shift);
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        // The stub takes the actor off frame 2, timer 0, so a frame check made after the jump no
        // longer finds the throw's moment. Capturing f by reference works because the run ends
        // before f goes out of scope.
        f.stub(game::F_0606ABD6, [&f](sh2_ctx &) {
            f.put8(TB_A + act::FRAME, 0);
            f.put16(TB_A + act::FRAME_TIMER, 0xFFFF);
        });
        f.put16(TB_A + act::PRESSED, w.pressed);
        f.put8(TB_A + act::AIR_JUMPS, w.jumps);
        f.put32(TB_A + act::HEIGHT, w.height);
        f.put32(TB_A + act::FLOOR, FL);
        f.put32(TB_A + act::VX, 0x20000);
        f.put32(TB_A + act::VHEIGHT, 0x8000);
        f.put32(TB_A + act::AHEIGHT, 0x8000);
        f.run(kind.at(0x060A135E));
        // The acceleration is added before the move: 0x8000 + 0x8000 = 0x10000, and the height
        // moves by that new speed, not by the old 0x8000. The X speed is mirrored by the facing.
        const uint32_t ax = w.facing ? TB_X - 0x20000 : TB_X + 0x20000, ah = w.height + 0x10000;
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::X)), gt_hex(ax));
        EXPECT_EQ(f.get32(TB_A + act::VHEIGHT), 0x10000u);
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::HEIGHT)), gt_hex(ah));
        // The expected order is further jump, throw, landing. The throw and the landing may share
        // one call, and a failed allocation does not stop the landing.
        std::vector<uint32_t> want;
        if (w.jump) want.push_back(game::F_0606ABD6);
        if (w.frame == 2 && !w.jump) {
            const auto t = throw_calls(w.children[0] != 0);
            want.insert(want.end(), t.begin(), t.end());
        }
        if (w.lands) want.push_back(LAND);
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        for (const call_rec &c : f.calls) {
            if (c.addr == LAND || c.addr == game::F_0606ABD6) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            }
        }
        if (w.thrown) {
            // The debris is placed from the moved position, so the movement must come before the
            // throw within the call.
            expect_debris(f, w.facing, ax, ah);
            tb_expect_blocks(f, TB_C1);
            EXPECT_EQ(gt_hex(tb_calls_to(f, SPAWN)[0].r[4]), gt_hex(SR));
        } else {
            EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
        }
    }
}

}  // namespace stage_type_b_air_cases
