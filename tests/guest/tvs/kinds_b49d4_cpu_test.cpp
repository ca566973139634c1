// The computer control of the kinds of 060B49D4 and 060B6018 at TVS.BIN's addresses: the task routines'
// states (the gone actor before the event byte, the start, the pick, the hand-overs), 060B6018's
// approach (the depth distance only once the opponent is within 160.0 across), its leaving and the
// attack steps' bands; then a 060B6018 fighter end to end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

// The blocks lie at least 0x200 apart, so the highest actor offset used here, +422, stays inside
// its own block and a stray write to one is not mistaken for a write to another.
constexpr uint32_t CTL = GT_SCRATCH, O = GT_SCRATCH + 0x200, E = GT_SCRATCH + 0x600,
                   OBJ = GT_SCRATCH + 0x1000, P1 = GT_SCRATCH + 0x1400, P2 = GT_SCRATCH + 0x1800;
// ACTORS is a table of pointers indexed by slot: slot 1 is at +4 and slot 2 at +8. EVENT and
// DIFFICULTY are single bytes and must be set with put8.
constexpr uint32_t EVENT = 0x0601DD73, DIFFICULTY = 0x0601D7C4, ACTORS = 0x0601DE48;
// These are the routines whose calls the tests observe. ABS is the exception in called(), which
// leaves it out; Approach counts it separately to see which distances were measured.
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, PICK = 0x060701C2, NEAR = 0x0606FEF8,
                   INPUT1 = 0x0606DBDE, INPUT2 = 0x0606DD84, HOLD = 0x0606E0C8, CHANCE = 0x06070428,
                   TURN = 0x060703CE, FREE = k0::F_060093FA, ABS = k0::F_0601BBBC;
// Addresses of the left and right bound, held as 16.16 fixed point like the positions: 0x00400000
// reads as 64.0.
constexpr uint32_t BOUND_L = 0x060E22E8, BOUND_R = 0x060E22EC;

// A fresh machine for one case, with defaults that let a control step run to its end: O is live
// (+2 is 1, +0 is not 0), E is the opponent, and the outside routines are stubs. Each test changes
// only the fields its case depends on.
struct rig {
    guest_fixture f{&tvs_module};
    // What NEAR answers, 0 meaning nobody. The stub captures this rig and reads the member at call
    // time, so a test may change it after construction, but the rig must not be copied or moved.
    uint32_t nearest = E;
    explicit rig(bool attacks = false) {
        tvs_stub_arith(f);
        for (uint32_t a : {RESTART, CLEAR, INPUT1, INPUT2, HOLD, FREE, TURN}) f.stub(a);
        // The attack steps are stubbed by default, so their draws and pad writes do not mix with
        // those of the state machine. run_attack passes true because there the steps themselves
        // are under test.
        if (!attacks)
            for (uint32_t a : {0x060B59F8u, 0x060B6EA8u}) f.stub(a);
        f.stub(NEAR, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            c.r[0] = nearest;
        });
        // The default is a successful pick; the Pick test replaces this stub to get the empty
        // answer.
        f.stub_ret(PICK, E);
        f.stub_ret(CHANCE, 1);
        f.stub_ret(k0::F_060094F4, 2);
        // Hands out OBJ as the new effect object, which lets Approach inspect it. A case that does
        // not engage must never call this.
        f.stub_ret(k0::F_06009478, OBJ);
        // The four resets of parts of the effect object; Approach checks their order and the
        // address each one receives.
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu}) f.stub(a);
        f.put32(CTL + 8, O);
        f.put32(CTL + 12, E);
        f.put16(O + 0, 4);
        f.put16(O + 2, 1);
        f.put8(O + 86, 30);
        // A pattern that is neither 0 nor a value the steps write, so a pad word that was left
        // alone can be told from one that was cleared or set.
        for (uint32_t off : {418u, 420u, 422u}) f.put16(O + off, 0x0F0F);
        // The bounds are 64.0 and 384.0, and both actors start at 256.0 between them, so no case
        // leaves the field unless it moves O.
        f.put32(BOUND_L, 0x00400000);
        f.put32(BOUND_R, 0x01800000);
        f.put32(O + 124, 0x01000000);
        f.put32(E + 124, 0x01000000);
    }
    // The default timer of 5 keeps state 16 from picking: it only counts down to 4. Pass 0 to get
    // the pick.
    void run(uint32_t entry, uint16_t state, int16_t timer = 5) {
        f.put16(CTL + 2, state);
        f.put16(CTL + 24, (uint16_t)timer);
        f.c.r[4] = CTL;
        f.run(entry);
    }
    // The calls in order, without the two arithmetic helpers, so an expected list names only the
    // control flow and does not depend on how a distance or a draw is calculated.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != ABS && c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
    // Counts over the unfiltered record, so it also works for ABS, which called() hides.
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

// The two task routines' shared states: a gone actor goes to 48 and frees the task even while the event
// byte is set (the pads untouched); the event byte otherwise stops everything; state 16 picks (timer run
// out), steers, looks up the nearest, attacks and holds.
TEST(TvsKindsB49d4Control, SharedStates) {
    struct row {
        const char *name;
        // o_state goes to the actor's +2, where 2 means gone, and o_run to its +0, where 0 alone
        // is enough to end the control.
        uint16_t state, o_state, o_run;
        int16_t timer;
        uint8_t event;
        bool nearest;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
        std::vector<uint32_t> tail;  // calls after the state's own
    };
    // The gone rows expect 49 although the actor is sent to 48, because state 48 frees the task
    // and moves on within the same run. Their pads keep the pattern since this exit comes before
    // the clearing. State 49 without the event byte does clear them, then frees once more.
    const row rows[] = {
        {"gone (state 2) with the event byte", 16, 2, 4, 5, 1, true, 49, 5, false, {FREE}},
        {"freed run", 0, 1, 0, 5, 0, true, 49, 5, false, {FREE}},
        {"event byte: nothing", 16, 1, 4, 5, 1, true, 16, 5, false, {}},
        {"state 49 waits for the event byte", 49, 1, 4, 5, 1, true, 49, 5, false, {}},
        {"state 49 frees again", 49, 1, 4, 5, 0, true, 49, 5, true, {FREE}},
        {"state 16, timer running", 16, 1, 4, 5, 0, true, 16, 4, true, {}},
        {"state 16, no nearest", 16, 1, 4, 5, 0, false, 16, 4, true, {}},
        {"state 7: pads only", 7, 1, 4, 5, 0, true, 7, 5, true, {}},
    };
    struct task {
        const char *name;
        uint32_t entry, attack;
    };
    // Both routines run every row with the same expectations; only the entry and the attack step's
    // address differ.
    for (const task &t : {task{"060B49D4", 0x060B58CE, 0x060B59F8}, task{"060B6018", 0x060B698A, 0x060B6EA8}})
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(t.name) + ": " + r.name);
            rig g;
            g.nearest = r.nearest ? E : 0;
            g.f.put16(O + 2, r.o_state);
            g.f.put16(O + 0, r.o_run);
            g.f.put8(EVENT, r.event);
            g.f.put32(CTL + 12, E);
            g.run(t.entry, r.state, r.timer);
            EXPECT_EQ(g.f.get16(CTL + 2), r.state_after);
            EXPECT_EQ((int16_t)g.f.get16(CTL + 24), r.timer_after);
            EXPECT_EQ(g.f.get16(O + 418), r.pads_cleared ? 0u : 0x0F0Fu);
            EXPECT_EQ(g.f.get16(O + 422), r.pads_cleared ? 0u : 0x0F0Fu);
            std::vector<uint32_t> want = r.tail;
            // Only a live actor in state 16 without the event byte gets this far. With nobody
            // near, the list ends at NEAR: neither the attack step nor HOLD may run without a
            // target. All other rows keep their tail.
            if (r.state == 16 && r.event == 0 && r.o_state == 1 && r.o_run)
                want = r.nearest ? std::vector<uint32_t>{INPUT1, NEAR, t.attack, HOLD}
                                 : std::vector<uint32_t>{INPUT1, NEAR};
            EXPECT_EQ(g.called(), want);
        }
}

// State 16 with the timer run out: a pick and a draw & 0x4FF; no pick leaves the input out.
TEST(TvsKindsB49d4Control, Pick) {
    // The result of PICK is stored even when it is 0, and the timer is reloaded in both cases, so
    // a failed pick is not tried again on the very next run.
    for (uint32_t entry : {0x060B58CEu, 0x060B698Au})
        for (uint32_t picked : {E, 0u}) {
            SCOPED_TRACE(gt_hex(entry) + (picked ? " picked" : " none"));
            rig g;
            g.f.stub_ret(PICK, picked);
            // 0xFFFFF6A5 & 0x4FF is 0x4A5: bit 0x200 of the draw is dropped and bit 0x400 kept. A
            // mask of 0x7FF would give 0x6A5, so this draw tells the two apart.
            g.f.random_script({0xFFFFF6A5});
            g.run(entry, 16, 0);
            EXPECT_EQ(g.f.get32(CTL + 12), picked);
            EXPECT_EQ(g.f.get16(CTL + 24), 0x4A5u);
            EXPECT_EQ(g.count(INPUT1), picked ? 1 : 0);
        }
}

// The start states: 060B49D4's state 0 restarts the animation only (no clear) and zeroes the x and
// vertical speeds; 060B6018's states 0 and 1 restart and clear, 1 with the walk-in flags.
TEST(TvsKindsB49d4Control, Starts) {
    {
        rig g;
        // All four words start at 7, so the checks below show both that +136 and +140 are zeroed
        // and that +144 and +148 are left alone.
        g.f.put32(O + 136, 7);
        g.f.put32(O + 140, 7);
        g.f.put32(O + 144, 7);
        g.f.put32(O + 148, 7);
        g.run(0x060B58CE, 0);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{RESTART}));
        EXPECT_EQ(g.f.get8(O + 86), 16u);
        EXPECT_EQ(g.f.get8(O + 263), 2u);
        EXPECT_EQ(g.f.get32(O + 136), 0u);
        EXPECT_EQ(g.f.get32(O + 140), 0u);
        EXPECT_EQ(g.f.get32(O + 144), 7u);
        EXPECT_EQ(g.f.get32(O + 148), 7u);
        // State 16 with the timer at 0 means that the next run picks an opponent at once.
        EXPECT_EQ(g.f.get16(CTL + 2), 16u);
        EXPECT_EQ(g.f.get16(CTL + 24), 0u);
    }
    // State 0 stands (action 16) and goes to the fighting state 16. State 1 walks in (action 64)
    // and goes to the approach, state 18, with +285 and +280 set until the approach engages.
    for (uint16_t s : {0, 1}) {
        SCOPED_TRACE(s);
        rig g;
        g.run(0x060B698A, s);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{RESTART, CLEAR}));
        EXPECT_EQ(g.f.get8(O + 86), s ? 64u : 16u);
        EXPECT_EQ(g.f.get8(O + 263), 1u);
        EXPECT_EQ(g.f.get16(CTL + 2), s ? 18u : 16u);
        EXPECT_EQ(g.f.get8(O + 285), s ? 1u : 0u);
        EXPECT_EQ(g.f.get8(O + 280), s ? 1u : 0u);
        EXPECT_EQ(g.f.get16(CTL + 24), 0u);
    }
    // An actor whose +2 is still 0 is neither started nor treated as gone: the state stays 1 and
    // nothing is called, so the start is put off to a later run.
    rig g;
    g.f.put16(O + 2, 0);
    g.run(0x060B698A, 1);
    EXPECT_EQ(g.f.get16(CTL + 2), 1u);
    EXPECT_TRUE(g.called().empty());
}

// 060B6018's state 19: the retreat once +242 is below +244 / 2 (toward 0) while the task state is 1.
TEST(TvsKindsB49d4Control, Watch) {
    struct row {
        int16_t now, max;
        uint16_t o_state;
        bool leaves;
    };
    // 9 / 2 is 4, so 4 stays and 3 leaves. For -9 the half is -4, so -5 leaves; an arithmetic
    // shift would round to -5 and keep it. In the last row the low value does not matter, because
    // +2 being 3 counts as gone first.
    const row rows[] = {
        {4, 9, 1, false}, {3, 9, 1, true}, {-4, -9, 1, false}, {-5, -9, 1, true}, {3, 9, 3, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.now) + " of " + std::to_string(r.max) + " state " +
                     std::to_string(r.o_state));
        rig g;
        g.f.put16(O + 242, (uint16_t)r.now);
        g.f.put16(O + 244, (uint16_t)r.max);
        g.f.put16(O + 2, r.o_state);
        g.run(0x060B698A, 19);
        EXPECT_EQ(g.f.get16(CTL + 2), r.leaves ? 32u : r.o_state >= 2 ? 49u : 19u);
        // The run that decides to retreat gives no fighting input any more; INPUT1 is called only
        // when the state stays 19.
        EXPECT_EQ(g.count(INPUT1), r.leaves || r.o_state >= 2 ? 0 : 1);
    }
}

// The approach (state 18): out past the left bound by more than 128.0 it leaves; the depth distance is
// taken only when the opponent is within 160.0 across; near (or the action no longer 64) it turns to the
// opponent, goes to 17 and places the effect object 72.0 above itself.
TEST(TvsKindsB49d4Control, Approach) {
    struct row {
        const char *name;
        int32_t ox, ex, dz;
        uint8_t action;
        bool engages, leaves;
        // Shows how far the test got: 0 when it left before measuring, 1 when only the distance
        // across was taken, 2 when the depth was measured too.
        int abs_calls;
        uint8_t facing;
    };
    // Both limits are strict: 0x9FFFFF across with 0x2FFFFF deep engages, while exactly 0xA00000
    // or 0x300000 does not. The action 3 row is 192.0 away and engages only because its action is
    // not 64. With the bound at 64.0, O may stand at -64.0, and one unit further left makes it
    // leave.
    const row rows[] = {
        {"near: 159.9 across, 47.9 deep", 0x01000000, 0x01000000 + 0x9FFFFF, 0x2FFFFF, 64, true, false, 2, 0},
        {"160.0 across: no depth distance", 0x01000000, 0x01A00000, 0, 64, false, false, 1, 0},
        {"48.0 deep", 0x01000000, 0x00A00000, 0x300000, 64, false, false, 2, 0},
        {"far, action 3: turns to it", 0x01000000, 0x00400000, 0, 3, true, false, 1, 1},
        {"128.0 past the bound: stays", 0x00400000 - 0x800000, 0x00400000, 0, 64, true, false, 2, 0},
        {"beyond: leaves", 0x00400000 - 0x800001, 0x00400000, 0, 64, false, true, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put32(ACTORS + 4, P1);
        // Slot 2 is empty here, so the leaving row also covers raising the counters when a slot
        // holds no actor.
        g.f.put32(ACTORS + 8, 0);
        g.f.put16(P1 + 254, 10);
        g.f.put32(O + 124, (uint32_t)r.ox);
        g.f.put32(E + 124, (uint32_t)r.ex);
        g.f.put32(O + 128, 0x01000000);
        g.f.put32(O + 132, 0x00600000);
        g.f.put32(E + 132, 0x00600000u + (uint32_t)r.dz);
        g.f.put8(O + 86, r.action);
        g.f.put8(O + 285, 1);
        g.f.put8(O + 280, 1);
        // Filled with junk first, so the fields expected to be 0 below must really have been
        // written.
        g.f.fill(OBJ, OBJ + 0x100, 0x5A);
        g.run(0x060B698A, 18);
        EXPECT_EQ(g.count(ABS), r.abs_calls);
        EXPECT_EQ(g.f.get16(CTL + 2), r.engages ? 17u : r.leaves ? 48u : 18u);
        // Leaving puts 2 in the actor's +2, the value that the shared check at the head of the
        // task treats as gone.
        EXPECT_EQ(g.f.get16(O + 2), r.leaves ? 2u : 1u);
        EXPECT_EQ(g.f.get16(P1 + 254), r.leaves ? 18u : 10u);
        // Without an engagement no effect object may be requested, and OBJ still holds the fill,
        // so the checks below do not apply.
        if (!r.engages) {
            EXPECT_EQ(g.count(k0::F_06009478), 0);
            continue;
        }
        EXPECT_EQ(g.f.get8(O + 187), r.facing);
        EXPECT_EQ(g.f.get8(O + 86), 3u);
        EXPECT_EQ(g.f.get8(O + 263), 2u);
        EXPECT_EQ(g.f.get8(O + 285), 0u);
        EXPECT_EQ(g.f.get8(O + 280), 0u);
        EXPECT_EQ(g.f.get32(CTL + 12), E);
        EXPECT_EQ(g.f.get16(CTL + 24), 256u);
        EXPECT_EQ(g.f.get8(OBJ + 186), 0u);
        EXPECT_EQ(g.f.get8(OBJ + 91), 60u);
        EXPECT_EQ(g.f.get16(OBJ + 180), 16u);
        EXPECT_EQ(g.f.get16(OBJ + 160), 144u);
        EXPECT_EQ(g.f.get32(OBJ + 124), (uint32_t)r.ox);
        // Heights grow downward, so 72.0 above is a subtraction: 256.0 - 72.0 = 184.0.
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(0x01000000u - 0x480000u));
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(OBJ + off), 0u) << off;
        EXPECT_EQ(g.f.get16(OBJ + 164), 0x100u);
        EXPECT_EQ(g.f.get16(OBJ + 174), 4u);
        // Collects the calls in the resets' address range with their R4, which pins both the order
        // and the part of the object each one gets: its start, +76, +100 and +120.
        std::vector<std::pair<uint32_t, uint32_t>> resets;
        for (const call_rec &c : g.f.calls)
            if (c.addr >= 0x0606E1CC && c.addr <= 0x0606E22C) resets.push_back({c.addr, c.r[4]});
        EXPECT_EQ(resets, (std::vector<std::pair<uint32_t, uint32_t>>{{0x0606E1CC, OBJ},
                                                                      {0x0606E1D4, OBJ + 76},
                                                                      {0x0606E20A, OBJ + 100},
                                                                      {0x0606E22C, OBJ + 120}}));
    }
}

// The leaving step (state 32): a standing actor starts action 65 at 3.0; past either bound by more than
// 128.0 it ends (48, task state 2, +254 of actor slots 1 and 2 raised by 8); close by it turns away.
TEST(TvsKindsB49d4Control, Leaving) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ox, ex;
        bool ends;
        uint8_t facing;
    };
    // Facing 7 is a marker that no turn writes. Turning away gives 1 for an opponent on the right,
    // the reverse of the approach, where 1 means facing left. At 512.0 the actor is exactly 128.0
    // past the right bound and 128.0 from E, so it neither ends nor turns; one unit more ends it.
    const row rows[] = {
        {"standing: walks off, turns away", 16, 0x01000000, 0x01400000, false, 1},
        {"walking, opponent on the left", 65, 0x01000000, 0x00C00000, false, 0},
        {"128.0 past the right bound: stays, 128.0 away", 65, 0x01800000 + 0x800000, 0x01800000, false, 7},
        {"beyond the right bound: ends", 65, 0x01800000 + 0x800001, 0x01800000, true, 7},
        {"beyond the left bound: ends", 65, 0x00400000 - 0x800001, 0x00400000, true, 7},
        {"other action: no turn", 30, 0x01000000, 0x01400000, false, 7},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put32(ACTORS + 4, P1);
        g.f.put32(ACTORS + 8, P2);
        g.f.put16(P1 + 254, 10);
        // 0xFFFF + 8 wraps to 7, which shows that the raise is a plain 16-bit addition without a
        // limit.
        g.f.put16(P2 + 254, 0xFFFF);
        g.f.put8(O + 86, r.action);
        g.f.put8(O + 187, 7);
        g.f.put32(O + 124, (uint32_t)r.ox);
        g.f.put32(E + 124, (uint32_t)r.ex);
        g.run(0x060B698A, 32);
        // Starting the walk does not use up the run: the standing row also expects the turn in the
        // same call.
        if (r.action == 16) {
            EXPECT_EQ(g.f.get8(O + 86), 65u);
            EXPECT_EQ(g.f.get8(O + 263), 1u);
            EXPECT_EQ(g.f.get32(O + 136), 0x30000u);
            EXPECT_EQ(g.f.get8(O + 280), 1u);
        }
        EXPECT_EQ(g.f.get16(CTL + 2), r.ends ? 48u : 32u);
        EXPECT_EQ(g.f.get16(P1 + 254), r.ends ? 18u : 10u);
        EXPECT_EQ(g.f.get16(P2 + 254), r.ends ? 7u : 0xFFFFu);
        EXPECT_EQ(g.f.get8(O + 187), r.facing);
    }
}

// The attack steps: what they write for one fighter O against the nearest E.
struct attack_row {
    const char *name;
    int32_t dx, dy, dz;  // E's position less O's (a negative dy: E higher)
    bool o_air, e_air;
    int16_t gauge;
    uint8_t facing, difficulty;
    // The random values in order. Their number is checked too, so an empty list means that the
    // step must decide without drawing.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // 0xFFFF: untouched
    int done_slot;                    // -1: none
    bool turn;
};

// Runs an attack step directly, outside its task routine, on a fresh rig. O stays at 256.0 and E
// is placed relative to it; then the pad words, the slot bytes, the number of draws and the turn
// are compared with the row.
void run_attack(uint32_t entry, const attack_row &r) {
    SCOPED_TRACE(std::string(gt_hex(entry)) + ": " + r.name);
    rig g(true);
    // Missing draws are filled with 0, so {1} plays as 1, 0, 0. A draw too many is therefore not
    // stopped here but shows up in the count after the run.
    g.f.random_script({r.draws.size() > 0 ? r.draws[0] : 0, r.draws.size() > 1 ? r.draws[1] : 0,
                       r.draws.size() > 2 ? r.draws[2] : 0});
    // Nothing has looked up the nearest actor on this path, so E is put into the control block by
    // hand.
    g.f.put32(CTL + 16, E);
    g.f.put32(O + 124, 0x01000000);
    g.f.put32(E + 124, 0x01000000u + (uint32_t)r.dx);
    g.f.put32(O + 120, 0x02000000);
    g.f.put32(E + 120, 0x02000000);
    // O is on the ground when its height +128 equals +120, here 512.0; in the air it is put at
    // 256.0, which is higher because heights grow downward.
    g.f.put32(O + 128, r.o_air ? 0x01000000u : 0x02000000u);
    g.f.put32(E + 128, (r.o_air ? 0x01000000u : 0x02000000u) + (uint32_t)r.dy);
    g.f.put32(O + 132, 0);
    g.f.put32(E + 132, (uint32_t)r.dz);
    g.f.put16(O + 246, (uint16_t)r.gauge);
    g.f.put8(O + 187, r.facing);
    g.f.put8(DIFFICULTY, r.difficulty);
    // Clears the whole slot area. The marks are at +290 + 4 * s, the last of the 22 at +374, so a
    // 1 found afterwards was set by this run.
    g.f.fill(O + 288, O + 376, 0);
    // Replaces the rig's plain stub to check the order of the arguments as well: the actor that
    // turns first, then the one it turns to.
    g.f.stub(TURN, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        EXPECT_EQ(c.r[5], E);
    });
    g.f.c.r[4] = CTL;
    g.f.run(entry);
    EXPECT_EQ(g.f.draws(), (int)r.draws.size());
    EXPECT_EQ(gt_hex(g.f.get16(O + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(O + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(O + 422)), gt_hex(r.changed));
    // All 22 slots are looked at, not just the expected one, so a step that completes a second
    // sequence fails.
    for (int s = 0; s < 22; ++s) EXPECT_EQ(g.f.get8(O + 290 + 4 * s), s == r.done_slot ? 1u : 0u) << s;
    EXPECT_EQ(g.count(TURN), r.turn ? 1 : 0);
}

// The rig's pad pattern. A row with U expects that word to be left as it was, which differs from
// 0, a word that was written as empty.
constexpr uint16_t U = 0x0F0F;
// 128.0, the last distance without a jump in both steps; one unit more falls in the jump band.
constexpr int32_t X128 = 0x800000;

// More than 16.0 deep, only the gauge matters: 17 gives slot 14, while 16 does nothing and draws
// nothing. Otherwise the parity of the first draw selects the branch, and a second draw may decide
// between a slot and plain input. In the held word 0x40 is toward an E on the left, 0x80 toward
// one on the right, 0x20 down and 0x10 up, so down toward the right is 0xA0 and a jump to the
// right is 0x90.
TEST(TvsKindsB49d4Control, AttackStep49D4) {
    const attack_row rows[] = {
        {"deep, gauge 17: slot 14",
         0x100000,
         0,
         0x100001,
         false,
         false,
         17,
         0,
         0,
         {0},
         U,
         U,
         0x1000,
         14,
         false},
        {"deep, gauge 16: nothing", 0x100000, 0, 0x100001, false, false, 16, 0, 0, {}, U, U, U, -1, false},
        {"deep, 256.0 band, facing 1: slot 19",
         0x900000,
         0,
         0x200000,
         false,
         false,
         129,
         1,
         0,
         {0},
         U,
         U,
         0x1000,
         19,
         false},
        {"odd, 55.9: toward and 0x0004", -0x37FFFF, 0, 0, false, false, 0, 0, 0, {1}, 0x40, 4, U, -1, true},
        {"odd, 128.0: past the press to slot 14",
         X128,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         {1, 0x10},
         U,
         U,
         4,
         14,
         false},
        {"even, 128.0: the 256.0 rule, slot 15",
         X128,
         0,
         0,
         false,
         false,
         0,
         1,
         0,
         {0, 0x20},
         U,
         U,
         1,
         15,
         false},
        {"even, 100.0: slot 10 with the turn",
         0x640000,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         {2, 0},
         U,
         U,
         1,
         10,
         true},
        {"even, 100.0, no chance: down toward, 0x0004",
         0x640000,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         {2, 1},
         0xA0,
         4,
         U,
         -1,
         true},
        {"even, 50.0: slot 20", 0x320000, 0, 0, false, false, 0, 0, 0, {0}, U, U, 4, 20, false},
        {"jump band", 0x800001, 0, 0, false, false, 0, 0, 0, {0x10}, 0x90, U, U, -1, false},
        {"both in the air, E higher, close: slot 12",
         0x100000,
         -0x100000,
         0,
         true,
         true,
         0,
         0,
         0,
         {0},
         0,
         U,
         U,
         12,
         false},
        {"O above E, close, chance: slot 12",
         0x100000,
         0x100000,
         0,
         true,
         false,
         0,
         0,
         0,
         {0},
         0,
         U,
         U,
         12,
         false},
        {"O above E, 100.0 / 100.0: slot 4",
         0x640000,
         0x640000,
         0,
         true,
         false,
         0,
         0,
         0,
         {0},
         U,
         U,
         1,
         4,
         false},
    };
    for (const attack_row &r : rows) run_attack(0x060B59F8, r);
}

// Here depth is a plain gate: exactly 16.0 acts, one unit more does nothing and draws nothing. At
// 40.0 with an even draw the difficulty decides: 0 presses nothing, 2 attacks at once with 0xA0
// and 1, and 1 spends two further draws to reach 0x20 and 4. Against an E in the air no draw is
// made at all, so those rows depend on the distances alone.
TEST(TvsKindsB49d4Control, AttackStep6018) {
    const attack_row rows[] = {
        {"16.0 deep still acts", 0x100000, 0, 0x100000, false, false, 0, 0, 0, {1}, 0, 1, U, -1, true},
        {"just deeper: nothing", 0x100000, 0, 0x100001, false, false, 0, 0, 0, {}, U, U, U, -1, false},
        {"128.0: no jump, past the bands", X128, 0, 0, false, false, 0, 0, 0, {1}, U, U, U, -1, false},
        {"128.0 + 1: the jump, +420 kept",
         X128 + 1,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         {0x20},
         0x90,
         U,
         U,
         -1,
         false},
        {"odd, 63.9: toward and 0x0001", -0x3FFFFF, 0, 0, false, false, 0, 0, 0, {3}, 0x40, 1, U, -1, true},
        {"even, 40.0, difficulty 0: to the height rules",
         0x280000,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         {0},
         U,
         U,
         U,
         -1,
         false},
        {"even, 40.0, difficulty 2", 0x280000, 0, 0, false, false, 0, 0, 2, {0}, 0xA0, 1, U, -1, true},
        {"even, 40.0, difficulty 1, second gate",
         0x280000,
         0,
         0,
         false,
         false,
         0,
         0,
         1,
         {0, 1, 0x30},
         0x20,
         4,
         U,
         -1,
         true},
        {"even, 20.0: down and 0x0001", 0x140000, 0, 0, false, false, 0, 0, 0, {0}, 0x20, 1, U, -1, true},
        {"E in the air, close", 0x100000, -0x500000, 0, false, true, 0, 0, 0, {}, 0xA0, 1, U, -1, true},
        {"E in the air, 90.0 across, 100.0 up",
         0x5A0000,
         -0x640000,
         0,
         false,
         true,
         0,
         0,
         0,
         {},
         0x20,
         4,
         U,
         -1,
         true},
    };
    for (const attack_row &r : rows) run_attack(0x060B6EA8, r);
}

}  // namespace
