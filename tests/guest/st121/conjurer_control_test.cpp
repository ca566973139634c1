// The conjurer's computer control: the task's states (the wait and start, the steering with its timer,
// generic input and nearest opponent, the hand-over to the decision, the freeing) and the story event;
// the attack decision: the roll, the depth test, the standing jump, the ground table by dx and a draw's
// parity (its unsigned upper bounds), the airborne rules and its entries inside.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_fixture.h"

namespace {

// Tests the conjurer's computer player in two layers. The frame tests run the control task with
// the decision stubbed and check its state, the calls it makes and the record passed to them. The
// decision tests run the decision itself on two actors placed by position and height, with
// scripted random draws, and read the result from the input words and command flags of the actor.
// Those words are the same ones that the button and command checks read, so the computer acts by
// pressing buttons and does not call the moves directly.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u;
// Put into the input words beforehand; a word that still holds it was not written, which differs
// from a word written as 0.
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, FREE = k0::F_060093FA;
constexpr uint32_t NEAREST = game::F_0606EA28, DECIDE = st121::F_0609FA8E;

// The control record is zeroed, so its retarget timer starts as run out. The actor is filled with
// 0x33 so that fields cleared by the start become visible. Set nearest to 0 for a frame without an
// opponent.
struct conjurer_world {
    guest_fixture f{&st121_module};
    uint32_t nearest = O;
    conjurer_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0x33);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C8B4, DECIDE, FREE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.random_script({0x1401});
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121ConjurerControl, Frames) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::function<void(conjurer_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        // Tells whether HELD must be 0 afterwards. The story event and a freed actor record leave
        // the old input in place, while even an unknown state or a waiting start clears it.
        bool cleared;
    } rows[] = {
        {"state 0 waits", 0, 0, nullptr, {}, 0, true},
        {"state 0 stands the conjurer up",
         0,
         1,
         [](conjurer_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {game::F_0606C5F0},
         16,
         true},
        {"the story event: nothing, no draw",
         16,
         1,
         [](conjurer_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         16,
         false},
        {"ended during the story event: freed at once",
         16,
         2,
         [](conjurer_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {FREE},
         49,
         false},
        {"its record freed: freed",
         16,
         1,
         [](conjurer_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         false},
        {"state 49 frees", 49, 1, nullptr, {FREE}, 49, true},
        {"another state: nothing", 17, 1, nullptr, {}, 17, true},
        {"the timer out: the target, the draw, the input, the decision",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C8B4, NEAREST, DECIDE},
         16,
         true},
        {"the timer counting, no target, no opponent",
         16,
         1,
         [](conjurer_world &w) { w.f.put16(R + ctl::RETARGET, 2), w.nearest = 0; },
         {NEAREST},
         16,
         true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        conjurer_world w(r.state, r.actor_state);
        if (r.set) r.set(w);
        w.f.c.r[4] = R;
        w.f.run(st121::F_0609F98E);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(w.f.get16(A + act::HELD), r.cleared ? 0u : KEEP);
        for (const call_rec &k : w.f.calls) {
            if (k.addr == RND) continue;  // the random number takes no argument
            // The steering works on two records: these three routines take the actor, the others
            // the control record. Passing the wrong one would make the callee read fields of a
            // different layout.
            const bool on_actor =
                k.addr == NEAREST || k.addr == game::F_0606ECF2 || k.addr == game::F_0606C5F0;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R));
        }
    }
    conjurer_world w(16, 1);
    w.f.c.r[4] = R;
    w.f.run(st121::F_0609F98E);
    // The mask keeps bit 10 and the low byte: 0x1401 becomes 0x401, so the timer restarts at 0 to
    // 255 or at 1024 to 1279.
    EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1401u & 0x4FFu);
    conjurer_world s(0, 1);
    s.f.c.r[4] = R;
    s.f.run(st121::F_0609F98E);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 2u);
    // The actor was filled with 0x33 bytes, so a 0 here comes from the start code and not from the
    // setup.
    EXPECT_EQ(s.f.get32(A + act::VX), 0u);
    EXPECT_EQ(s.f.get32(A + act::VHEIGHT), 0u);
}

// Both floors are at 0x01000000 and a smaller height is higher up, so a height equal to the floor
// means standing. Positions are 16.16 fixed point: 0x100000 is 16.0. The own depth stays 0, which
// makes dz the whole depth distance.
struct decision_world {
    guest_fixture f{&st121_module};
    decision_world(uint32_t own_x, uint32_t own_h, uint32_t opp_x, uint32_t opp_h, uint32_t dz) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, own_x), f.put32(A + act::HEIGHT, own_h), f.put32(A + act::FLOOR, 0x01000000u);
        f.put32(O + act::X, opp_x), f.put32(O + act::HEIGHT, opp_h), f.put32(O + act::FLOOR, 0x01000000u);
        f.put32(O + act::DEPTH, dz);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        // Unsigned negation, so that even 0x80000000 has a defined result in the host code.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
    int faces() const {
        int n = 0;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                // Counts the turns toward the opponent and also checks that the actor comes first
                // and the opponent second.
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++n;
            }
        return n;
    }
    // Slot 8 is looked at first, so this would hide slot 9 if a decision set both.
    int flagged() const { return f.get8(A + 322) ? 8 : f.get8(A + 326) ? 9 : 0; }
};

TEST(St121ConjurerControl, AttackDecision) {
    constexpr uint32_t G = 0x01000000u;
    // The bounds are tested on the value itself. A depth of 0x100000 still passes and 0x100001
    // does not; an odd draw at 0x1200000 does nothing, at 0x1200002 it picks slot 9, and at
    // 0x1600000 nothing again. Held words combine 0x80 toward larger X or 0x40 toward smaller X
    // with 0x20 for down and 0x10 for jump, so 0xA0 is toward and down. Rows with someone in the
    // air use no draw.
    struct row {
        const char *name;
        uint32_t own_x, own_h, opp_x, opp_h, dz, roll;
        std::initializer_list<uint32_t> draws;
        uint16_t held, pressed, changed;
        int slot;
        bool face;
    } rows[] = {
        {"a failed roll", 0, G, 0x100000, G, 0, 0x100, {}, KEEP, KEEP, KEEP, 0, false},
        {"depth above 16.0", 0, G, 0x100000, G, 0x100001, 1, {}, KEEP, KEEP, KEEP, 0, false},
        {"the jump, no turn", 0x900000, G, 0, G, 0x100000, 1, {0x10}, 0x50, KEEP, KEEP, 0, false},
        {"odd below 64.0", 0, G, 0x300000, G, 0, 1, {1}, 0, 1, KEEP, 0, true},
        {"even below 64.0: toward-down", 0, G, 0x300000, G, 0, 1, {0}, 0xA0, 1, KEEP, 0, true},
        {"odd 64.0 to 96.0: the charge, +418 only", 0, G, 0x500000, G, 0, 1, {1}, 4, KEEP, KEEP, 0, true},
        {"even 64.0 to 96.0", 0x500000, G, 0, G, 0, 1, {0}, 0x60, 4, KEEP, 0, true},
        {"odd 96.0 to 128.0", 0, G, 0x700000, G, 0, 1, {1}, 0x84, KEEP, KEEP, 0, true},
        {"even 96.0 to 128.0: slot 9", 0, G, 0x700000, G, 0, 1, {0}, KEEP, KEEP, 1, 9, true},
        {"odd 128.0 to 192.0, past the jump's draw: slot 8",
         0,
         G,
         0x900000,
         G,
         0,
         1,
         {1, 1},
         0,
         KEEP,
         KEEP,
         8,
         true},
        {"even 128.0 to 192.0: slot 9", 0, G, 0xB00000, G, 0, 1, {0}, KEEP, KEEP, 1, 9, true},
        {"odd at 288.0: nothing", 0, G, 0x1200000, G, 0, 1, {1}, KEEP, KEEP, KEEP, 0, false},
        {"odd past 288.0: slot 9 near", 0, G, 0x1200002, G, 0, 1, {1}, KEEP, KEEP, 2, 9, true},
        {"even past 288.0: nothing", 0, G, 0x1200002, G, 0, 1, {0}, KEEP, KEEP, KEEP, 0, false},
        {"odd at 352.0: nothing", 0, G, 0x1600000, G, 0, 1, {1}, KEEP, KEEP, KEEP, 0, false},
        {"standing, the opponent in the air near",
         0,
         G,
         0x100000,
         0xC00000,
         0,
         1,
         {},
         0xA0,
         1,
         KEEP,
         0,
         true},
        {"standing, the opponent in the air, 64.0 away",
         0,
         G,
         0x300000,
         0x900000,
         0,
         1,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"standing, the opponent high", 0, G, 0x500000, 0x900000, 0, 1, {}, 0x20, 4, KEEP, 0, true},
        {"higher: low, button 1", 0, 0xC00000, 0x200000, G, 0, 1, {}, 0x20, 1, KEEP, 0, true},
        {"higher: low, button 4", 0, 0xB00000, 0x500000, G, 0, 1, {}, 0x20, 4, KEEP, 0, true},
        {"both in the air, the opponent higher: button 4",
         0,
         0xE00000,
         0x500000,
         0x900000,
         0,
         1,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"both in the air, level: nothing",
         0,
         0xE00000,
         0x200000,
         0xE00000,
         0,
         1,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decision_world w(r.own_x, r.own_h, r.opp_x, r.opp_h, r.dz);
        w.f.stub_ret(game::F_0606EF58, r.roll);
        std::vector<uint32_t> d(r.draws);
        // One extra value after the scripted draws: a draw too many takes it and raises next above
        // the expected count, so the check on next fails instead of the index running past the
        // end.
        d.push_back(0xDEAD);
        size_t next = 0;
        w.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = d[next < d.size() ? next++ : d.size() - 1]; });
        w.f.c.r[4] = R;
        w.f.run(DECIDE);
        EXPECT_EQ(next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        EXPECT_EQ(w.flagged(), r.slot);
        EXPECT_EQ(w.faces(), r.face ? 1 : 0);
    }
    // Inside, the frame and the two words pushed: the distances past the roll, the toward words at
    // smaller X, and the ground table.
    struct inner {
        uint32_t entry, own_x;
        std::initializer_list<uint32_t> draws;
        uint16_t held, pressed;
    } inners[] = {
        {0x0609FAB8, 0, {0}, 0xA0, 1}, {0x0609FAF8, 0x300000, {0}, 0x60, 1}, {0x0609FB2A, 0, {1}, 0, 1}};
    for (const inner &e : inners) {
        SCOPED_TRACE(gt_hex(e.entry));
        decision_world w(e.own_x, G, e.own_x ? 0 : 0x300000, G, 0);
        std::vector<uint32_t> d(e.draws);
        w.f.stub(RND, [d](sh2_ctx &c) { c.r[0] = d[0]; });
        // Seven saved registers, R14 down to R8, then the return address, then the words for
        // toward and toward-down. The ten words must be gone at the end and the registers
        // restored. The roll needs no stub because these entries lie behind it.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        w.f.push_arg(0x80), w.f.push_arg(0xA0);
        sh2_ctx &c = w.f.c;
        c.r[14] = A, c.r[13] = O, c.r[0] = act::X, c.r[11] = ABS;
        // Entries after the distance step expect its results in registers: 0x300000 in R12 is the
        // distance, 0x800000 and 0x600000 are the 128.0 and 96.0 limits, and R11 now holds the
        // turning routine instead of the absolute value.
        if (e.entry != 0x0609FAB8) {
            c.r[12] = 0x300000, c.r[9] = 0;
            c.r[3] = 0x800000, c.r[8] = 0x600000, c.r[10] = 1, c.r[11] = game::F_0606EEFE;
        }
        EXPECT_EQ(gt_hex(w.f.run_raw(e.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(e.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(e.pressed));
    }
}

}  // namespace
