// The input checks and steps that ST051.BIN's special fighter and ST05VS.BIN's kind B share: the air
// check (one held body), the ground check, the flag checks and the motion step's re-run (each module's
// own routine, with its own routines and attack box). Each module's test names its entries and runs
// these cases.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

struct special_shared {
    const sh2_module *m;
    uint32_t checks;         // the flag checks
    uint32_t move_check;     // bit 0
    uint32_t command_check;  // bit 2
    uint32_t slot8_check;    // bit 4 (0: the module has none)
    uint32_t ground;         // bit 1
    uint32_t air;            // bit 3
    uint32_t air_buttons;    // the air check's button tests (0: no entry)
    uint32_t run_cmd;        // the run of slots 2 and 3
    uint32_t slot4;          // the move of slot 4
    uint32_t side1, side4;   // the sideways attacks of 0x01 and 0x04
    uint8_t box5;            // byte +5 of the attack box
    uint16_t box[9];         // its words +6 to +22
    uint32_t motion;         // the motion step
};

namespace special_shared_cases {

constexpr uint32_t A = 0x060C1000u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A standing fighter; the callees given stubbed, each logging its call, answering `r0` and spoiling R4.
struct rig {
    guest_fixture f;
    explicit rig(const special_shared &k) : f(k.m) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(k0::STORY_EVENT, 0);
    }
    void stubs(std::initializer_list<uint32_t> fns, uint32_t r0 = 0) {
        for (uint32_t a : fns)
            f.stub(a, [r0](sh2_ctx &c) {
                c.r[0] = r0;
                c.r[4] = 0xDEAD;
            });
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// The frame `s` pushed as the routine pushes it, from the caller's registers; then `locals` bytes.
inline void push_frame(guest_fixture &f, const sh2_saves &s, uint32_t locals = 0) {
    const sh2_ctx caller = f.c;
    for (int k = 0; k < s.n; ++k) f.push_arg(s.code[k] == SH2_PR ? caller.pr : caller.r[s.code[k]]);
    f.c.r[15] -= locals;
    f.fill(f.c.r[15], f.c.r[15] + locals, 0);
    f.c.pr = 0x0609FFF0u;  // the routine's own PR: the frame holds the caller's
}
constexpr sh2_saves SAVES_AIR{SH2_PR};

inline std::vector<uint32_t> one(uint32_t a) {
    return a ? std::vector<uint32_t>{a} : std::vector<uint32_t>{};
}

// The air check: the guard bit of the held word first, then 0x01 before 0x04; 0x04 with down held is
// action 177, without it 176.
inline void air_check(const special_shared &k) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {
        {"the guard bit beats the buttons", 0x0022, 0x0005, game::F_0606AED8},
        {"0x01 alone", 0x0000, 0x0001, game::F_0606B100},
        {"0x01 with down is 178 as well", 0x0020, 0x0001, game::F_0606B100},
        {"both buttons: 0x01 wins", 0x0020, 0x0005, game::F_0606B100},
        {"0x04 with down", 0x0020, 0x0004, game::F_0606B0DE},
        {"0x04 with a diagonal down", 0x00A0, 0x0004, game::F_0606B0DE},
        {"0x04 with a side", 0x0080, 0x0004, game::F_0606B0BC},
        {"0x04 with up", 0x0010, 0x0004, game::F_0606B0BC},
        {"no attack button", 0x0020, 0x0002, 0},
        {"nothing pressed", 0x0080, 0x0000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.stubs({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(k.air);
        EXPECT_EQ(r.called(), one(w.setter));
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
    if (!k.air_buttons) return;
    // The button tests entered inside the frame: R0 the held word, R5 the pressed word, R6 = 0x04,
    // R7 = R5 & 0x01; the words in memory are not read again.
    struct mid {
        const char *name;
        uint32_t r0, r5, r7;
        uint32_t setter;
    };
    const mid mids[] = {
        {"R7 set", 0x0000, 0x0001, 1, game::F_0606B100},
        {"0x04 in R5, down in R0", 0x0020, 0x0004, 0, game::F_0606B0DE},
        {"0x04 in R5, no down", 0x0040, 0x0004, 0, game::F_0606B0BC},
        {"nothing", 0x0020, 0x0000, 0, 0},
    };
    for (const mid &w : mids) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.stubs({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, 0x0002);
        r.f.put16(A + act::PRESSED, 0x0005);
        push_frame(r.f, SAVES_AIR, 4);
        r.f.c.r[0] = w.r0;
        r.f.c.r[5] = w.r5;
        r.f.c.r[6] = 0x04;
        r.f.c.r[7] = w.r7;
        r.f.c.r[4] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(k.air_buttons)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.called(), one(w.setter));
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
}

// The ground check: the run commands outside action 23, the slot-4 move outside action 24 (a flag is
// consumed only when its move starts), then the pressed buttons by the held direction bits.
inline void ground_check(const special_shared &k) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        uint8_t d2, d3, d4;
        uint32_t setter;  // 0: nothing started
        uint8_t facing_after, d2_after, d3_after, d4_after;
    };
    const uint32_t run = k.run_cmd, s4 = k.slot4;
    const row rows[] = {
        {"slot 2 wins, facing 0", 16, 0, 1, 1, 1, 1, run, 0, 0, 1, 1},
        {"slot 3 runs facing 1", 16, 0, 1, 0, 1, 1, run, 1, 0, 0, 1},
        {"in action 23 the runs wait, slot 4 is taken", 23, 0, 1, 1, 1, 1, s4, 7, 1, 1, 0},
        {"in action 24 the runs are taken", 24, 0, 0, 0, 1, 1, run, 1, 0, 0, 1},
        {"in action 24 slot 4 is ignored", 24, 0, 0x0004, 0, 0, 1, game::F_0606AF0C, 7, 0, 0, 1},
        {"slot 4", 16, 0, 0, 0, 0, 1, s4, 7, 0, 0, 0},
        {"a flag of 2 is no command", 16, 0, 0, 2, 2, 2, 0, 7, 2, 2, 2},
        {"no direction, 0x01", 16, 0x0002, 0x0001, 0, 0, 0, game::F_0606AF70, 7, 0, 0, 0},
        {"no direction, both: 0x01 wins", 16, 0, 0x0005, 0, 0, 0, game::F_0606AF70, 7, 0, 0, 0},
        {"no direction, 0x04", 16, 0, 0x0004, 0, 0, 0, game::F_0606AF0C, 7, 0, 0, 0},
        {"toward larger X, 0x01", 16, 0x0080, 0x0005, 0, 0, 0, k.side1, 7, 0, 0, 0},
        {"toward smaller X, 0x01", 16, 0x0040, 0x0001, 0, 0, 0, k.side1, 7, 0, 0, 0},
        {"down, 0x01", 16, 0x0020, 0x0005, 0, 0, 0, game::F_0606B058, 7, 0, 0, 0},
        {"down, 0x04", 16, 0x0020, 0x0004, 0, 0, 0, game::F_0606AFD4, 7, 0, 0, 0},
        {"0xA0 is no class: down's 0x01", 16, 0x00A0, 0x0001, 0, 0, 0, game::F_0606B058, 7, 0, 0, 0},
        {"0x60 is no class: down's 0x04", 16, 0x0060, 0x0004, 0, 0, 0, game::F_0606AFD4, 7, 0, 0, 0},
        {"0x30 holds down too", 16, 0x0030, 0x0004, 0, 0, 0, game::F_0606AFD4, 7, 0, 0, 0},
        {"up alone starts nothing", 16, 0x0010, 0x0005, 0, 0, 0, 0, 7, 0, 0, 0},
        {"a side and up starts nothing", 16, 0x0090, 0x0005, 0, 0, 0, 0, 7, 0, 0, 0},
        {"down without a button", 16, 0x0020, 0x0002, 0, 0, 0, 0, 7, 0, 0, 0},
        {"a side without a button", 16, 0x0080, 0x0000, 0, 0, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.stubs({k.run_cmd, k.slot4, k.side1, k.side4, game::F_0606AF70, game::F_0606AF0C, game::F_0606B058,
                 game::F_0606AFD4, game::F_0606E0E0});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + done_of(2), w.d2);
        r.f.put8(A + done_of(3), w.d3);
        r.f.put8(A + done_of(4), w.d4);
        r.run(k.ground);
        EXPECT_EQ(r.called(), one(w.setter));
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + done_of(2)), w.d2_after);
        EXPECT_EQ(r.f.get8(A + done_of(3)), w.d3_after);
        EXPECT_EQ(r.f.get8(A + done_of(4)), w.d4_after);
    }
}

// A side and 0x04: the second sideways attack, then the attack box over the old one (its first
// longword kept), handed to the box service with the fighter.
inline void ground_check_box(const special_shared &k) {
    rig r(k);
    r.stubs({k.side4, game::F_0606E0E0});
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 28, 0xEE);
    r.f.put16(A + act::HELD, 0x0040);
    r.f.put16(A + act::PRESSED, 0x0004);
    r.run(k.ground);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{k.side4, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(r.f.get32(game::BOX_REQUEST)), gt_hex(0xEEEEEEEEu));
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), k.box5);
    for (uint32_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), k.box[i]);
    }
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 24), 0xEEu);
}

// The flag checks: nothing while a reaction is pending (R0 the reaction); else the checks the flags
// select in their order, a check that started something ending the step.
inline void flag_checks(const special_shared &k) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t stop_at;  // the check that answers 1 (0: every check answers 0)
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const uint32_t mv = k.move_check, cm = k.command_check, s8 = k.slot8_check, gr = k.ground, ai = k.air;
    std::vector<row> rows = {
        {"a pending reaction runs nothing", 9, 0x1F, 0, {}, 9},
        {"no flags", 0, 0x00, 0, {}, 0},
        {"the move check never ends the step", 0, 0x0B, mv, {mv, gr, ai}, 0},
        {"the command check ends the step", 0, 0x0F, cm, {mv, cm}, 1},
        {"the ground check ends the step", 0, 0x0A, gr, {gr}, 1},
        {"the air check's result", 0, 0x08, ai, {ai}, 1},
        {"no air check: the flag byte", 0, 0x03, 0, {mv, gr}, 3},
    };
    if (s8) {
        rows.push_back({"slot 8's check after the command check", 0, 0x16, 0, {cm, s8, gr}, 0x16});
        rows.push_back({"slot 8's check ends the step", 0, 0x1E, s8, {cm, s8}, 1});
    } else {
        rows.push_back({"bit 4 selects nothing", 0, 0x16, 0, {cm, gr}, 0x16});
    }
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        std::vector<uint32_t> all = {mv, cm, gr, ai};
        if (s8) all.push_back(s8);
        for (uint32_t a : all) r.stubs({a}, a == w.stop_at ? 1u : 0u);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(k.checks);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
    }
    // The flags are read afresh before each test: a check that clears bit 1 stops the ground check.
    rig r(k);
    for (uint32_t a : {mv, cm, gr, ai}) r.stubs({a});
    r.f.stub(mv, [&r](sh2_ctx &c) {
        r.f.put8(A + act::CHECKS, 0x08);
        c.r[0] = 0;
    });
    r.f.put8(A + act::CHECKS, 0x03);
    r.run(k.checks);
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{mv, ai}));
}

// The motion step's re-run: only a flag of exactly 1 runs the flag checks, and only then is it cleared.
inline void motion_rerun(const special_shared &k) {
    struct row {
        const char *name;
        uint8_t flag;
        bool rerun;
        uint8_t after;
    };
    const row rows[] = {
        {"flag 1: the checks again, cleared", 1, true, 0},
        {"flag 2: nothing, kept", 2, false, 2},
        {"flag 0xFF: nothing, kept", 0xFF, false, 0xFF},
        {"flag 0", 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.stubs({game::F_0606943C, k.checks});
        r.f.put8(A + act::MOTION, 2);
        r.f.put8(A + act::RERUN, w.flag);
        r.run(k.motion);
        std::vector<uint32_t> want = {game::F_0606943C};
        if (w.rerun) want.push_back(k.checks);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.after);
    }
}

}  // namespace special_shared_cases
