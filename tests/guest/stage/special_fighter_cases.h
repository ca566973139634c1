// The special fighter of the stage 05 overlays: its move starters, command update, dashes and
// point-costing attack, which ST051.BIN holds at the model's addresses and ST05VS.BIN 0x1294 lower (one
// body for both). Each module's test names its module and shift and runs these cases; the addresses
// below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Runs guest SH-2 routines of a fighter against a prepared memory image and checks the registers,
// fields and callee order they leave behind. A case builds a fresh rig, which fills the actor
// record with a marker pattern and replaces the outside callees with stubs, then sets the fields
// the routine reads and enters it at a shifted address. The stubs both act on the actor and log
// the call, so a case can compare stored values, arguments and return points afterwards. Setup has
// to follow the rig's construction and precede the run, because the constructor overwrites the
// whole actor record.
struct special_holder {
    const sh2_module *m;
    int32_t shift;  // the module's address of a model address a is a + shift
    // A negative shift still works after the cast, since unsigned addition wraps: with -0x1294,
    // 0x0609BED2 becomes 0x0609AC3E. Apply it to entries and return points inside the module;
    // GAME.BIN callees, the request record and the command tables are compared unshifted.
    uint32_t at(uint32_t a) const { return a + (uint32_t)shift; }
};

namespace special_fighter_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t O1 = 0x060C2000u;  // objects the allocator hands out, in order
constexpr uint32_t O2 = 0x060C2400u;
constexpr uint32_t O3 = 0x060C2800u;
constexpr uint32_t REQ = 0x060978D0u;  // GAME.BIN's description record
// The rig's 0xEE fill read as a 32-bit word. A field that still holds it was not written by the
// routine or by a stub.
constexpr uint32_t KEPT = 0xEEEEEEEEu;

// GAME.BIN's action resets stubbed as they act on the fields the starters read: the reset restarts
// the animation (frame 0, timer -1), the clear zeroes the speeds and accelerations, the carry copies the
// X speed into +212 (negated when facing left) while +212 is below 1.0 and the speed at most 16.0.
struct rig {
    guest_fixture f;
    // Consumed from the front, one entry per allocation. A 0 inside the list makes just that
    // allocation fail, and an exhausted list makes the later ones fail too.
    std::deque<uint32_t> objects;  // what the task allocator returns
    // Several stubs capture this, so a rig must stay where it was built: the cases create it as a
    // local and hand it on by reference. The fill leaves unset fields non-zero, so a case has to
    // set the flags and counters its path depends on.
    explicit rig(const special_holder &k) : f(k.m) {
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) {
            f.put16(A + act::FRAME_TIMER, 0xFFFF);
            f.put8(A + act::FRAME, 0);
            f.put8(A + act::ANIM_END, 0);
            // r4 is not preserved across calls by the SH-2 calling convention. Spoiling it here
            // makes a routine that forgets to reload the actor pass 0xDEAD to its next callee,
            // which the r4 checks then catch.
            c.r[4] = 0xDEAD;
        });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            // The range starts at the X speed, so a speed written before this call is lost and the
            // starters must store theirs after it. It does not reach the carry field: the row for
            // action 221 runs this clear and still expects the fill there.
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.stub(game::F_0606C62E, [this](sh2_ctx &c) {
            // Both values are read as signed, since a leftward carry is negative. The bounds
            // differ: a carry of exactly 1.0 (0x10000) blocks the copy, while a speed of exactly
            // 16.0 (0x100000) is still copied. A speed of 0x8000 facing left gives 0xFFFF8000.
            const int32_t carry = (int32_t)f.get32(A + act::CARRY), vx = (int32_t)f.get32(A + act::VX);
            if (carry > -0x10000 && carry < 0x10000 && vx >= -0x100000 && vx <= 0x100000)
                f.put32(A + act::CARRY, f.get8(A + act::FACING) == 1 ? (uint32_t)-vx : (uint32_t)vx);
            c.r[4] = 0xDEAD;
        });
        f.stub(game::F_0606D428, [this](sh2_ctx &c) {
            // Sign extension matters because spending may push the gauge below zero: 33 points
            // pass the test and become -31. A later call would then see -31, not a large positive
            // number, and refuse.
            const int32_t g = (int32_t)(int16_t)f.get16(A + act::GAUGE);
            if (g > 32) {
                f.put16(A + act::GAUGE, (uint32_t)(g - 64));
                // The low byte is 0, meaning the points were spent, although the whole register is
                // not 0. A starter that tested the full word would take this for a refusal.
                c.r[0] = 0x1200;  // only the low byte counts
            } else {
                c.r[0] = 1;
            }
        });
        // These callees do no work here beyond spoiling r4, so a field they would change in the
        // real program stays as the case set it.
        for (uint32_t a : {game::F_0606CE6E, game::F_0606925C, game::F_0606AA00, game::F_0606C4EC,
                           game::F_06077FFC, game::F_0606F434, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Rounds a byte count up to 128-byte blocks. The attack asks for 320 bytes: (320 + 127) /
        // 128 is 3, the count expected in r6 at the allocator.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The result is 0 on failure, as a full task table would give. The entry is removed once
        // it is returned, so the order of the list fixes which request receives which object.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = 0;
            if (!objects.empty()) {
                c.r[0] = objects.front();
                objects.pop_front();
            }
        });
    }
    // The callees' addresses, low three bytes, in call order.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            // The text form of an address has eight digits, and skipping two leaves the six that
            // the expected strings use: 0606D428 becomes 06D428.
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    uint32_t run(const special_holder &k, uint32_t entry) {
        f.c.r[4] = A;
        return f.run(k.at(entry));
    }
};

// Every starter: its calls and their return points, the action, mode, stance and speeds it writes, and
// the animation restarted even when the action does not change.
inline void starters_write_their_rows(const special_holder &k) {
    struct row {
        const char *name;
        uint32_t entry;
        // A call on the SH-2 stores its own address plus 4 in pr, because of the delay slot. An
        // offset of 0x0A therefore means a call 6 bytes past the entry. The length of the list is
        // also the expected number of calls.
        std::vector<uint32_t> rets;  // return points past the entry
        uint8_t action, motion;
        // Speeds and accelerations are 16.16 values. Action 216 expects 5.0 and -5.0 with
        // accelerations of -0.25 and 0.25; a negative height speed points upward, as heights
        // shrink going up.
        uint32_t vx, vh, ax, ah, carry;
        // True when the starter also puts the actor on its floor height.
        bool floor;
    };
    // A carry of 0 is written by the starter itself, as no stub clears that field. In the rows for
    // 216 and 217 it keeps the fill because 0xEEEEEEEE is outside the carry stub's range as well.
    const uint32_t R = 0, C = 0xEEEEEEEEu;  // R: cleared by the reset; C: kept
    // clang-format off
    const row rows[] = {
        {"23", 0x0609BED2, {0x0A, 0x12}, 23, 19, 0x00040000, R, R, R, 0, false},
        {"24", 0x0609BF04, {0x0A, 0x12}, 24, 19, 0xFFFE0000, R, R, R, 0, false},
        {"184", 0x0609BF36, {0x0A, 0x12}, 184, 2, R, R, R, R, 0, true},
        {"216", 0x0609BF6A, {0x0A, 0x12, 0x1A}, 216, 26, 0x00050000, 0xFFFB0000, 0xFFFFC000, 0x4000, C, false},
        {"217", 0x0609BFB0, {0x0A, 0x12, 0x1A}, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x3800, C, false},
        {"218", 0x0609C034, {0x0A, 0x12}, 218, 27, 0x00040000, R, R, R, 0, false},
        {"219", 0x0609C066, {0x0A, 0x12}, 219, 28, 0x00040000, R, R, R, 0, false},
        {"220", 0x0609C098, {0x0A, 0x12}, 220, 2, R, R, R, R, 0, false},
        {"221", 0x0609C0C4, {0x0C, 0x1A, 0x22}, 221, 29, R, R, R, R, C, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::ACTION, w.action);  // the same action: restarted all the same
        r.f.put8(A + act::FRAME, 3);
        // Enough for action 221 to pay its 64 points, leaving 36, so that its row gets past the
        // refusal.
        r.f.put16(A + act::GAUGE, 100);
        // Floor and height differ on purpose, otherwise a starter that copies one to the other
        // could not be told from one that leaves the height alone.
        r.f.put32(A + act::FLOOR, 0x00700000u);
        r.f.put32(A + act::HEIGHT, 0x00500000u);
        r.f.put32(A + act::VX, 0x00200000u);  // 32.0: too fast to be carried
        r.run(k, w.entry);
        // Stops the row here on a wrong count, since the checks below index the call list by the
        // expected length and by that length minus 2.
        ASSERT_EQ(r.f.calls.size(), w.rets.size()) << r.names();
        for (size_t i = 0; i < w.rets.size(); ++i) {
            EXPECT_EQ(gt_hex(r.f.calls[i].pr), gt_hex(k.at(w.entry) + w.rets[i])) << i;
            EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(A)) << i;
        }
        // The reset comes last but one and the clear last. Whatever runs earlier, the speed carry
        // of 216 and 217 or the payment of 221, is checked in the cases for those actions.
        EXPECT_EQ(gt_hex(r.f.calls[w.rets.size() - 2].addr), gt_hex(game::F_0606C5F0));
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606C612));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FRAME_TIMER)), gt_hex(0xFFFFu));
        // Frame 3 was set above, so 0 here shows that the reset ran although the action number was
        // already the new one.
        EXPECT_EQ(r.f.get8(A + act::FRAME), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.floor ? 0x00700000u : 0x00500000u));
    }
}

// The leaps carry a slow X speed into +212 before the clear; a carried 1.0 stays.
inline void leaps_carry_the_speed(const special_holder &k) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t carry_before, carry_after;
    };
    const row rows[] = {
        {"from rest, right", 0, 0, 0x8000},
        {"from rest, left", 1, 0, 0xFFFF8000u},
        {"1.0 carried already", 0, 0x10000, 0x10000},
    };
    // The entries of actions 216 and 217, the two starters that keep the old speed.
    for (uint32_t entry : {0x0609BF6Au, 0x0609BFB0u}) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(gt_hex(entry)) + " " + w.name);
            rig r(k);
            r.f.put8(A + act::FACING, w.facing);
            r.f.put32(A + act::CARRY, w.carry_before);
            // 0.5 in 16.16, well inside the 16.0 limit, so the carry already held decides whether
            // the copy happens.
            r.f.put32(A + act::VX, 0x8000);
            r.run(k, entry);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry_after));
            // The carry must be the first call: after the clear the X speed is 0 and there would
            // be nothing left to take over.
            EXPECT_EQ(gt_hex(r.f.calls.front().addr), gt_hex(game::F_0606C62E));
        }
    }
}

// Action 221 starts only when 64 points could be spent (more than 32 held); else nothing changes.
inline void points_attack_needs_33_points(const special_holder &k) {
    struct row {
        const char *name;
        // Signed, because a start at 33 points leaves a debt.
        int16_t gauge, after;
        bool starts;
    };
    // 32 and 33 sit on either side of the limit. At 33 the payment goes through and leaves 33 - 64
    // = -31; at 32 nothing is taken.
    const row rows[] = {{"32 points", 32, 32, false}, {"33 points", 33, -31, true}, {"100", 100, 36, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // An action and mode other than 221 and 29, so a refused start can be seen to leave both
        // alone.
        r.f.put8(A + act::ACTION, 16);
        r.f.put8(A + act::MOTION, 2);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.run(k, 0x0609C0C4);
        EXPECT_EQ(r.names(), w.starts ? "06D428 06C5F0 06C612" : "06D428");
        // The cost goes in r5 and is the same whether or not it can be paid.
        EXPECT_EQ(gt_hex(r.f.calls.front().r[5]), gt_hex(64u));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.starts ? 221u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.starts ? 29u : 2u);
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.after);
        if (!w.starts) {
            // The fill is still in the X speed, so neither the clear nor the starter touched it. A
            // successful start would leave 0.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(KEPT));
        }
    }
}

// The command update: GAME.BIN's standard slots, then slots 8 to 15 against their tables, the last
// as a tail call (returning to the update's caller).
inline void command_update_steps_seven_slots(const special_holder &k) {
    rig r(k);
    r.run(k, 0x0609C6C4);
    EXPECT_EQ(r.names(), "06CE6E 06925C 06925C 06925C 06925C 06925C 06925C 06925C");
    // Not passed through the shift: both modules are expected to hand over the same table
    // addresses.
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092E96,
                               0x06092EAE, 0x06092D3A, 0x06092D2E};
    // Pairs with the tables by position. Slot 11 is not stepped, so the slot number cannot be
    // derived from the loop index alone.
    const uint32_t slots[] = {8, 9, 10, 12, 13, 14, 15};
    // Must hold before the indexed checks, which read calls 0 to 7.
    ASSERT_EQ(r.f.calls.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(A)) << i;
    for (size_t i = 0; i < 7; ++i) {
        // Offset by one because call 0 is the standard update, for which r4 is the checked
        // argument.
        EXPECT_EQ(gt_hex(r.f.calls[i + 1].r[5]), gt_hex(tables[i])) << i;
        EXPECT_EQ(r.f.calls[i + 1].r[6], slots[i]) << i;
    }
    EXPECT_EQ(gt_hex(r.f.calls.front().pr), gt_hex(k.at(0x0609C6CE)));
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(k.at(0x0609C6D8)));
    // The last slot is entered by a jump, so pr already holds the outer return address. The stack
    // pointer has to be back at its starting value too, or the callee would return with the saved
    // registers still on the stack.
    EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
}

// The dashes, one tick each: the move on the frames below N (8 or 16), the release on the first tick of
// the release frames, standing with the checks re-run once the animation ends.
inline void dashes_move_and_release(const special_holder &k) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        // 0 marks the first tick of a frame. A larger value must suppress the release but not the
        // movement.
        uint16_t timer;
        uint32_t x_after;
        bool release;
    };
    // X starts at 80.0 and one tick moves it by the speed of 4.0, to 84.0 facing right or 76.0
    // facing left. Frame 0 is below the limit and yet does not move, so the moving range begins at
    // frame 1. The release rows sit at frames 1 and 5 for the short dash and at 9 and 13 for the
    // long one.
    const uint32_t X0 = 0x00500000u, RIGHT = X0 + 0x40000, LEFT = X0 - 0x40000;
    // clang-format off
    const row rows[] = {
        {"short: frame 0 stays", 0x0609C208, 0, 0, 0, X0, false},
        {"short: frame 1 moves, releases", 0x0609C208, 1, 0, 0, RIGHT, true},
        {"short: frame 1, later tick moves only", 0x0609C208, 1, 0, 2, RIGHT, false},
        {"short: frame 3 moves", 0x0609C208, 3, 0, 0, RIGHT, false},
        {"short: frame 5 releases, facing left", 0x0609C208, 5, 1, 0, LEFT, true},
        {"short: frame 7 moves", 0x0609C208, 7, 1, 0, LEFT, false},
        {"short: frame 8 stays", 0x0609C208, 8, 0, 0, X0, false},
        {"short: frame 9 releases nothing", 0x0609C208, 9, 0, 0, X0, false},
        {"long: frame 0 stays", 0x0609C2EC, 0, 0, 0, X0, false},
        {"long: frame 9 releases", 0x0609C2EC, 9, 0, 0, RIGHT, true},
        {"long: frame 13 releases, facing left", 0x0609C2EC, 13, 1, 0, LEFT, true},
        {"long: frame 13, later tick", 0x0609C2EC, 13, 1, 1, LEFT, false},
        {"long: frame 15 moves", 0x0609C2EC, 15, 0, 0, RIGHT, false},
        {"long: frame 16 stays", 0x0609C2EC, 16, 0, 0, X0, false},
        {"long: frame 17 stays", 0x0609C2EC, 17, 0, 0, X0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // Gives the shared request record a known content, so both a missing write and an unwanted
        // one show up.
        r.f.fill(REQ, REQ + 56, 0xEE);
        // The actor fill leaves this flag non-zero, and a set flag leads to the standing path
        // instead of the move.
        r.f.put8(A + act::ANIM_END, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, X0);
        r.f.put32(A + act::VX, 0x40000);
        r.f.put32(A + act::HEIGHT, 0x00300000u);
        r.f.put32(A + act::DEPTH, 0x00200000u);
        // 1.5 in 8.8. The request is expected to hold twice this, 0x0300, at +42, while the depth
        // bias goes to +46 unchanged.
        r.f.put16(A + act::SCALE, 0x0180);
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.run(k, w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(r.names(), w.release ? "077FFC" : "");
        // Without a release there is no call record to inspect, so the row ends after checking
        // that the request's position is untouched.
        if (!w.release) {
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(KEPT));
            continue;
        }
        const call_rec &s = r.f.calls.front();
        EXPECT_EQ(gt_hex(s.r[4]), gt_hex(REQ));
        EXPECT_EQ(gt_hex(s.pr), gt_hex(SH2_SENTINEL_PR));  // the tail call
        EXPECT_EQ(gt_hex(s.r[15]), gt_hex(GT_STACK_TOP));
        // The position after this tick's move, not before it: the request for a right-facing dash
        // holds 84.0. Building the request ahead of the move would leave it one step behind.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), gt_hex(0x00300000u));
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 12)), gt_hex(0x00200000u));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(gt_hex(r.f.get16(REQ + 42)), gt_hex(0x0300u));
        EXPECT_EQ(gt_hex(r.f.get16(REQ + 46)), gt_hex(0x0123u));
        EXPECT_EQ(r.f.get16(REQ + 50), 128u);
        EXPECT_EQ(r.f.get8(REQ + 52), 65u);
        EXPECT_EQ(r.f.get8(REQ + 54), 0u);
        // The side byte is the inverse of the actor's facing: 1 for an actor facing right, 0 for
        // one facing left.
        EXPECT_EQ(r.f.get8(REQ + 55), 1u - w.facing);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(KEPT));  // not written: the last writer's
        EXPECT_EQ(gt_hex(r.f.get16(REQ + 40)), gt_hex(0xEEEEu));
        EXPECT_EQ(gt_hex(r.f.get16(REQ + 48)), gt_hex(0xEEEEu));
    }
}

// Checks that the end of the animation takes priority. Frame 1 on its first tick would move and
// release in the short dash, yet with the end flag set the standing call is made alone and X keeps
// its value.
inline void dashes_end_in_standing(const special_holder &k) {
    for (uint32_t entry : {0x0609C208u, 0x0609C2ECu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig r(k);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.put32(A + act::X, 0x00500000u);
        r.run(k, entry);
        EXPECT_EQ(r.names(), "06AA00");
        // An ordinary call, not a jump: the dash regains control at entry + 0x10 and can write the
        // re-run flag and the check mask after standing has been set up. The stub writes neither,
        // so the values below come from the dash.
        EXPECT_EQ(gt_hex(r.f.calls.front().pr), gt_hex(k.at(entry + 0x10)));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 1u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 7u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000u));
    }
}

// The attack's actor: at X 100.0, height 200.0, depth 50.0, scale 1.0 both ways, 30 in +174, the stat
// byte +268 = st.
inline void attack_actor(rig &r, uint8_t frame, uint16_t timer, uint8_t facing, uint8_t st = 0) {
    // Must be 0 for the release paths; the case for the animation's end sets it again after
    // calling this.
    r.f.put8(A + act::ANIM_END, 0);
    r.f.put8(A + act::FRAME, frame);
    r.f.put16(A + act::FRAME_TIMER, timer);
    r.f.put8(A + act::FACING, facing);
    r.f.put32(A + act::X, 0x00640000u);
    r.f.put32(A + act::HEIGHT, 0x00C80000u);
    r.f.put32(A + act::DEPTH, 0x00320000u);
    r.f.put16(A + act::SCALE, 0x0100);
    r.f.put16(A + act::SCALE_X, 0x0100);
    r.f.put16(A + act::SCALE_Y, 0x0100);
    r.f.put16(A + act::DEPTH_BIAS, 30);
    // This byte and the next get different values so that a swap between their copies at +259 and
    // +261 of a new object would be noticed.
    r.f.put8(A + act::BIT, 5);
    r.f.put8(A + act::SAVED_SIDE, 7);
    r.f.put8(A + act::STATS + 2, st);
    // 384 bytes are the three 128-byte blocks of one allocation. The pattern differs from the
    // actor's 0xEE, so a field that was never written can be told from one copied out of an unset
    // actor field.
    for (uint32_t o : {O1, O2, O3}) r.f.fill(o, o + 384, 0xCC);
}

// Holds what the objects of frames 2 and 5 have in common; position, angle and scale come from the
// caller. It relies on the values set by attack_actor, such as depth 50.0.
inline void expect_effect(rig &r, uint32_t e, uint32_t x, uint32_t height, uint16_t angle, uint16_t scale) {
    EXPECT_EQ(gt_hex(r.f.get16(e + 160)), gt_hex(0x1850u));
    EXPECT_EQ(gt_hex(r.f.get32(e + 124)), gt_hex(x));
    EXPECT_EQ(gt_hex(r.f.get32(e + 128)), gt_hex(height));
    EXPECT_EQ(gt_hex(r.f.get32(e + 132)), gt_hex(0x00320000u));
    EXPECT_EQ(r.f.get8(e + 187), r.f.get8(A + act::FACING));
    // One more than the actor's 30, whereas the companion object keeps 30.
    EXPECT_EQ(r.f.get16(e + 174), 31u);
    EXPECT_EQ(gt_hex(r.f.get16(e + 164)), gt_hex(scale));
    EXPECT_EQ(r.f.get16(e + 180), 16u);
    EXPECT_EQ(r.f.get16(e + 176), angle);
    EXPECT_EQ(r.f.get8(e + 259), 5u);
    EXPECT_EQ(r.f.get8(e + 261), 7u);
    // The link back to the actor that released the object.
    EXPECT_EQ(gt_hex(r.f.get32(e + 8)), gt_hex(A));
}

// Frame 2: an effect object 106.0 above (sound 32) and the companion the actor's +196 names.
inline void attack_frame_2_releases_two(const special_holder &k) {
    rig r(k);
    // The stat byte 200 accounts for the 1600 added to the effect's scale, 8 per point. It has its
    // top bit set on purpose for the check: read as signed it would be -56 and give a different
    // scale.
    attack_actor(r, 2, 0, 0, 200);
    // The effect takes the first object and the companion the second, which fixes the order of the
    // two allocations.
    r.objects = {O1, O2};
    r.run(k, 0x0609C3D4);
    // Two equal runs of eight calls: size rounding, allocation, five block setups and the stat
    // copy. The sound sits between them, which makes 17.
    EXPECT_EQ(r.names(), "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434 0082B4 "
                         "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434");
    const std::vector<call_rec> &c = r.f.calls;
    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(c[0].r[4], 320u);
    // The two allocator calls: the second run starts at index 9, so its allocation is at 10. Their
    // arguments match except for r7, checked below.
    for (size_t i : {size_t(1), size_t(10)}) {
        EXPECT_EQ(c[i].r[4], 176u);
        EXPECT_EQ(c[i].r[5], 528u);
        EXPECT_EQ(c[i].r[6], 3u);
    }
    EXPECT_EQ(gt_hex(c[1].r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(gt_hex(c[10].r[7]), gt_hex(game::F_0607CBDA));
    // Offsets of the five parts set up inside a new object, in call order; calls 2 to 6 belong to
    // the effect and 11 to 15 to the companion.
    const uint32_t blocks[] = {0, 76, 100, 120, 196};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(gt_hex(c[2 + i].r[4]), gt_hex(O1 + blocks[i]));
        EXPECT_EQ(gt_hex(c[11 + i].r[4]), gt_hex(O2 + blocks[i]));
    }
    EXPECT_EQ(gt_hex(c[7].r[5]), gt_hex(O1));
    EXPECT_EQ(c[8].r[4], 32u);
    EXPECT_EQ(gt_hex(c[16].r[5]), gt_hex(O2));
    // None of the calls is a jump out of the routine, not even the last stat copy. Frame 5 differs
    // here, ending in one.
    for (const call_rec &x : c) EXPECT_NE(x.pr, SH2_SENTINEL_PR) << gt_hex(x.addr);
    // Height 200.0 less 106.0 gives 94.0, as smaller heights are higher up. The scale is 256 +
    // 1600 = 1856.
    expect_effect(r, O1, 0x00640000u, 0x00C80000u - 0x006A0000u, 0, 0x0100 + 1600);
    EXPECT_EQ(gt_hex(r.f.get32(O2 + 8)), gt_hex(A));
    EXPECT_EQ(r.f.get16(O2 + 84), 56u);
    // The actor's own scale, without the addition the effect gets from the stat byte.
    EXPECT_EQ(gt_hex(r.f.get16(O2 + 164)), gt_hex(0x0100u));
    EXPECT_EQ(r.f.get16(O2 + 174), 30u);
    EXPECT_EQ(r.f.get8(O2 + 187), 0u);
    EXPECT_EQ(r.f.get8(O2 + 259), 5u);
    EXPECT_EQ(r.f.get8(O2 + 261), 7u);
    EXPECT_EQ(gt_hex(r.f.get32(O2 + 124)), gt_hex(0xCCCCCCCCu));  // no position
    // The actor remembers the companion, not the effect.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
}

// Frame 5: one effect object 36.0 ahead (by the X scale) and 64.0 above, no sound, the stat copy as the
// tail call.
inline void attack_frame_5_releases_one(const special_holder &k) {
    struct row {
        const char *name;
        uint8_t facing;
        // 8.8 factor applied to the 36.0 offset: 0x0100 gives the full distance and 0 none, so X
        // stays at 100.0 whichever way the actor faces.
        uint16_t scale_x;
        uint32_t x;
    };
    const row rows[] = {
        {"facing right", 0, 0x0100, 0x00640000u + 0x00240000u},
        {"facing left", 1, 0x0100, 0x00640000u - 0x00240000u},
        {"no X scale", 1, 0, 0x00640000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        attack_actor(r, 5, 0, w.facing);
        // Replaces the 1.0 that attack_actor stored, so it has to come after that call.
        r.f.put16(A + act::SCALE_X, w.scale_x);
        r.objects = {O3};
        r.run(k, 0x0609C3D4);
        EXPECT_EQ(r.names(), "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434");
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(O3));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
        // The height is 200.0 - 64.0 = 136.0. With the stat byte at its default of 0 the scale
        // stays at 1.0.
        expect_effect(r, O3, w.x, 0x00C80000u - 0x00400000u, 256, 0x0100);
    }
}

// Only the first tick of a frame releases; a full task table skips that object only.
inline void attack_releases_on_first_tick_and_free_records(const special_holder &k) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::deque<uint32_t> objects;
        std::string calls;
        // The companion link afterwards; 0x12345678 means it was left alone.
        uint32_t status;
    };
    // CLEAR covers the five block setups and the stat copy that follow a successful allocation. It
    // begins with a space so it can be appended directly to ALLOC.
    const std::string ALLOC = "0094F4 009478", CLEAR = " 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434";
    const row rows[] = {
        {"frame 2, later tick", 2, 1, {O1, O2}, "", 0x12345678},
        {"frame 5, later tick", 5, 3, {O1}, "", 0x12345678},
        {"frame 3", 3, 0, {O1}, "", 0x12345678},
        {"no effect object", 2, 0, {0, O2}, ALLOC + " " + ALLOC + CLEAR, O2},
        {"no objects", 2, 0, {}, ALLOC + " " + ALLOC, 0x12345678},
        {"effect but no companion", 2, 0, {O1, 0}, ALLOC + CLEAR + " 0082B4 " + ALLOC, 0x12345678},
        {"frame 5, no object", 5, 0, {}, ALLOC, 0x12345678},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        attack_actor(r, w.frame, w.timer, 0);
        // A marker that is neither 0 nor one of the objects. A failed companion allocation must
        // leave it in place, so a store of the allocator's 0 would be caught.
        r.f.put32(A + act::STATUS_OBJ, 0x12345678);
        r.objects = w.objects;
        r.run(k, 0x0609C3D4);
        // The strings also pin the sound to the effect: when the first allocation fails, 0082B4 is
        // absent, but the companion is still requested.
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(w.status));
    }
}

// The animation's end: standing with a gauge of 0 or more, action 9 below 0 (tail calls).
inline void attack_ends_by_the_gauge(const special_holder &k) {
    struct row {
        const char *name;
        int16_t gauge;
        uint32_t to;
    };
    // 0 is the boundary and still counts as standing. An attack begun with 33 points leaves -31,
    // which takes the same branch as -1 if the gauge has not changed by the end.
    const row rows[] = {{"gauge 0", 0, game::F_0606AA00},
                        {"gauge -1", -1, game::F_0606C4EC},
                        {"gauge 5", 5, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // The first tick of frame 2, with objects available below, would normally release two of
        // them. A single call in the log therefore shows that the end test comes before the
        // release.
        attack_actor(r, 2, 0, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.objects = {O1, O2};
        r.run(k, 0x0609C3D4);
        ASSERT_EQ(r.f.calls.size(), 1u) << r.names();
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        // The routine jumps to its successor in both branches, so the outer return address and the
        // stack level must already be restored.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace special_fighter_cases

// The cases as one test per behaviour, for a module: SPECIAL_FIGHTER_TESTS(Suite, holder).
#define SPECIAL_FIGHTER_TESTS(SUITE, HOLDER)                                                                 \
    TEST(SUITE, StartersWriteTheirRows) {                                                                    \
        special_fighter_cases::starters_write_their_rows(HOLDER);                                            \
    }                                                                                                        \
    TEST(SUITE, LeapsCarryTheSpeed) {                                                                        \
        special_fighter_cases::leaps_carry_the_speed(HOLDER);                                                \
    }                                                                                                        \
    TEST(SUITE, PointsAttackNeeds33Points) {                                                                 \
        special_fighter_cases::points_attack_needs_33_points(HOLDER);                                        \
    }                                                                                                        \
    TEST(SUITE, CommandUpdateStepsSevenSlots) {                                                              \
        special_fighter_cases::command_update_steps_seven_slots(HOLDER);                                     \
    }                                                                                                        \
    TEST(SUITE, DashesMoveAndRelease) {                                                                      \
        special_fighter_cases::dashes_move_and_release(HOLDER);                                              \
    }                                                                                                        \
    TEST(SUITE, DashesEndInStanding) {                                                                       \
        special_fighter_cases::dashes_end_in_standing(HOLDER);                                               \
    }                                                                                                        \
    TEST(SUITE, AttackFrame2ReleasesTwo) {                                                                   \
        special_fighter_cases::attack_frame_2_releases_two(HOLDER);                                          \
    }                                                                                                        \
    TEST(SUITE, AttackFrame5ReleasesOne) {                                                                   \
        special_fighter_cases::attack_frame_5_releases_one(HOLDER);                                          \
    }                                                                                                        \
    TEST(SUITE, AttackFirstTickAndFullTable) {                                                               \
        special_fighter_cases::attack_releases_on_first_tick_and_free_records(HOLDER);                       \
    }                                                                                                        \
    TEST(SUITE, AttackEndsByTheGauge) {                                                                      \
        special_fighter_cases::attack_ends_by_the_gauge(HOLDER);                                             \
    }
