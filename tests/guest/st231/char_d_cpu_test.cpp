// Character D's computer control: the control record's states, and the attack decision by the floors,
// the distance bands and the scripted draws, with its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// Tests a computer-controlled actor at two levels. The control record at REC points to the actor S
// it drives and to the opponent O; the state routine advances the record, and the decision routine
// writes S's key words or command flags, as a player's input would appear. The state test stubs
// the decision and checks the order of calls. The decision test runs it for real with scripted
// random draws, and the last test enters it part-way with prepared registers and stack.
constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000;
// The key words are filled with this value before a decision, so a word the routine skips still
// reads 0xFFFF, while a written 0 stays visible as a real result.
constexpr uint16_t N = 0xFFFF;  // a pad word not written

struct cpu_fixture {
    guest_fixture f{&st231_module};
    cpu_fixture() {
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // The distance bands depend on this value, so the stub computes it instead of returning a
        // constant.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606ECF2, O);
        f.fill(REC, REC + 32, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        // Offsets 8 and 16 hold pointers to the actor and the opponent. The decision gets the
        // record alone in R4 and finds both through it.
        f.put32(REC + 8, S);
        f.put32(REC + 16, O);
        // Run 4 and state 1 describe an actor in normal play. Without them the state routine would
        // wait or free the record, as the rows with other values show.
        f.put16(S + act::RUN, 4);
        f.put16(S + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = REC;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        // Absolute-value calls are left out, so the expected lists name just the calls that matter
        // to the flow.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharDCpu, States) {
    struct row {
        const char *name;
        uint16_t state, s_state, s_run;
        uint8_t event;
        int16_t timer;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    };
    const uint32_t NEAR = game::F_0606EA28, DEC = st231::F_0609DD78, FREE = k0::F_060093FA;
    const uint32_t PICK = game::F_0606ECF2, RAND = k0::F_06012336, APPROACH = game::F_0606C70E;
    // clang-format off
    const row rows[] = {
        {"state 0 waits for the set-up", 0, 0, 4, 0, 5, 0, {}, 0, true},
        {"state 0 starts standing", 0, 1, 4, 0, 5, 0, {game::F_0606C5F0}, 16, true},
        {"16: approach, decision, guard by a jump", 16, 1, 4, 0, 5, O, {APPROACH, NEAR, DEC, game::F_0606CBF8}, 16, true},
        {"16 timer out, no opponent", 16, 1, 4, 0, 0, 0, {PICK, RAND, APPROACH, NEAR}, 16, true},
        {"the actor ending: freed", 16, 2, 4, 0, 5, 0, {FREE}, 49, false},
        {"the actor freed during an event: freed", 0, 1, 0, 1, 5, 0, {FREE}, 49, false},
        {"an event holds everything", 16, 1, 4, 1, 5, O, {}, 16, false},
        {"state 49 frees", 49, 1, 4, 0, 5, 0, {FREE}, 49, true},
        {"state 17 idles", 17, 1, 4, 0, 5, O, {}, 17, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        t.f.random_script({0x7654});
        // Clearing R4 imitates a callee that does not preserve it. If the guard call reused R4
        // instead of reloading the record, the check on R4 below would see 0.
        t.f.stub(DEC, [](sh2_ctx &c) { c.r[4] = 0; });  // the guard takes the record afresh
        t.f.stub_ret(NEAR, w.nearest);
        t.f.put16(REC + 2, w.state);
        t.f.put16(REC + 24, (uint16_t)w.timer);
        t.f.put32(REC + 12, O);
        t.f.put16(S + act::STATE, w.s_state);
        t.f.put16(S + act::RUN, w.s_run);
        t.f.put8(k0::STORY_EVENT, w.event);
        // A nonzero start value separates words that were cleared from words never touched.
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, 0x1234);
        t.f.put32(S + act::VX, 7);
        t.f.run(st231::F_0609DC6E);
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) {
            // The routine passes two different objects: approach, decision, guard and free take
            // the record, the rest take the actor. The random routine is skipped below because its
            // R4 is not an argument set here.
            const bool on_record =
                r.addr == APPROACH || r.addr == DEC || r.addr == FREE || r.addr == game::F_0606CBF8;
            if (r.addr != RAND) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_record ? REC : S)) << gt_hex(r.addr);
            }
        }
        if (!w.calls.empty() && (w.calls.back() == FREE || w.calls.back() == game::F_0606CBF8)) {
            EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
        // An actor that is ending moves the record to 49 in the same pass that frees it, whatever
        // state it was in: both 16 and 0 end there.
        EXPECT_EQ(t.f.get16(REC + 2), w.state_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            // The keys are cleared on normal passes, also in state 0 while waiting, so old input
            // does not stay held. The passes that stop early, for an event or an ending actor,
            // leave them as they were.
            EXPECT_EQ(t.f.get16(S + o), w.pads_cleared ? 0u : 0x1234u) << o;
        }
        const bool started = w.state == 0 && w.state_after == 16;
        EXPECT_EQ(t.f.get8(S + act::ACTION), started ? 16u : 0u);
        EXPECT_EQ(t.f.get8(S + act::MOTION), started ? 2u : 0u);
        // Starting also stops any leftover X speed: the 7 written above becomes 0.
        EXPECT_EQ(t.f.get32(S + act::VX), started ? 0u : 7u);
        const bool picked = w.state == 16 && w.timer == 0;
        const bool counted = w.state == 16 && w.state_after == 16 && !w.event;
        // A timer at 0 is reloaded from the draw and not counted down in the same pass: 0x7654 &
        // 0x4FF is 0x454. A running timer goes from 5 to 4 in state 16; an event or another state
        // leaves it at 5.
        EXPECT_EQ(t.f.get16(REC + 24), started ? 0u : picked ? 0x7654u & 0x4FFu : counted ? 4u : 5u);
    }
}

TEST(St231CharDCpu, Decision) {
    struct row {
        const char *name;
        uint8_t facing;
        int32_t sx, sy, sfloor, ox, oy, ofloor, dz;
        // The draws in the order the routine takes them. A first draw of 0, 0x40 or 0x80 takes the
        // rare path and 1 the usual one; there the parity of the second draw picks the odd or even
        // table, and later draws are the hits and misses.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;  // N: not written
        uint32_t flag;                    // the command flag set (0: none)
        bool turn;
    };
    // clang-format off
    const row rows[] = {
        {"rare slot 8 close: 1", 0, 0, 0, 0, 0x800000, 0, 0, 0, {0x40}, N, N, 1, 322, true},
        {"rare slot 8 far: 4, also beyond 16.0 in depth", 0, 0, 0, 0, 0x1800000, 0, 0, 0x200000, {0x80}, N, N, 4, 322, true},
        {"rare miss at 512.0, beyond 16.0 in depth: nothing", 0, 0, 0, 0, 0x2000000, 0, 0, 0x200000, {0}, N, N, N, 0, false},
        {"odd, 0x300000: press 0, 1", 0, 0, 0, 0, 0x300000, 0, 0, 0, {1, 1}, 0, 1, N, 0, true},
        {"odd, close: press toward, 4", 0, 0, 0, 0, 0x100000, 0, 0, 0, {1, 1}, 0x80, 4, N, 0, true},
        {"odd, 0x480000: press toward 0x40, 1", 0, 0x480000, 0, 0, 0, 0, 0, 0, {1, 1}, 0x40, 1, N, 0, true},
        {"odd, 0x580000: press toward, 4", 0, 0, 0, 0, 0x580000, 0, 0, 0, {1, 1}, 0x80, 4, N, 0, true},
        {"odd, 0x700000, facing 1: slot 11, 1", 1, 0, 0, 0, 0x700000, 0, 0, 0, {1, 1}, N, N, 1, 334, false},
        {"odd, 0x900000, hit: slot 10, 1", 0, 0, 0, 0, 0x900000, 0, 0, 0, {1, 1, 0}, N, N, 1, 330, false},
        {"odd, 0x900000, miss: far, slot 10, 4", 0, 0, 0, 0, 0x900000, 0, 0, 0, {1, 1, 1, 0}, N, N, 4, 330, false},
        {"odd, 0x1400000: far, slot 9", 0, 0, 0, 0, 0x1400000, 0, 0, 0, {1, 1, 0}, N, N, N, 326, true},
        {"odd, 0x1400000, all miss: nothing", 0, 0, 0, 0, 0x1400000, 0, 0, 0, {1, 1, 1}, N, N, N, 0, false},
        {"even, 0x300000: press down, 4", 0, 0, 0, 0, 0x300000, 0, 0, 0, {1, 2}, 0x20, 4, N, 0, true},
        {"even, close: press down, 1", 0, 0, 0, 0, 0x200000, 0, 0, 0, {1, 2}, 0x20, 1, N, 0, true},
        {"even, 0x500000, first hit: slot 12, 1", 0, 0, 0, 0, 0x500000, 0, 0, 0, {1, 2, 0}, N, N, 1, 338, false},
        {"even, 0xA00000, facing 1: slot 13, 4", 1, 0, 0, 0, 0xA00000, 0, 0, 0, {1, 2, 0}, N, N, 4, 342, false},
        {"even, 0x1400000: no draw, nothing", 0, 0, 0, 0, 0x1400000, 0, 0, 0, {1, 2}, N, N, N, 0, false},
        {"anti-air: press 0, 4", 0, 0, 0, 0, 0x200000, -0x500000, 0, 0, {}, 0, 4, N, 0, true},
        {"from above, close: press 0, 1", 0, 0, -0x200000, 0, 0x200000, 0, 0, 0, {}, 0, 1, N, 0, true},
        {"from above, 0x600000: press down, 4", 0, 0, -0x200000, 0, 0x600000, 0, 0, 0, {}, 0x20, 4, N, 0, true},
        {"from below in the air: press down, 1", 0, 0, -0x100000, 0, 0x200000, -0x500000, 0, 0, {}, 0x20, 1, N, 0, true},
        {"from below, dy 0x500000: nothing", 0, 0, -0x100000, 0, 0x200000, -0x600000, 0, 0, {}, N, N, N, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        // 0x201 is just high enough to let the decision go on; the case after the loop uses 0x200,
        // which stops it.
        t.f.stub_ret(game::F_0606EF58, 0x201);
        const std::vector<uint32_t> &d = w.draws;
        // The script is written out for one to four draws. Rows with an empty list install none,
        // and a row with five draws would need another line here.
        if (d.size() == 1) t.f.random_script({d[0]});
        if (d.size() == 2) t.f.random_script({d[0], d[1]});
        if (d.size() == 3) t.f.random_script({d[0], d[1], d[2]});
        if (d.size() == 4) t.f.random_script({d[0], d[1], d[2], d[3]});
        t.f.put8(S + act::FACING, w.facing);
        // The sign of the X distance picks the key towards the opponent: with S at 0x480000 and O
        // at 0 it is 0x40, with O on the right it is 0x80.
        t.f.put32(S + act::X, (uint32_t)w.sx), t.f.put32(S + act::HEIGHT, (uint32_t)w.sy);
        t.f.put32(S + act::FLOOR, (uint32_t)w.sfloor);
        // Height grows downwards, so a negative value puts the opponent above its floor. That, or
        // floors at different heights, takes the decision away from the draws: those rows have
        // empty lists.
        t.f.put32(O + act::X, (uint32_t)w.ox), t.f.put32(O + act::HEIGHT, (uint32_t)w.oy);
        t.f.put32(O + act::FLOOR, (uint32_t)w.ofloor), t.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, N);
        t.f.run(st231::F_0609DD78);
        // Checks the exact number of draws, since an extra or missing one would shift the random
        // sequence for whatever draws next.
        EXPECT_EQ(t.f.draws(), (int)d.size());
        EXPECT_EQ(gt_hex(t.f.get16(S + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::CHANGED)), gt_hex(w.changed));
        // Looks at all six flags, so setting the wrong slot is caught as well as setting none.
        for (uint32_t flag : {322u, 326u, 330u, 334u, 338u, 342u}) {
            EXPECT_EQ(t.f.get8(S + flag), flag == w.flag ? 1u : 0u) << flag;
        }
        const std::vector<uint32_t> c = t.called();
        const bool turned = !c.empty() && c.back() == game::F_0606EEFE;
        // Key presses and slots 8 and 9 end with the turn towards the opponent. Slots 10 to 13 do
        // not: they are chosen from the current facing, 10 or 12 for facing 0 and 11 or 13 for
        // facing 1.
        EXPECT_EQ(turned, w.turn);
        if (turned) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(S));
            EXPECT_EQ(gt_hex(t.f.calls.back().r[5]), gt_hex(O));
        }
    }
    // A failed roll: nothing, no draw.
    cpu_fixture t;
    t.f.stub_ret(game::F_0606EF58, 0x200);
    t.f.run(st231::F_0609DD78);
    // The roll is the one call made, so the decision ends before any distance is measured.
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0606EF58});
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(S));
}

// The inner entries with the decision's registers and its two stack words (dz / direction, dy).
TEST(St231CharDCpu, DecisionInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t_bit;
        int32_t sx, ox;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        uint32_t flag;
    };
    const row rows[] = {
        {"the jump test, T set, S left of O", 0x0609DEA8, true, 0, 0x100000, {}, 0x0090, N, 0},
        {"the jump test, T set, same X", 0x0609DEA8, true, 0, 0, {}, 0x0050, N, 0},
        {"the jump test, T clear: the duel's draw", 0x0609DEA8, false, 0, 0x200000, {2}, 0x20, 1, 0},
        {"the far band: slot 9", 0x0609DF96, false, 0, 0x1400000, {0}, N, N, 326},
        {"slot 9", 0x0609DFD6, false, 0, 0, {}, N, N, 326},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        if (w.draws.size() == 1) t.f.random_script({w.draws[0]});
        const uint32_t saved[8] = {0x0E0E0E0E, 0x0D0D0D0D, 0x0C0C0C0C, 0x0B0B0B0B,
                                   0x0A0A0A0A, 0x09090909, 0x08080808, t.f.c.pr};
        // R14 goes first and PR last, the order in which the routine's return takes them back.
        for (uint32_t v : saved) t.f.push_arg(v);
        t.f.push_arg(0);  // dy
        // The direction is pushed last and so lies on top of the stack, with dy above it in
        // memory. Swapping the two pushes would swap the locals.
        t.f.push_arg(0);  // the direction
        t.f.put32(S + act::X, (uint32_t)w.sx), t.f.put32(O + act::X, (uint32_t)w.ox);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, N);
        t.f.c.r[14] = S, t.f.c.r[13] = O;
        // The signed X distance, opponent minus self, has to match the positions written above,
        // because the entries take it from R11.
        t.f.c.r[11] = (uint32_t)(w.ox - w.sx);
        // R12 and R9 hold the button values 1 and 4; R10 and R8 hold the addresses of the turn and
        // absolute-value routines, which are called through them.
        t.f.c.r[12] = 1, t.f.c.r[9] = 4, t.f.c.r[10] = game::F_0606EEFE, t.f.c.r[8] = k0::F_0601BBBC;
        t.f.c.t = w.t_bit;
        t.f.run_raw(w.entry);
        EXPECT_EQ(t.f.draws(), (int)w.draws.size());
        // With T set the jump key 0x0010 is joined with a direction: 0x0090 when the opponent is
        // to the right. At equal X it is 0x0050, so the comparison is strict and a tie goes to
        // 0x40.
        EXPECT_EQ(gt_hex(t.f.get16(S + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(t.f.get8(S + 326), w.flag == 326 ? 1u : 0u);
        // R8 is the last register saved before PR, so its pattern coming back shows that both
        // local words were dropped first.
        EXPECT_EQ(gt_hex(t.f.c.r[8]), "08080808");
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
