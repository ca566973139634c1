// The computer attack choice that ST051.BIN's special fighter and ST05VS.BIN's kind B run (one tree at
// each module's addresses): the outcomes by distance, floor and points, over both modules. Each module's
// test names its head and its slot-8 behaviour and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// What differs between the modules that share the cases. The head is already the module's own
// address and is run as it stands.
struct special_choice {
    const sh2_module *m;
    uint32_t head;
    bool slot8_by_facing;  // ST051.BIN: slot 8 or 9 by the facing, no turn; else slot 8 and the turn
};

namespace special_choice_cases {

constexpr uint32_t A = 0x060C1000u;  // the fighter
constexpr uint32_t N = 0x060C1400u;  // its nearest opponent
constexpr uint32_t T = 0x060C1800u;  // the control task
// The word put into the three pad fields before a run; finding it afterwards means the routine
// stored nothing there.
constexpr uint32_t UNTOUCHED = 0xEEEEu;
// A placeholder outside the 32 real slots, which check_row replaces before it compares anything.
constexpr int S8 = 100;  // the slot-8 command: by the module
// Differs from 0, which in a row means that the word really was cleared.
constexpr int K = -1;    // a pad word left as it was

// A command entry takes 4 bytes and its done byte is the third: slot 10 gives COMMANDS + 42.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The two actors and the task; the callees stubbed: the success roll answers `success`, the absolute
// value computes, the random numbers come from `randoms`, the turn is logged.
struct rig {
    guest_fixture f;
    std::vector<uint32_t> randoms;
    // Goes on counting past the end of the script, so comparing it with the script's length finds
    // draws too many as well as too few.
    size_t drawn = 0;
    explicit rig(const special_choice &k, uint32_t success = 1) : f(k.m) {
        // Zeros and not 0xEE, because every done byte has to start clear and both floors are taken
        // as 0.
        f.fill(A, A + 440, 0);
        f.fill(N, N + 440, 0);
        f.fill(T, T + 128, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, N);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, UNTOUCHED);
        f.put32(A + act::X, 0x01000000u);
        f.put32(N + act::X, 0x01000000u);
        // The same answer for every call, passed on whole so that a test can set bits above the
        // low byte.
        f.stub(game::F_0606EF58, [success](sh2_ctx &c) { c.r[0] = success; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // An unplanned draw fails the test but still gets 0, so the routine can run on to its
            // end.
            if (drawn >= randoms.size()) ADD_FAILURE() << "random draw " << drawn + 1 << " beyond the script";
            c.r[0] = drawn < randoms.size() ? randoms[drawn] : 0;
            ++drawn;
        });
        f.stub(game::F_0606EEFE);
    }
    // dx: N's X less A's; heights as given (both floors 0: 0 on the floor, negative airborne).
    void place(int32_t dx, int32_t a_h, int32_t n_h, int32_t dz = 0) {
        f.put32(N + act::X, 0x01000000u + (uint32_t)dx);
        f.put32(A + act::HEIGHT, (uint32_t)a_h);
        f.put32(N + act::HEIGHT, (uint32_t)n_h);
        f.put32(A + act::DEPTH, 0x00400000u);
        // dz is A's depth less N's, the other way round from dx. A positive dz puts the opponent
        // at the smaller depth.
        f.put32(N + act::DEPTH, 0x00400000u - (uint32_t)dz);
    }
    // Collects R5 of the turn calls, the actor to be faced; the first argument is checked in
    // check_row.
    std::vector<uint32_t> turns() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606EEFE) v.push_back(c.r[5]);
        return v;
    }
};

// One situation and its whole expected outcome. All fields are positional, so a new one must be
// added to every table.
struct row {
    const char *name;
    int32_t dx, a_h, n_h, dz;
    int16_t points;
    uint8_t facing;
    std::vector<uint32_t> randoms;
    // The pad bits are read from the rows: 0x80 toward larger X, 0x40 toward smaller X, 0x20 down
    // and 0x10 up, so 0xA0 is down with larger X.
    int held, pressed, changed;  // K: untouched
    int slot;                    // -1: no command
    bool turn;
};

// Runs the head once on a fresh rig and compares everything the choice can leave behind: draws,
// pad words, done bytes and turns.
inline void check_row(const special_choice &k, const row &w, uint32_t success = 1) {
    SCOPED_TRACE(w.name);
    rig r(k, success);
    r.randoms = w.randoms;
    r.place(w.dx, w.a_h, w.n_h, w.dz);
    r.f.put16(A + act::GAUGE, (uint16_t)w.points);
    r.f.put8(A + act::FACING, w.facing);
    r.f.c.r[4] = T;
    r.f.run(k.head);
    // The script must be used up exactly. An empty one therefore states that distance or points
    // ruled a command out before any draw was made.
    EXPECT_EQ(r.drawn, w.randoms.size());
    EXPECT_EQ(r.f.get16(A + act::HELD), w.held == K ? UNTOUCHED : (uint32_t)w.held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed == K ? UNTOUCHED : (uint32_t)w.pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed == K ? UNTOUCHED : (uint32_t)w.changed);
    int slot = w.slot;
    bool turn = w.turn;
    // Settles the module's own form: with facing 1 one module marks slot 9 without a turn, while
    // the other marks slot 8 and turns.
    if (slot == S8) {
        slot = k.slot8_by_facing ? 8 + (w.facing != 0) : 8;
        turn = !k.slot8_by_facing;
    }
    // Goes through all 32 slots, so a second command marked beside the expected one fails as well.
    for (uint32_t s = 0; s < 32; ++s)
        EXPECT_EQ(r.f.get8(A + done_of(s)), (int)s == slot ? 1u : 0u) << "done byte of slot " << s;
    // The whole list is compared: one turn toward N or none, never two.
    EXPECT_EQ(r.turns(), turn ? std::vector<uint32_t>{N} : std::vector<uint32_t>{});
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606EEFE || c.addr == game::F_0606EF58) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
}

// 16 pixels above the floor in 16.16, as heights grow negative upward.
constexpr int32_t AIR = -0x00100000;

// Inside the routine: its frame (R8-R14, PR, the locals dirB and dir toward larger X) and registers,
// the opponent in `rn` and dx in `rdx`. The entry then runs to the routine's return.
inline void enter_inside(rig &r, const sh2_saves &s, int rn, int rdx, uint32_t dx, uint32_t dy) {
    // Copied before the registers are overwritten, since the frame has to hold the caller's values
    // for the routine to restore on return.
    const sh2_ctx caller = r.f.c;
    for (int k = 0; k < s.n; ++k) r.f.push_arg(s.code[k] == SH2_PR ? caller.pr : caller.r[s.code[k]]);
    // The two locals lie below the saved registers, so they are pushed last: 0x80 points toward
    // larger X, and 0xA0 adds down.
    r.f.push_arg(0x80);
    r.f.push_arg(0xA0);
    // Any value but the sentinel serves here: the return must take PR from the frame, and using
    // this register by mistake shows in run_inside.
    r.f.c.pr = 0x0609FFF0u;
    r.f.c.r[14] = A;
    // rn and rdx must not name R8, R9, R10 or R13, which are set after them, nor R14, which holds
    // the fighter.
    r.f.c.r[rn] = N;
    r.f.c.r[rdx] = dx;
    r.f.c.r[9] = dy;
    r.f.c.r[8] = 0x00800000u;
    r.f.c.r[10] = game::F_0606EEFE;
    r.f.c.r[13] = 1;
}
inline void run_inside(rig &r, uint32_t entry) {
    // Reaching the sentinel shows that the saved PR was popped from the right place.
    EXPECT_EQ(gt_hex(r.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
    // The stack must be back at its top, so the locals and every saved register were released.
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    // R8 to R14 must hold the caller's canaries again, although enter_inside has put working
    // values over them.
    for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(GT_CANARY + (uint32_t)k)) << "R" << k;
}

// No success: nothing written, no draw.
inline void failed_success_roll(const special_choice &k) {
    check_row(k, {"a failed success roll", 0x100000, 0, 0, 0, 200, 0, {}, K, K, K, -1, false}, 0);
    check_row(k, {"only the low byte counts", 0x100000, 0, 0, 0, 200, 0, {}, K, K, K, -1, false}, 0x100);
}

// Another depth lane (dz > 0x100000): the two lane-crossing commands only.
inline void other_lane(const special_choice &k) {
    // The first command needs a distance below 0x800000 and more than 16 points, the second one
    // below 0x1000000 and more than 128. In these rows 0 and 0x10 pass a roll while 3 and 5 fail
    // it. Facing 1 adds 1 to the slot, so 14 becomes 15 and 18 becomes 19.
    const row rows[] = {
        {"dz 0x100001: slot 14 for 0x1000", 0x7FFFFF, 0, 0, 0x100001, 17, 0, {0x10}, K, K, 0x1000, 14, false},
        {"facing 1: slot 15", -0x7FFFFF, 0, 0, -0x100001, 17, 1, {0}, K, K, 0x1000, 15, false},
        {"16 points are not enough, nor for 18", 0x7FFFFF, 0, 0, 0x100001, 16, 0, {}, K, K, K, -1, false},
        {"dx 0x800000: the second command", 0x800000, 0, 0, 0x100001, 129, 1, {0}, K, K, 0x1000, 19, false},
        {"a failed roll: the second command",
         0x100000,
         0,
         0,
         0x100001,
         129,
         0,
         {3, 0},
         K,
         K,
         0x1000,
         18,
         false},
        {"both rolls fail", 0x100000, AIR, 0, 0x100001, 129, 0, {3, 5}, K, K, K, -1, false},
        {"dx 0x1000000 is too far for the second", 0x1000000, 0, 0, 0x100001, 200, 0, {}, K, K, K, -1, false},
        {"128 points are not enough", 0xFFFFFF, 0, 0, 0x200000, 128, 0, {}, K, K, K, -1, false},
    };
    for (const row &w : rows) check_row(k, w);
}

// Both on their floors (dz 0x100000 is still the same lane).
inline void both_standing(const special_choice &k) {
    // Between 0x800000 and 0xA00000, both ends left out, the first draw is the roll for the jump;
    // elsewhere it picks the odd or even list. At 0x9FFFFF the script {1, 1, 0x30} thus means:
    // jump roll fails, odd list, command roll passes. On the even list at 0xFFFFFF with 65 points
    // up to three rolls follow, which is why the last row needs four draws.
    const row rows[] = {
        {"dz 0x100000 is the same lane", 0x100000, 0, 0, 0x100000, 0, 0, {1}, 0x80, 4, K, -1, true},
        {"the up window: 0x9FFFFF", 0x9FFFFF, 0, 0, 0, 0, 0, {0x20}, 0x90, K, K, -1, false},
        {"the up window toward smaller X", -0x810000, 0, 0, 0, 0, 0, {0}, 0x50, K, K, -1, false},
        {"0x800000 is outside the window", 0x800000, 0, 0, 0, 0, 0, {1, 0}, K, K, 4, 14, false},
        {"the window's roll fails", 0x9FFFFF, 0, 0, 0, 0, 1, {1, 1, 0x30}, K, K, 4, 15, false},
        {"odd, below 0x380000", -0x37FFFF, 0, 0, 0, 0, 0, {1}, 0x40, 4, K, -1, true},
        {"odd, below 0x400000", 0x3FFFFF, 0, 0, 0, 0, 0, {1}, 0, 1, K, -1, true},
        {"odd, below 0x500000", -0x4FFFFF, 0, 0, 0, 0, 0, {3}, 0x40, 1, K, -1, true},
        {"odd, below 0x600000", 0x5FFFFF, 0, 0, 0, 0, 0, {3}, 0x80, 4, K, -1, true},
        {"odd, below 0x800000", 0x7FFFFF, 0, 0, 0, 0, 0, {3}, 0, 4, K, -1, true},
        {"odd, far: slot 16 after a failed roll",
         0x1000000,
         0,
         0,
         0,
         65,
         1,
         {1, 1, 0},
         K,
         K,
         0x1000,
         17,
         false},
        {"odd, 0x1800000: only slot 16's test", 0x1800000, 0, 0, 0, 65, 0, {1, 0}, K, K, 0x1000, 16, false},
        {"odd, far, 64 points: nothing", 0x1F00000, 0, 0, 0, 64, 0, {1}, K, K, K, -1, false},
        {"odd, 0x2000000: nothing", 0x2000000, 0, 0, 0, 200, 0, {1}, K, K, K, -1, false},
        {"even, below 0x380000", 0x37FFFF, 0, 0, 0, 0, 1, {2}, K, K, 4, 21, false},
        {"even, below 0x400000", 0x3FFFFF, 0, 0, 0, 0, 0, {2}, 0x20, 1, K, -1, true},
        {"even, below 0x600000", 0x5FFFFF, 0, 0, 0, 0, 0, {2}, 0x20, 4, K, -1, true},
        {"even, below 0x800000, the roll", 0x7FFFFF, 0, 0, 0, 0, 1, {2, 0}, K, K, 1, 10, true},
        {"even, below 0x800000, no roll: down toward", 0x7FFFFF, 0, 0, 0, 0, 0, {2, 1}, 0xA0, 4, K, -1, true},
        {"even, down toward smaller X", -0x600000, 0, 0, 0, 0, 0, {2, 1}, 0x60, 4, K, -1, true},
        {"even, below 0x1000000", 0xFFFFFF, 0, 0, 0, 0, 1, {2, 0}, K, K, 1, 15, false},
        {"even, slot 8's command", 0x1000000, 0, 0, 0, 65, 0, {2, 0}, K, K, 0x1000, S8, false},
        {"even, slot 8's command facing 1", 0xFFFFFF, 0, 0, 0, 65, 1, {2, 1, 0}, K, K, 0x1000, S8, false},
        {"even, 64 points: no slot 8 nor 10", 0x1000000, 0, 0, 0, 64, 0, {2}, K, K, K, -1, false},
        {"even, slot 10 past 0x1800000", 0x1800000, 0, 0, 0, 65, 0, {2, 0}, K, K, 0x1000, 10, true},
        {"even, all rolls fail", 0xFFFFFF, 0, 0, 0, 65, 0, {2, 1, 1, 1}, K, K, K, -1, false},
    };
    for (const row &w : rows) check_row(k, w);
}

// The fighter on its floor against an airborne opponent, then the height cases.
inline void heights(const special_choice &k) {
    // The limits are on the difference in height, not on the opponent's own height: with A at
    // -0x100000, an opponent at -0x600000 is 0x500000 higher. Limits are strict, so at exactly
    // 0x800000 neither the near nor the far test matches. Rows with a held word of 0 expect it
    // cleared, those with K expect it left alone.
    const row rows[] = {
        {"floor vs air: slot 10 close", 0x1FFFFF, 0, AIR, 0, 65, 0, {0}, K, K, 0x1000, 10, true},
        {"floor vs air: slot 8's 0x01", 0x1FFFFF, 0, -0x5FFFFF, 0, 64, 1, {}, K, K, 1, S8, false},
        {"floor vs air: slot 8's after a failed roll", 0x100000, 0, AIR, 0, 65, 0, {1}, K, K, 1, S8, false},
        {"floor vs air: dy 0x600000, slot 10's 0x04", 0x3FFFFF, 0, -0x600000, 0, 0, 0, {}, K, K, 4, 10, true},
        {"floor vs air: too far", 0x800000, 0, AIR, 0, 0, 0, {}, K, K, K, -1, false},
        {"floor vs air: too high", 0x100000, 0, -0x800000, 0, 0, 0, {}, K, K, K, -1, false},
        {"above: slot 12 clears the held word", 0x100000, -0x400000, 0, 0, 0, 0, {0}, 0, K, K, 12, false},
        {"above: no roll, down and 0x01", 0x2FFFFF, -0x4FFFFF, 0, 0, 0, 0, {1}, 0x20, 1, K, -1, true},
        {"above: dy 0x500000", 0x2FFFFF, -0x500000, 0, 0, 0, 0, {}, 0x20, 4, K, -1, true},
        {"above: the middle arm", 0x300000, -0x5FFFFF, 0, 0, 0, 0, {}, 0x20, 4, K, -1, true},
        {"above: far test, close", 0x100000, -0x600000, 0, 0, 0, 0, {0}, K, K, 1, 4, false},
        {"above: the middle arm's far test", 0x5FFFFF, -0x600000, 0, 0, 0, 0, {0}, K, K, 1, 4, false},
        {"above: far test, far", 0x800001, -0x800001, 0, 0, 0, 0, {0}, K, K, 4, 4, false},
        {"above: 0x800000 matches neither", 0x800000, -0x800000, 0, 0, 0, 0, {}, K, K, K, -1, false},
        {"above: dx 0x800000 only", 0x800000, -0x700000, 0, 0, 0, 0, {}, K, K, K, -1, false},
        {"above: the far roll fails", 0x700000, -0x700000, 0, 0, 0, 0, {1}, K, K, K, -1, false},
        {"both up, the opponent higher: slot 12", 0x100000, AIR, -0x4FFFFF, 0, 0, 0, {0}, 0, K, K, 12, false},
        {"both up: no roll, nothing held and 0x01",
         0x2FFFFF,
         AIR,
         -0x500000,
         0,
         0,
         0,
         {1},
         0,
         1,
         K,
         -1,
         true},
        {"both up: dy 0x500000", 0x100000, AIR, -0x600000, 0, 0, 0, {}, 0, 4, K, -1, true},
        {"both up: dy 0x600000", 0x100000, AIR, -0x700000, 0, 0, 0, {}, K, K, K, -1, false},
        {"both up: the second arm", 0x5FFFFF, AIR, -0x6FFFFF, 0, 0, 0, {}, 0, 4, K, -1, true},
        {"both up: the second arm too high", 0x300000, AIR, -0x700000, 0, 0, 0, {}, K, K, K, -1, false},
        {"both up: dx 0x600000", 0x600000, AIR, -0x200000, 0, 0, 0, {}, K, K, K, -1, false},
        {"both up at one height", 0x100000, AIR, AIR, 0, 200, 0, {}, K, K, K, -1, false},
        {"up, the opponent standing lower: nothing", 0x100000, -0x900000, 0, 0, 0, 0, {}, K, K, K, -1, false},
        {"both standing, the far odd case falls through", 0x2000000, 0, 0, 0, 0, 0, {1}, K, K, K, -1, false},
    };
    for (const row &w : rows) check_row(k, w);
}

}  // namespace special_choice_cases
