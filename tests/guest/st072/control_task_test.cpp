// The stage's computer-control task and its close-range decisions.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u;
// The opponent is placed around this X, and no row makes its position negative: the furthest left,
// -0xA00000, still gives 0x600000.
constexpr uint32_t X0 = 0x01000000u;
constexpr uint16_t KEEP = 0x7777;  // what the test leaves in the pad words

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The callees stubbed leave R4 changed, as real ones may: every call must set its own.
void clobber_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

// The stubs capture this, so the object must not be copied or moved; a test may change roll,
// opponent and target up to the moment it runs. The zero fill leaves both floors at 0, so a height
// here is also the height over the floor.
struct task_rig {
    guest_fixture f{&st072_module};
    uint32_t roll = 1, opponent = OPP, target = OPP;
    explicit task_rig(bool stub_close = true) {
        st072_runtime(f);
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, OPP);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, clobber_r4);
        // The task tests only need to see this call. The close-range test passes false so that the
        // real decisions run.
        if (stub_close) f.stub(st072::F_0609ADC0);
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        // Unsigned negation wraps, so 0x80000000 comes back unchanged rather than overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = R;
        f.run(entry);
    }
    // Random draws, distances and the roll are left out, which keeps the expected lists to calls
    // with an effect.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC && c.addr != game::F_0606EF58)
                v.push_back({c.addr, c.pr});
        return v;
    }
};

// ---- Close-range decisions.

TEST(St072CloseRange, Decisions) {
    struct row {
        const char *name;
        uint32_t roll;
        int32_t dx;             // opponent X - self X
        int32_t self_h, opp_h;  // heights over floors at 0 (negative = airborne)
        int32_t dz;
        uint8_t facing;
        int16_t gauge;
        // The numbers in the order the routine asks for them. The length of the list is also the
        // exact number of draws expected, so an extra draw on a path fails its row.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        int slot;  // the slot marked completed, -1 none
        bool turn;
    };
    const uint16_t K = KEEP;
    // Walking in has its own draw between 0x800000 and 0xA00000; on either edge the first number
    // is already the odd-or-even draw. So {1, 0x10} at 0x800000 means odd, then slot 10. Far off,
    // the odd group needs a gauge above 0x40 and one more draw, which 8 and 0x10 pass and 9 fails:
    // {1, 1, 0} at 0xB00000 is odd, no slot 10, then slot 16. Facing 1 takes the higher slot of a
    // pair, 17 instead of 16.
    const row rows[] = {
        {"failed roll", 0x100, 0x200000, 0, 0, 0, 0, 0, {}, K, K, K, -1, false},
        {"depth too far", 1, 0x200000, 0, 0, 0x100001, 0, 0, {}, K, K, K, -1, false},
        {"band: walk in", 1, 0x900000, 0, 0, 0x100000, 0, 0, {0x30}, 0x90, K, K, -1, false},
        {"band: walk in from the right", 1, -0x900000, 0, 0, 0, 0, 0, {0x20}, 0x50, K, K, -1, false},
        {"band edge 0x800000: no band draw, slot 10",
         1,
         0x800000,
         0,
         0,
         0,
         0,
         0,
         {1, 0x10},
         K,
         K,
         2,
         10,
         true},
        {"band edge 0xA00000, slot 10 from the right",
         1,
         -0xA00000,
         0,
         0,
         0,
         0,
         0,
         {3, 0x40},
         K,
         K,
         4,
         10,
         true},
        {"odd, close: toward and 4", 1, 0x200000, 0, 0, 0, 0, 0, {1}, 0x80, 4, K, -1, true},
        {"odd, close from the right", 1, -0x37FFFF, 0, 0, 0, 0, 0, {1}, 0x40, 4, K, -1, true},
        {"odd, 0x400000: 1", 1, 0x400000, 0, 0, 0, 0, 0, {1}, 0, 1, K, -1, true},
        {"odd, 0x580000: toward and 4", 1, 0x580000, 0, 0, 0, 0, 0, {1}, 0x80, 4, K, -1, true},
        {"far, gauge 0x40: nothing", 1, 0xC00000, 0, 0, 0, 0, 0x40, {1}, K, K, K, -1, false},
        {"far, gauge above 0x40: slot 16", 1, 0xC00000, 0, 0, 0, 0, 0x41, {1, 8}, K, K, 0x1000, 16, false},
        {"far, facing 1: slot 17", 1, 0x1FFFFFF, 0, 0, 0, 1, 0x41, {1, 0x10}, K, K, 0x1000, 17, false},
        {"far, failed 1-in-8", 1, 0xC00000, 0, 0, 0, 0, 0x41, {1, 9}, K, K, K, -1, false},
        {"far, 0x2000000: no draw", 1, 0x2000000, 0, 0, 0, 0, 0x41, {1}, K, K, K, -1, false},
        {"odd, failed slot-10 draw, far", 1, 0xB00000, 0, 0, 0, 0, 0x41, {1, 1, 0}, K, K, 0x1000, 16, false},
        {"even, close: slot 11", 1, 0x200000, 0, 0, 0, 0, 0, {2, 0x20}, K, K, 0, 11, true},
        {"even, close: stop and 4", 1, 0x2FFFFF, 0, 0, 0, 0, 0, {2, 1}, 0, 4, K, -1, true},
        {"even, 0x340000 after the draw: 0x20 and 1",
         1,
         0x340000,
         0,
         0,
         0,
         0,
         0,
         {2, 1},
         0x20,
         1,
         K,
         -1,
         true},
        {"even, 0x480000: 0x20 and 4", 1, 0x480000, 0, 0, 0, 0, 0, {2}, 0x20, 4, K, -1, true},
        {"even, near: slot 14", 1, 0x700000, 0, 0, 0, 0, 0, {2, 0}, K, K, 1, 14, false},
        {"even, near, facing 1: slot 15", 1, 0x700000, 0, 0, 0, 1, 0, {2, 0x10}, K, K, 1, 15, false},
        {"even, near, second draw: slot 14 with 4",
         1,
         0x700000,
         0,
         0,
         0,
         0,
         0,
         {2, 1, 0},
         K,
         K,
         4,
         14,
         false},
        {"even, 0xB00000: toward and 1", 1, 0xB00000, 0, 0, 0, 0, 0, {2, 1}, 0x80, 1, K, -1, true},
        {"even, 0xC00000: nothing", 1, 0xC00000, 0, 0, 0, 0, 0, {2, 1}, K, K, K, -1, false},
        {"even, 0x1000000: no draw", 1, 0x1000000, 0, 0, 0, 0, 0, {2}, K, K, K, -1, false},
        {"opponent airborne, close: slot 10", 1, 0x100000, 0, -0x300000, 0, 0, 0, {0}, K, K, 1, 10, true},
        {"anti-air: slot 8", 1, 0x100000, 0, -0x300000, 0, 0, 0, {1}, K, K, 1, 8, false},
        {"anti-air, facing 1, high: slot 9 with 4",
         1,
         0x100000,
         0,
         -0x700000,
         0,
         1,
         0,
         {1},
         K,
         K,
         4,
         9,
         false},
        {"anti-air, 0x600000: no draw, 4", 1, 0x600000, 0, -0x700000, 0, 0, 0, {}, K, K, 4, 8, false},
        {"anti-air out of reach", 1, 0x900000, 0, -0x100000, 0, 0, 0, {}, K, K, K, -1, false},
        {"self above: 0x20 and 1", 1, 0x200000, -0x200000, 0, 0, 0, 0, {}, 0x20, 1, K, -1, true},
        {"self above: 0x20 and 4", 1, 0x400000, -0x500000, 0, 0, 0, 0, {}, 0x20, 4, K, -1, true},
        {"self above, too far", 1, 0x500000, -0x200000, 0, 0, 0, 0, {}, K, K, K, -1, false},
        {"both airborne, self lower: 1", 1, 0x300000, -0x100000, -0x300000, 0, 0, 0, {}, 0, 1, K, -1, true},
        {"both airborne, self lower: 4", 1, 0x600000, -0x100000, -0x300000, 0, 0, 0, {}, 0, 4, K, -1, true},
        {"both airborne, self lower, too far",
         1,
         0x700000,
         -0x100000,
         -0x300000,
         0,
         0,
         0,
         {},
         K,
         K,
         K,
         -1,
         false},
        {"both airborne, level", 1, 0x100000, -0x100000, -0x100000, 0, 0, 0, {}, K, K, K, -1, false},
    };
    // Checking the whole list in each row also catches a second slot marked by mistake. A slot
    // number that is not listed here is not looked at, so a new row with another slot must add it.
    const uint32_t slots[] = {8, 9, 10, 11, 14, 15, 16, 17};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(false);
        g.roll = r.roll;
        g.f.put32(A + act::X, X0);
        g.f.put32(OPP + act::X, X0 + (uint32_t)r.dx);
        g.f.put32(A + act::HEIGHT, (uint32_t)r.self_h);
        g.f.put32(OPP + act::HEIGHT, (uint32_t)r.opp_h);
        // A's depth stays 0 from the fill, so dz is the difference itself.
        g.f.put32(OPP + act::DEPTH, (uint32_t)r.dz);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + off, KEEP);
        // The default case passes on the first three numbers, so a row with four would lose its
        // last one and needs a case of its own.
        switch (r.draws.size()) {
        case 0: g.f.random_script({}); break;
        case 1: g.f.random_script({r.draws[0]}); break;
        case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
        default: g.f.random_script({r.draws[0], r.draws[1], r.draws[2]}); break;
        }
        g.run(0x0609ADC0);
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        // The completed flag is the third byte of a four-byte slot: slot 8 has it 34 bytes after
        // COMMANDS, slot 17 at 70.
        for (uint32_t s : slots)
            EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * s + 2), (int)s == r.slot ? 1u : 0u) << "slot " << s;
        // The branches that turn the actor meet at one call, so a single return point fits all
        // their rows.
        EXPECT_EQ(g.called(), (r.turn ? calls{{game::F_0606EEFE, 0x0609B1DC}} : calls{}));
        if (r.turn) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls.back().r[5]), gt_hex(OPP));
        }
        // One roll is asked for in each run, even when a later check gives up.
        EXPECT_EQ(calls_to(g.f, game::F_0606EF58).size(), 1u);
    }
}

// ---- The control task.

TEST(St072ControlTask, States) {
    struct row {
        const char *name;
        uint16_t state, life, run;
        uint8_t event;
        uint16_t state_after;
        bool cleared;
        calls made;
    };
    const uint32_t P = SH2_SENTINEL_PR;
    // An actor that leaves during an event is still freed in the same pass, unlike in the
    // ground-and-air task, which waits at 48. Otherwise an event stops the step before the pad
    // words are cleared. A record already at 49 does clear them although run is 0, so it does not
    // take the path of the actor freed row. The start makes one call and stops at 16; the first
    // control step comes a run later.
    const row rows[] = {
        {"waiting", 0, 0, 4, 0, 0, true, {}},
        {"start", 0, 1, 4, 0, 16, true, {{game::F_0606C5F0, 0x0609AD14}}},
        {"an event: nothing", 0, 1, 4, 1, 0, false, {}},
        {"actor leaving during an event", 16, 2, 4, 3, 49, false, {{k0::F_060093FA, P}}},
        {"actor freed", 0, 0, 0, 0, 49, false, {{k0::F_060093FA, P}}},
        {"state 48 during an event", 48, 1, 4, 2, 48, false, {}},
        {"state 49", 49, 3, 0, 0, 49, true, {{k0::F_060093FA, P}}},
        {"unnamed state", 20, 1, 4, 0, 20, true, {}},
        {"unnamed state above 49", 51, 1, 4, 0, 51, true, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g;
        g.f.put16(R + ctl::STATE, r.state);
        g.f.put16(A + act::STATE, r.life);
        g.f.put16(A + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        // Starting values that differ from what the start step writes, so its stores can be seen
        // in the checks below.
        g.f.put8(A + act::ACTION, 40);
        g.f.put8(A + act::MOTION, 9);
        g.f.put32(A + act::VX, 5);
        g.f.put32(A + act::VHEIGHT, 6);
        g.f.put16(R + ctl::RETARGET, 9);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + off, KEEP);
        g.run(0x0609ACAC);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(g.called(), r.made);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(g.f.get16(A + off), r.cleared ? 0u : KEEP) << off;
        // No row expects more than one call, so the last one is also the first: the free takes the
        // record, the start call the actor.
        if (!r.made.empty()) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(r.made[0].first == k0::F_060093FA ? R : A));
        }
        if (r.state_after == 16) {
            EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0u);
            EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0u);
        }
    }
}

TEST(St072ControlTask, ControlStep) {
    struct row {
        const char *name;
        int16_t timer;
        bool target, opponent;
        calls made;
        int16_t timer_after;
    };
    const uint32_t P = SH2_SENTINEL_PR;
    // The last call carries the caller's return address because it is a tail call. Without an
    // opponent the step ends before it and before the decisions. The timer goes from 3 to 2 and
    // from 1 to 0 without a search, which waits for a step that begins at 0.
    const row rows[] = {
        {"timer 0 re-targets at once",
         0,
         true,
         true,
         {{game::F_0606ECF2, 0x0609AD2C},
          {game::F_0606C70E, 0x0609AD4E},
          {game::F_0606EA28, 0x0609AD60},
          {st072::F_0609ADC0, 0x0609AD70},
          {game::F_0606CBF8, P}},
         0x00FF},
        {"counting down, no target",
         3,
         false,
         true,
         {{game::F_0606EA28, 0x0609AD60}, {st072::F_0609ADC0, 0x0609AD70}, {game::F_0606CBF8, P}},
         2},
        {"no opponent", 1, true, false, {{game::F_0606C70E, 0x0609AD4E}, {game::F_0606EA28, 0x0609AD60}}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g;
        g.f.put16(R + ctl::STATE, 16);
        g.f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        // While the timer runs, this stored target decides whether 0606C70E is called; in the
        // timer 0 row the search supplies it instead.
        g.f.put32(R + ctl::TARGET, r.target ? OPP : 0);
        g.target = OPP;
        g.opponent = r.opponent ? OPP : 0;
        // The reload keeps only part of the draw: 0xFFFFF0FF becomes 0x00FF. With the upper bits
        // left in, the signed timer would be negative and run out at once.
        g.f.random_script({0xFFFFF0FFu});
        // A stale pointer that the lookup result has to replace, even when that result is 0.
        g.f.put32(R + ctl::OPPONENT, 0x0BADF00Du);
        g.run(0x0609ACAC);
        EXPECT_EQ(g.called(), r.made);
        EXPECT_EQ((int16_t)g.f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.opponent ? OPP : 0u);
        for (const call_rec &c : g.f.calls) {
            const bool on_record =
                c.addr == game::F_0606C70E || c.addr == st072::F_0609ADC0 || c.addr == game::F_0606CBF8;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? R : A)) << gt_hex(c.addr);
            }
        }
    }
}

// The inner entries: the start step, and the step past the search with R0 = its result.
TEST(St072ControlTask, InnerEntries) {
    task_rig g;
    // This entry lies past the register saves, so its registers and stack frame are set by hand,
    // with the record in R14 and the actor in R13.
    g.f.c.r[14] = R;
    g.f.c.r[13] = A;
    g.f.c.r[12] = 0;
    // Each word goes below the one before, so 0x44444444 is popped first, into PR, and 0x11111111
    // last, into R14.
    for (uint32_t w : {0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u}) {
        g.f.c.r[15] -= 4;
        g.f.put32(g.f.c.r[15], w);
    }
    const uint32_t sp = g.f.c.r[15];
    g.f.calls.clear();
    g.f.run_raw(0x0609AD0C);
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 16u);
    // Four words of four bytes have been popped, so the exit removes the whole frame.
    EXPECT_EQ(g.f.c.r[15], sp + 16);
    EXPECT_EQ(gt_hex(g.f.c.pr), "44444444");
    EXPECT_EQ(gt_hex(g.f.c.r[14]), "11111111");
    // Past the search with an opponent: the decisions, then the guard reaction.
    task_rig h;
    h.f.c.r[14] = R;
    h.f.c.r[13] = A;
    // The word on top is now the sentinel, because the step restores PR before its tail call and
    // the guard reaction has to see the caller's return point.
    for (uint32_t w : {0x11111111u, 0x22222222u, 0x33333333u, (uint32_t)SH2_SENTINEL_PR}) {
        h.f.c.r[15] -= 4;
        h.f.put32(h.f.c.r[15], w);
    }
    // 0x0609AD60 is where the opponent lookup returns, so R0 has to hold its result. Neither that
    // lookup nor the target search may show up in the call list below.
    h.f.c.r[0] = OPP;
    h.f.calls.clear();
    h.f.run_raw(0x0609AD60);
    EXPECT_EQ(h.f.get32(R + ctl::OPPONENT), OPP);
    EXPECT_EQ(h.called(), (calls{{st072::F_0609ADC0, 0x0609AD70}, {game::F_0606CBF8, SH2_SENTINEL_PR}}));
}

}  // namespace
