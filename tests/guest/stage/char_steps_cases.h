// The first character kind's motion dispatch and reaction step
// (guest/common/stage_held_st013_char_steps.cpp), which ST013.BIN has at its own addresses and ST252.BIN
// 0x338 lower: one set of cases at each holder's shift. Each module's test names its shift and the inner
// entries it has, and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/game/game.h"
#include "harness/guest_fixture.h"

struct stage_char_steps {
    const sh2_module *m;
    int32_t shift;                // the holder's address of each routine less ST013.BIN's
    std::vector<uint32_t> inner;  // the inner entries the holder has, at ST013.BIN's addresses
};

namespace stage_char_steps_cases {

constexpr uint32_t A = 0x060C1000u;  // the actor, over a background of 0xEE
constexpr uint32_t SAVED_R14 = 0x5A5A0014u, CALLER = 0x06010000u;

struct rig {
    guest_fixture f;
    int32_t d;
    rig(const stage_char_steps &K) : f(K.m), d(K.shift) { f.fill(A, A + 440, 0xEE); }
    uint32_t at(uint32_t canonical) const { return canonical + (uint32_t)d; }
    void stub_all(std::initializer_list<uint32_t> canonical, std::initializer_list<uint32_t> fixed) {
        for (uint32_t a : canonical) f.stub(at(a));
        for (uint32_t a : fixed) f.stub(a);
    }
    // An inner entry: the step's frame (R14 then PR) pushed, R14 = the actor.
    void run_inner(uint32_t canonical) {
        f.push_arg(SAVED_R14);
        f.push_arg(CALLER);
        top = f.c.r[15];
        f.c.r[14] = A;
        f.run_raw(at(canonical));
    }
    void expect_frame_popped() const {
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 8));
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    uint32_t top = 0;
};

inline bool has(const stage_char_steps &K, uint32_t entry) {
    return std::find(K.inner.begin(), K.inner.end(), entry) != K.inner.end();
}

constexpr uint32_t MOTION = 0x0609BBAAu, REACT = 0x0609BC14u, CHECKS = 0x0609BB50u, AFTER = 0x0609BBE6u;
constexpr uint32_t LEAP = 0x0609AD54u, DASH = 0x0609AE6Cu, THROW = 0x0609AED0u, SHOT = 0x0609B158u;
constexpr uint32_t OWN_184 = 0x0609AB0Eu;

// The kind's modes 26 to 29 to its routines, every other mode to GAME.BIN's motion step, then the checks
// once more on a re-run flag of 1 (and the flag cleared), any other value kept.
inline void MotionDispatch(const stage_char_steps &K) {
    struct {
        uint8_t mode;
        int8_t rerun;
        uint32_t callee;  // canonical, or GAME.BIN's step
    } rows[] = {
        {26, 0, LEAP},
        {27, 1, DASH},
        {28, 0, THROW},
        {29, 1, SHOT},
        {25, 2, game::F_0606943C},
        {30, 1, game::F_0606943C},
    };
    for (auto &r : rows) {
        SCOPED_TRACE((int)r.mode);
        rig k(K);
        k.stub_all({LEAP, DASH, THROW, SHOT, CHECKS}, {game::F_0606943C});
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, (uint8_t)r.rerun);
        k.f.c.r[4] = A;
        k.f.run(k.at(MOTION));
        std::vector<uint32_t> want{r.callee == game::F_0606943C ? r.callee : k.at(r.callee)};
        if (r.rerun == 1) want.push_back(k.at(CHECKS));
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.at(AFTER)));
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + 274), r.rerun == 1 ? 0u : (uint8_t)r.rerun);
    }
}

// The motion dispatch's inner entries with the frame pushed: each goes on from its own point and returns
// through the frame.
inline void MotionInner(const stage_char_steps &K) {
    struct {
        const char *name;
        uint32_t entry;  // canonical
        uint32_t r0;
        bool t;
        int8_t rerun;
        std::vector<uint32_t> calls;  // canonical (0 = GAME.BIN's step)
    } rows[] = {
        {"every mode but 26: mode 27", 0x0609BBBAu, 27, false, 0, {DASH}},
        {"every mode but 26: mode 29", 0x0609BBBAu, 29, false, 1, {SHOT, CHECKS}},
        {"every mode but 26: mode 25", 0x0609BBBAu, 25, false, 0, {0}},
        {"branch with T set", 0x0609BBBCu, 27, true, 0, {DASH}},
        {"branch with T clear: mode 28", 0x0609BBBCu, 28, false, 0, {THROW}},
        {"branch with T clear: mode 30", 0x0609BBBCu, 30, false, 1, {0, CHECKS}},
        {"mode 27's call", 0x0609BBD0u, 0, false, 0, {DASH}},
        {"after the motion routine, re-run", 0x0609BBE6u, 0, false, 1, {CHECKS}},
        {"after the motion routine, flag 2 kept", 0x0609BBE6u, 0, false, 2, {}},
        {"the re-run test", 0x0609BBEEu, 0, false, 1, {CHECKS}},
        {"the re-run test, flag 0", 0x0609BBEEu, 0, false, 0, {}},
    };
    for (auto &r : rows) {
        if (!has(K, r.entry)) continue;
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({LEAP, DASH, THROW, SHOT, CHECKS}, {game::F_0606943C});
        k.f.put8(A + 263, 0xEE);
        k.f.put8(A + 274, (uint8_t)r.rerun);
        k.f.c.r[0] = r.r0;
        k.f.c.t = r.t;
        k.run_inner(r.entry);
        std::vector<uint32_t> want;
        for (uint32_t a : r.calls) want.push_back(a ? k.at(a) : game::F_0606943C);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (!r.calls.empty() && r.calls[0] != CHECKS) {
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.at(AFTER)));
        }
        EXPECT_EQ(gt_hex(k.f.c.next), gt_hex(CALLER));
        EXPECT_EQ(k.f.get8(A + 274), r.rerun == 1 ? 0u : (uint8_t)r.rerun);
        k.expect_frame_popped();
    }
}

// Action 192 out of actions 96 to 98 on a newly pressed 0x0004 with a negative X acceleration, then
// reaction 184 to the kind's own starter and every other reaction to GAME.BIN's dispatch, by a jump.
inline void ReactionStep(const stage_char_steps &K) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool a192;
        bool own;
    } rows[] = {
        {"action 95", 95, 0, 0xFFFF0000, 4, false, false},
        {"action 96", 96, 0, 0xFFFF0000, 4, true, false},
        {"action 98, then 184", 98, 184, 0x80000000, 0x0C, true, true},
        {"action 99", 99, 3, 0xFFFF0000, 4, false, false},
        {"acceleration 0", 97, 0, 0, 4, false, false},
        {"other bit", 97, 0, 0xFFFF0000, 1, false, false},
        {"184 without the switch", 20, 184, 0, 0, false, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({OWN_184}, {game::F_0606B144, game::F_06069540});
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 275, r.reaction);
        k.f.put32(A + 148, r.ax);
        k.f.put16(A + 420, r.pressed);
        k.f.c.r[4] = A;
        k.f.run(k.at(REACT));
        std::vector<uint32_t> want;
        if (r.a192) want.push_back(game::F_0606B144);
        want.push_back(r.own ? k.at(OWN_184) : game::F_06069540);
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the tail returns to the caller";
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
    }
}

// The reaction step's inner entries with the frame pushed (R14 = the actor): each goes on from its own
// point; the tail returns to the step's caller.
inline void ReactionInner(const stage_char_steps &K) {
    struct {
        const char *name;
        uint32_t entry;  // canonical
        uint32_t r0, r3, r4;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool a192, own;
    } rows[] = {
        {"range test: R4 inside", 0x0609BC20u, 0, 96, 97, 0xEE, 0, 0xFFFF0000, 4, true, false},
        {"range test: R4 below R3", 0x0609BC20u, 0, 96, 95, 97, 0, 0xFFFF0000, 4, false, false},
        {"range test: R4 above 98", 0x0609BC20u, 0, 96, 99, 97, 184, 0xFFFF0000, 4, false, true},
        {"range test: acceleration 0", 0x0609BC20u, 0, 96, 98, 0xEE, 0, 0, 4, false, false},
        {"from the action-192 test", 0x0609BC2Cu, 0, 0, 0, 96, 184, 0xFFFF0000, 4, true, true},
        {"pad test: the bit", 0x0609BC36u, 420, 0, 0, 20, 0, 0, 4, true, false},
        {"pad test: another bit", 0x0609BC36u, 420, 0, 0, 97, 184, 0xFFFF0000, 1, false, true},
        {"exit to 184's starter", 0x0609BC52u, 0, 0, 0, 97, 0, 0xFFFF0000, 4, false, true},
    };
    for (auto &r : rows) {
        if (!has(K, r.entry)) continue;
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({OWN_184}, {game::F_0606B144, game::F_06069540});
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 275, r.reaction);
        k.f.put32(A + 148, r.ax);
        k.f.put16(A + 420, r.pressed);
        k.f.c.r[0] = r.r0, k.f.c.r[3] = r.r3, k.f.c.r[4] = r.r4;
        k.run_inner(r.entry);
        std::vector<uint32_t> want;
        if (r.a192) want.push_back(game::F_0606B144);
        want.push_back(r.own ? k.at(OWN_184) : game::F_06069540);
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(CALLER));
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        k.expect_frame_popped();
    }
    if (has(K, 0x0609BC5Cu)) {
        SCOPED_TRACE("inside the common exit, R14 pushed once more");
        rig k(K);
        k.stub_all({}, {game::F_06069540});
        k.f.push_arg(SAVED_R14);
        k.f.push_arg(CALLER);
        k.f.push_arg(A);
        const uint32_t top = k.f.c.r[15];
        k.f.c.r[14] = 0;
        k.f.run_raw(k.at(0x0609BC5Cu));
        EXPECT_EQ(k.called(), std::vector<uint32_t>{game::F_06069540});
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(CALLER));
        EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(SAVED_R14));
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 12));
    }
}

}  // namespace stage_char_steps_cases
