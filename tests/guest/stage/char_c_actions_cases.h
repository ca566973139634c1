// ST231.BIN's character C's action starters and its motion modes 26 and 32, which ST231.BIN holds at the
// model's addresses and ST261.BIN 0xA4 lower as its family 3's (one body for both): the starters by
// their rows, their inner entries past the pushes, the rise and the swoop. The addresses below are the
// model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_char_c_actions_cases {

constexpr uint32_t A = 0x060C1000;
constexpr uint32_t K = 0x12345678;  // a carried speed left from before

// The actor starts zeroed, with K and the timer's 9 laid over the zeros afterwards, so a test can
// tell a field the code cleared from one it left alone.
struct c_fixture {
    guest_fixture f;
    explicit c_fixture(const sh2_module *m) : f{m} {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606ACC0}) f.stub(a);
        // Stands in for the speeds' clear by zeroing the six words from VX to VX + 20. It goes
        // through the R4 it is handed, so a caller that passes the wrong actor leaves the real
        // speeds standing. CARRY lies outside this range, so a carry of 0 must come from the
        // starter itself.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        f.put32(A + act::CARRY, K);
        f.put16(A + act::MODE_TIMER, 9);
        f.c.r[4] = A;
    }
};

// Whether the holder's table has a row at the model's address a.
inline bool cc_has(const stage_held_at &M, uint32_t a) {
    // The table ends at the entry whose fn is null, so a module without the address gives false.
    // Callers use this to skip points that one holder lacks.
    for (const sh2_func_entry *e = M.m->table; e->fn; ++e)
        if (e->addr == M.at(a)) return true;
    return false;
}

// Each starter from its head where the holder has it as a row.
inline void starters_by_their_rows(const stage_held_at &M) {
    // The entry is the model's address, and the rest is what the actor must hold after the run. A
    // carry of K or a timer of 9 means that the starter leaves that field alone.
    struct row {
        uint32_t entry;
        uint8_t action, mode, low;
        uint32_t vx, vh, ax, ah, carry;
        uint16_t timer;
    };
    // Speeds are 16.16 fixed point and negative heights are up: 220's 0xFFF80000 is 8.0 upward,
    // 221's 0x80000 is 8.0 downward. Only 216 and 217 expect the timer's 9 to become 0.
    const row rows[] = {
        {0x0609B406, 23, 19, 0, 0x80000, 0, 0, 0, 0, 9},
        {0x0609B438, 220, 26, 0, 0, 0xFFF80000, 0, 0, 0, 9},
        {0x0609B46A, 221, 27, 0, 0, 0x80000, 0, 0, 0, 9},
        {0x0609B49C, 52, 28, 0, 0, 0, 0, 0, 0, 9},
        {0x0609B4C8, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x3000, K, 9},
        {0x0609B502, 49, 1, 1, 0x18000, 0, 0, 0, K, 9},
        {0x0609B560, 216, 29, 0, 0, 0, 0, 0, 0, 0},
        {0x0609B590, 217, 30, 0, 0, 0, 0, 0, 0, 0},
        {0x0609B5C0, 222, 31, 0, 0x28000, 0, 0, 0, 0, 9},
        {0x0609B5F6, 223, 31, 0, 0x48000, 0, 0, 0, 0, 9},
        {0x0609B62C, 224, 32, 0, 0x20000, 0x60000, 0x2000, 0xFFFFC000, 0, 9},
        {0x0609B674, 224, 32, 0, 0x40000, 0x40000, 0x2000, 0xFFFFE000, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(M.at(w.entry)));
        if (!cc_has(M, w.entry)) continue;
        c_fixture t(M.m);
        // Neither 0 nor 1, so the expected flag can only come from the starter's own store.
        t.f.put8(A + act::CROUCH, 5);
        uint32_t carry_at_reset = 0;
        // The reset leaves R4 changed (a scratch register), so the speeds' clear needs the actor again.
        t.f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            // Taken at the moment of the reset, because the final carry can't show whether it was
            // cleared before or after that call.
            carry_at_reset = t.f.get32(A + act::CARRY);
            c.r[4] = 0;
        });
        // Overwrites the fixture's zeros, so a speed expected as 0 proves that the clear ran on
        // this actor after the reset had spoilt R4.
        for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) t.f.put32(A + o, 0x5555);
        t.f.run(M.at(w.entry));
        // Two calls are the reset and then the speeds' clear. The starter's own speeds must be
        // stored after the second, or the clear would wipe them.
        ASSERT_EQ(t.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606C5F0));
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), w.low);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), w.timer);
        // Actions 222 to 224 drop the carry before the reset. The lower ones still hold K there:
        // 23, for example, ends with 0 because it clears later, while 24 and 49 keep K to the end.
        const bool first = w.action >= 222;
        EXPECT_EQ(gt_hex(carry_at_reset), first ? "00000000" : gt_hex(K)) << "+212 cleared before the reset";
    }
}

// The starters' inner entries, with the registers their stores take (R14 and PR pushed).
inline void starter_inner_entries(const stage_held_at &M) {
    // r0 to r4 are the registers at the entry, and calls says whether the reset and the clear
    // still lie ahead. Fields whose stores lie before the entry keep the fixture's values.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3, r4;
        bool calls;
        uint8_t action, mode;
        uint32_t vx, vh, ah, carry;
    };
    // Some registers differ on purpose from what the head would load, to prove that the store uses
    // the register: 221 entered with R3 = 0x70000 must store 0x70000, not the head's 0x80000. 223
    // entered at the reset keeps K, since its carry clear is already behind.
    const row rows[] = {
        {"221 from the action's store", 0x0609B480, 86, 27, 221, 0, false, 221, 27, 0, 0x80000, 0, 0},
        {"221 from the speed's store", 0x0609B48E, 0, 0, 0x70000, 0, false, 0, 0, 0, 0x70000, 0, 0},
        {"24's last stores", 0x0609B4F2, 136, 0, 0xFFFE0000, 0, false, 0, 0, 0, 0xFFFE0000, 0x3000, K},
        {"223 at the reset", 0x0609B604, 0, 0, game::F_0606C5F0, 0, true, 223, 31, 0x48000, 0, 0, K},
        {"224 A at the reset", 0x0609B63A, 0, 0, game::F_0606C5F0, 0, true, 224, 32, 0x20000, 0x60000,
         0xFFFFC000, K},
        {"216 past the pushes", 0x0609B564, 0, 0, 0, A, true, 216, 29, 0, 0, 0, 0},
        {"224 B's last stores", 0x0609B6A8, 148, 0, 0xFFFFE000, 0x40000, false, 0, 0, 0x40000, 0x40000,
         0xFFFFE000, K},
        // Points only some holders have: R14 = R4 in the reset call's delay slot; the clear's store of R3.
        {"217 at the reset's call", 0x0609B596, 0, 0, game::F_0606C5F0, A, true, 217, 30, 0, 0, 0, 0},
        {"222 at the clear's store", 0x0609B5CA, 212, 0, 0, 0, true, 222, 31, 0x28000, 0, 0, 0},
        {"224 A's tail by R2", 0x0609B664, 152, 0x30000, 0, 0, false, 0, 0, 0x30000, 0x60000, 0, K},
    };
    for (const row &w : rows) {
        // Only these three points may be absent. The other rows run without a check, so a holder
        // must have them.
        if ((w.entry == 0x0609B596 || w.entry == 0x0609B5CA || w.entry == 0x0609B664) && !cc_has(M, w.entry))
            continue;
        SCOPED_TRACE(w.name);
        c_fixture t(M.m);
        // R14 goes first and PR last, the order in which the starter's exit expects to pop them.
        t.f.push_arg(t.f.c.r[14]);
        t.f.push_arg(t.f.c.pr);
        // The entry at 0x0609B596 must itself copy R4 into R14. Starting from 0 exposes a missing
        // copy, which a preset A would hide.
        t.f.c.r[14] = w.entry == 0x0609B596 ? 0u : A;
        t.f.c.r[0] = w.r0, t.f.c.r[2] = w.r2, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4;
        const uint32_t top = t.f.c.r[15];
        EXPECT_EQ(t.f.run_raw(M.at(w.entry)), SH2_SENTINEL_PR);
        // top was read after the two pushes, so 8 bytes higher means that both words were popped.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(top + 8));
        EXPECT_EQ(t.f.calls.size(), w.calls ? 2u : 0u);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

// The rise's end test is run where the holder has it as a row.
inline void rise_and_swoop(const stage_held_at &M) {
    // X is never set and so starts at 0, which makes x_after the distance moved. The other inputs
    // are signed so that upward speeds and heights can be written as negatives.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        int32_t vx, vh, ax, ah, y, floor;
        int32_t x_after, y_after;
        uint32_t to;  // the jump, 0: none
    };
    // FLY is the starter of action 52 inside the holder, so it takes the holder's shift; LAND is a
    // fixed address outside it.
    const uint32_t FLY = M.at(0x0609B49C), LAND = game::F_0606ACC0;
    // The swoop adds acceleration before moving: 0x20000 + 0x2000 moves X by 0x22000, and 0x10000
    // - 0x4000 moves the height by 0xC000. The floor is tested before the climb, so 0x50000 -
    // 0x50000 = 0 lands although -5.0 is past the -4.0 limit. Frame 200 would be negative as a
    // signed byte and fail the test for past 1.
    const row rows[] = {
        {"rise, frame 1: still", 0x0609B6EC, 1, 0, 0, 0, -0x80000, 0, 0, 0, 0, 0, 0, 0},
        {"rise, frame 2: up", 0x0609B6EC, 2, 0, 0, 0, -0x80000, 0, 0, 0, 0, 0, -0x80000, 0},
        {"rise, frame 200 counts as past 1", 0x0609B6EC, 200, 0, 0, 0, -0x80000, 0, 0, 0, 0, 0, -0x80000, 0},
        {"rise, the end: the flight", 0x0609B6EC, 2, 1, 0, 0, -0x80000, 0, 0, 0, 0, 0, -0x80000, FLY},
        {"rise from the end test", 0x0609B704, 2, 1, 0, 0, -0x80000, 0, 0, 0, 0, 0, 0, FLY},
        {"swoop: speeds after their accelerations", 0x0609BCD4, 0, 0, 0, 0x20000, 0x10000, 0x2000, -0x4000,
         -0x100000, 0, 0x22000, -0x100000 + 0xC000, 0},
        {"swoop mirrored", 0x0609BCD4, 0, 0, 1, 0x20000, 0, 0x2000, 0, -0x100000, 0, -0x22000, -0x100000, 0},
        {"swoop onto the floor lands, even climbing fast", 0x0609BCD4, 0, 0, 0, 0, -0x50000, 0, 0, 0x50000, 0,
         0, 0, LAND},
        {"swoop climbing faster than 4.0: the flight", 0x0609BCD4, 0, 0, 0, 0, -0x41000, 0, 0, -0x100000, 0,
         0, -0x141000, FLY},
        {"swoop at exactly -4.0 goes on", 0x0609BCD4, 0, 0, 0, 0, -0x40000, 0, 0, -0x100000, 0, 0, -0x140000,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        if (!cc_has(M, w.entry)) continue;
        c_fixture t(M.m);
        // Stubbed here and not in the fixture, because the starter test runs this same address for
        // real. Without the stub, the flight's own calls and stores would mix with the results.
        t.f.stub(FLY);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put32(A + act::VX, (uint32_t)w.vx);
        t.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        t.f.put32(A + act::AX, (uint32_t)w.ax);
        t.f.put32(A + act::AHEIGHT, (uint32_t)w.ah);
        t.f.put32(A + act::HEIGHT, (uint32_t)w.y);
        t.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        t.f.run(M.at(w.entry));
        EXPECT_EQ((int32_t)t.f.get32(A + act::X), w.x_after);
        EXPECT_EQ((int32_t)t.f.get32(A + act::HEIGHT), w.y_after);
        // At most one jump is allowed, so landing and flight can't both happen in one step.
        EXPECT_EQ(t.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(w.to));
        }
    }
}

// The swoop's inner points where the holder has them: the mirrored move from R5 by the speed at R0,
// and the climb test against R2.
inline void swoop_inner_entries(const stage_held_at &M) {
    // r0, r2 and r5 replace what the swoop would have loaded by then: the speed's offset, the
    // climb limit and the X to move from.
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r5;
        int32_t vx, vh, y, floor;
        int32_t x_after, y_after;
        uint32_t to;
    };
    const uint32_t FLY = M.at(0x0609B49C), LAND = game::F_0606ACC0;
    // The stored X is 0, so 0x100000 - 0x20000 = 0xE0000 shows that the move starts from R5. A
    // height of -0x8000 + 0x10000 = 0x8000 passes the floor at 0 and lands, and the swoop leaves
    // it there. In the climb rows -3.0 would not pass the usual -4.0, so the flight proves that
    // the limit comes from R2; equality goes on.
    const row rows[] = {
        {"mirrored move from R5", 0x0609BD32, act::VX, 0, 0x100000, 0x20000, 0x10000, -0x100000, 0, 0xE0000,
         -0xF0000, 0},
        {"mirrored move onto the floor", 0x0609BD32, act::VX, 0, 0x100000, 0x20000, 0x10000, -0x8000, 0,
         0xE0000, 0x8000, LAND},
        {"climb test: faster than R2", 0x0609BD64, 0, (uint32_t)-0x20000, 0, 0, -0x30000, -0x100000, 0, 0,
         -0x100000, FLY},
        {"climb test: R2 itself goes on", 0x0609BD64, 0, (uint32_t)-0x20000, 0, 0, -0x20000, -0x100000, 0, 0,
         -0x100000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        if (!cc_has(M, w.entry)) continue;
        c_fixture t(M.m);
        t.f.stub(FLY);
        // Facing 1 is the mirrored side, where the X speed is subtracted.
        t.f.put8(A + act::FACING, 1);
        t.f.put32(A + act::VX, (uint32_t)w.vx);
        t.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        t.f.put32(A + act::HEIGHT, (uint32_t)w.y);
        t.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        t.f.c.r[0] = w.r0, t.f.c.r[2] = w.r2, t.f.c.r[5] = w.r5;
        t.f.run(M.at(w.entry));
        EXPECT_EQ((int32_t)t.f.get32(A + act::X), w.x_after);
        // The climb rows expect the height unchanged, since that entry lies past the move.
        EXPECT_EQ((int32_t)t.f.get32(A + act::HEIGHT), w.y_after);
        EXPECT_EQ(t.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(w.to));
        }
    }
}

}  // namespace stage_char_c_actions_cases
