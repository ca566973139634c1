// Fighter kind E's computer control: the task's states (with its entries at the later states, the
// retarget's mask and the nearest opponent), the walk off to the left, and the input step's rows by
// distance, height, gauge and draw (with its entries of both airborne).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// The control task, the fighter it drives and the opponent are three separate guest records. The
// rig's lookups answer with O until a test sets another value.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t EDGE = 0x00200000u;  // the left screen edge

// The stubs capture this and read target, nearest, roll and draws when they are called. A test can
// therefore change these after construction, but the rig must stay where it was built.
struct cpu_rig {
    guest_fixture f{&st12vs_module};
    uint32_t target = O, nearest = O, roll = 1;
    std::vector<uint32_t> draws;  // the random numbers, in order (then 0x1234567: odd, every roll failing)
    size_t drawn = 0;
    // With step_stubbed true the task's own states are tested and the input step is just a
    // recorded call. With false F_060A11C4 gets no stub, so the input tests run the real step.
    explicit cpu_rig(bool step_stubbed = true) {
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0x1234567u; });
        // This is an absolute value done in unsigned arithmetic: 0xFFFFFFFF gives 1, and
        // 0x80000000 comes back unchanged without signed overflow on the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These callees return nothing the tests use, so they spoil r0, r2, r4 and r5 instead. A
        // caller that kept a live value in one of them across the call would then produce a wrong
        // address or result.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606EEFE,
                           game::F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[2] = c.r[4] = c.r[5] = 0xDEAD; });
        if (step_stubbed) f.stub(st12vs::F_060A11C4);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        // A running fighter in state 1 is the baseline. The rows with run 0 or state 2 are the
        // ones that push the task to its end.
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
        f.put32(game::CAMERA + cam::EDGE_L, EDGE);
        // X is 16.16 fixed point, so this is 256.0, well to the right of the edge at 32.0. State
        // 17 keeps walking from here.
        f.put32(A + act::X, 0x01000000u);
    }
    // Addresses come out in call order with repeats kept, so comparing with a list checks order,
    // count and the absence of other stubbed calls at once.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St12vsKindEControl, TaskStates) {
    // The fields from entry to x are set before the run, and those from state_after on are what
    // must be found afterwards.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state, actor_state, actor_run;
        int16_t retarget;
        uint8_t event;
        uint32_t target;
        uint8_t action;
        uint32_t x;
        uint16_t state_after;
        int16_t retarget_after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
        uint8_t action_after, motion_after;
        uint16_t actor_state_after;
    };
    // TOP is the routine's start. The other three addresses lie inside it, so they need the stack
    // frame and registers that the code before them would have prepared.
    const uint32_t TOP = st12vs::F_060A0FF4, LATER = 0x060A1056u, MASK = 0x060A10DEu, NEAR_AT = 0x060A10EEu;
    const uint32_t CLR = game::F_0606C5F0, FIX = game::F_0606C612, PICK = game::F_0606ECF2,
                   RND = k0::F_06012336, STEER = game::F_0606C70E, NEAR = game::F_0606EA28,
                   STEP = st12vs::F_060A11C4, GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // 32.0 less 128.0 wraps to 0xFFA00000, which is -96.0. X 256.0 must count as right of it, so
    // the comparison has to be signed. It is also strict: LEFT itself stays and LEFT - 1 ends the
    // walk.
    const uint32_t X = 0x01000000u, LEFT = EDGE - 0x00800000u;
    // The draw list is empty here, so the random stub gives 0x1234567. Its low bits 0x567 masked
    // with 0x4FF leave 0x467, the new countdown.
    const int16_t R = 0x567 & 0x4FF;
    // clang-format off
    const row rows[] = {
        {"0 waits for the fighter", TOP, 0, 0, 4, 5, 0, O, 7, X, 0, 5, {}, true, 7, 0, 0},
        {"0 sets it standing, then 16", TOP, 0, 1, 4, 5, 0, O, 7, X, 16, 0, {CLR}, true, 16, 2, 1},
        {"1 sets it standing, then 17", TOP, 1, 1, 4, 5, 0, O, 7, X, 17, 0, {CLR}, true, 16, 2, 1},
        {"16 counts down", TOP, 16, 1, 4, 5, 0, O, 7, X, 16, 4, {STEER, NEAR, STEP, GUARD}, true, 7, 0, 1},
        {"16 retargets at 0", TOP, 16, 1, 4, 0, 0, O, 7, X, 16, R, {PICK, RND, STEER, NEAR, STEP, GUARD}, true, 7, 0, 1},
        {"16 at -1, no target: no steering", TOP, 16, 1, 4, -1, 0, 0, 7, X, 16, R, {PICK, RND, NEAR, STEP, GUARD}, true, 7, 0, 1},
        {"16 during an event: nothing", TOP, 16, 1, 4, 5, 1, O, 7, X, 16, 5, {}, false, 7, 0, 1},
        {"the fighter in state 2: 48, freed", TOP, 16, 2, 4, 5, 0, O, 7, X, 49, 5, {FREE}, true, 7, 0, 2},
        {"forced end during an event: 48 only", TOP, 16, 2, 4, 5, 1, O, 7, X, 48, 5, {}, false, 7, 0, 2},
        {"the fighter freed", TOP, 0, 0, 0, 5, 0, O, 7, X, 49, 5, {FREE}, true, 7, 0, 0},
        {"49 frees", TOP, 49, 1, 4, 5, 0, O, 7, X, 49, 5, {FREE}, true, 7, 0, 1},
        {"another state does nothing", TOP, 20, 1, 4, 5, 0, O, 7, X, 20, 5, {}, true, 7, 0, 1},
        {"17: action 107 becomes 101", TOP, 17, 1, 4, 5, 0, O, 107, X, 17, 5, {CLR, FIX}, true, 101, 1, 1},
        {"17: action 101 walks on", TOP, 17, 1, 4, 5, 0, O, 101, X, 17, 5, {}, true, 101, 1, 1},
        {"17: exactly 128.0 left of the edge stays", TOP, 17, 1, 4, 5, 0, O, 7, LEFT, 17, 5, {}, true, 7, 0, 1},
        {"17: one unit further ends", TOP, 17, 1, 4, 5, 0, O, 7, LEFT - 1, 48, 5, {}, true, 7, 0, 2},
        {"17 entered at the later states", LATER, 17, 1, 4, 5, 0, O, 107, X, 17, 5, {CLR, FIX}, false, 101, 1, 1},
        {"48 entered at the later states", LATER, 48, 1, 4, 5, 0, O, 7, X, 49, 5, {FREE}, false, 7, 0, 1},
        {"the retarget's mask", MASK, 16, 1, 4, 5, 0, O, 7, X, 16, 0x4FF & 0x9A5, {STEER, NEAR, STEP, GUARD}, false, 7, 0, 1},
        {"the nearest opponent", NEAR_AT, 16, 1, 4, 5, 0, O, 7, X, 16, 5, {NEAR, STEP, GUARD}, false, 7, 0, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Each row gets a new rig, so no memory or recorded call carries over from the row before.
        cpu_rig r;
        // The row's target serves twice: as what the pick routine returns and, below, as the
        // target already stored in the task. A row with 0 therefore has none even after
        // retargeting, and steering must be skipped.
        r.target = w.target;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put16(A + tsk::RUN, w.actor_run);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(T + ctl::TARGET, w.target);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, w.x);
        r.f.put16(A + act::FRAME_TIMER, 9);
        // Nonzero pad words make the clearing visible. During an event, and at the inner entries,
        // which lie past the clearing, they must keep 0x11 and 0x33.
        r.f.put16(A + act::HELD, 0x11);
        r.f.put16(A + act::CHANGED, 0x33);
        r.f.put8(k0::STORY_EVENT, w.event);
        // The stack pointer is taken before the frame is pushed, so an inner entry must pop
        // exactly that frame to match it again.
        const uint32_t sp = r.f.c.r[15];
        if (w.entry == TOP) {
            r.f.c.r[4] = T;
            r.f.run(TOP);
        } else {
            // The values name their registers: 0x1114 is for r14, down to 0x1108 for r8. They go
            // on in the reverse of the order in which the routine's exit pops them, with the
            // return address on top.
            for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u, 0x1110u, 0x1109u, 0x1108u})
                r.f.push_arg(k);
            r.f.push_arg(SH2_SENTINEL_PR);
            // From here on the registers hold what the routine would have loaded by this point:
            // the task, the fighter, a routine address and the constants 2, 48 and 0.
            r.f.c.r[13] = T, r.f.c.r[14] = A, r.f.c.r[9] = game::F_0606C5F0;
            r.f.c.r[10] = 2, r.f.c.r[11] = 48, r.f.c.r[12] = 0;
            // The mask entry expects the random number in r0. 0x9A5 & 0x4FF is 0xA5, which differs
            // from either value and so shows the mask was applied. The other entries get the
            // state.
            r.f.c.r[0] = w.entry == MASK ? 0x9A5u : w.state;
            r.f.c.r[2] = 0x04FF;
            // run_raw has to stop at the sentinel, which proves the inner entry reached the
            // routine's real exit through the hand-made frame.
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
            EXPECT_EQ(gt_hex(r.f.c.r[8]), "00001108");
        }
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x11u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x33u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion_after);
        EXPECT_EQ(r.f.get16(A + tsk::STATE), w.actor_state_after);
        // The callees split into two groups by what r4 must hold: the task for the step, guard,
        // free and steering, and the fighter for the others. The random routine takes no part in
        // this check.
        for (const call_rec &c : r.f.calls) {
            if (c.addr == STEP || c.addr == GUARD || c.addr == FREE || c.addr == STEER) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
            }
            if (c.addr == PICK || c.addr == NEAR || c.addr == CLR || c.addr == FIX) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            // These two come last, after the frame is popped. PR then still holds the outer return
            // address, so they return straight to the task's caller.
            if (c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
    }
    cpu_rig s;  // state 17 with the fighter standing: its frame timer held at 0
    s.f.put16(T + ctl::STATE, 17);
    s.f.put8(A + act::ACTION, 16);
    s.f.put16(A + act::FRAME_TIMER, 9);
    s.f.c.r[4] = T;
    s.f.run(st12vs::F_060A0FF4);
    EXPECT_EQ(s.f.get16(A + act::FRAME_TIMER), 0u);
    cpu_rig n;  // no opponent: no step, no guard
    // The stored target is 0 after the fill, so steering is skipped too, and the countdown of 5
    // avoids a retarget. The nearest lookup is left as the one call.
    n.nearest = 0;
    n.f.put16(T + ctl::STATE, 16);
    n.f.put16(T + ctl::RETARGET, 5);
    n.f.c.r[4] = T;
    n.f.run(st12vs::F_060A0FF4);
    EXPECT_EQ(n.called(), (std::vector<uint32_t>{game::F_0606EA28}));
}

// The input step's rows (floors 0x00800000, a smaller height is higher; A at X 16.0 * 16).
TEST(St12vsKindEControl, InputStepRows) {
    // Heights are absolute, while dx and dz are the opponent's offsets from the fighter in 16.16.
    // From held on, the fields are expected results.
    struct row {
        const char *name;
        uint32_t ah, oh;
        int32_t dx;
        uint32_t dz;
        int16_t gauge;
        uint8_t facing;
        // What a number decides depends on its place. At 144.0 the first rolls the step-in and the
        // second gives the parity, so {1, 1} is a miss, then odd. At 96.0 with gauge 65, {1, 1} is
        // odd, then a missed lucky roll.
        std::vector<uint32_t> draws;
        // Toward +X is 0x80 and toward -X is 0x40. The step-in adds 0x10, giving 0x90 or 0x50, and
        // down adds 0x20, giving 0xA0.
        uint16_t held, pressed, changed;
        uint32_t done;  // the completed byte set (0: none)
        bool turns;
    };
    // Against the floor at 128.0 these heights are 64.0, 96.0 and 112.0 up in the air.
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000, UP3 = 0x00100000;
    // clang-format off
    const row rows[] = {
        {"another line: nothing", G, G, 0x100000, 0x100001, 0, 0, {}, 0, 0, 0, 0, false},
        {"16.0 in depth is the same line", G, G, 0x100000, 0x100000, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"step-in toward +X", G, G, 0x900000, 0, 0, 0, {0x20}, 0x90, 0, 0, 0, false},
        {"step-in toward -X", G, G, -0x900000, 0, 0, 0, {0x20}, 0x50, 0, 0, 0, false},
        {"step-in missed: odd, 144.0, low gauge: nothing", G, G, 0x900000, 0, 0, 0, {1, 1}, 0, 0, 0, 0, false},
        {"odd, close: toward and 0x04", G, G, 0x270000, 0, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"odd, below 96.0: 0x01", G, G, 0x280000, 0, 0, 0, {1}, 0, 1, 0, 0, true},
        {"odd, gauge 65, lucky: slot 16", G, G, 0x600000, 0, 65, 0, {1, 0x20}, 0, 0, 0x1000, 354, false},
        {"odd, gauge 65, lucky, facing -X: slot 17", G, G, -0x600000, 0, 65, 1, {1, 0x20}, 0, 0, 0x1000, 358, false},
        {"odd, gauge 64: no roll", G, G, 0x600000, 0, 64, 0, {1}, 0, 0, 0, 0, false},
        {"odd, gauge 65, missed", G, G, 0x600000, 0, 65, 0, {1, 1}, 0, 0, 0, 0, false},
        {"odd at 512.0: no roll", G, G, 0x2000000, 0, 65, 0, {1}, 0, 0, 0, 0, false},
        {"even, close: 0x04", G, G, 0x270000, 0, 0, 0, {2}, 0, 4, 0, 0, true},
        {"even, below 64.0: down-toward 0x01", G, G, 0x3FFFFF, 0, 0, 0, {2}, 0xA0, 1, 0, 0, true},
        {"even, below 192.0: toward 0x04", G, G, 0xBFFFFF, 0, 0, 0, {2}, 0x80, 4, 0, 0, true},
        {"even at 192.0: nothing", G, G, 0xC00000, 0, 0, 0, {2}, 0, 0, 0, 0, false},
        {"anti-air close: 0x01", G, UP, 0x500000, 0, 0, 0, {}, 0, 1, 0, 0, true},
        {"anti-air farther: 0x04", G, UP, 0x600000, 0, 0, 0, {}, 0, 4, 0, 0, true},
        {"anti-air close but 112.0 higher: 0x04", G, UP3, 0x500000, 0, 0, 0, {}, 0, 4, 0, 0, true},
        {"anti-air at 192.0: nothing", G, UP, 0xC00000, 0, 0, 0, {}, 0, 0, 0, 0, false},
        {"higher than it: 0x01", UP, G, 0x200000, 0, 0, 0, {}, 0, 1, 0, 0, true},
        {"both airborne, lower, close: 0x01", UP, UP2, 0x500000, 0, 0, 0, {}, 0, 1, 0, 0, true},
        {"both airborne, lower, farther: 0x04", UP, UP3, 0x600000, 0, 0, 0, {}, 0, 4, 0, 0, true},
        {"both airborne, lower, at 192.0: nothing", UP, UP3, 0xC00000, 0, 0, 0, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The step itself runs here, with the default roll of 1 letting it past its success check.
        cpu_rig r(false);
        r.draws = w.draws;
        r.f.put32(T + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) r.f.put32(a + act::FLOOR, G);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        // The rig puts the fighter at 256.0, so a negative dx wraps to the right place: -0x900000
        // gives 0x00700000, which is 112.0.
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(A + act::FACING, w.facing);
        r.f.c.r[4] = T;
        r.f.run(st12vs::F_060A11C4);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // Both bytes are read in each row, so setting the wrong slot fails as surely as setting
        // none.
        for (uint32_t b : {354u, 358u}) EXPECT_EQ(r.f.get8(A + b), b == w.done ? 1u : 0u) << b;
        const auto turns = st12vs_calls_to(r.f, game::F_0606EEFE);
        // The count must be fatal, since the next lines index the first call.
        ASSERT_EQ(turns.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
        // drawn counts just the numbers taken from the list, so equality means each listed one was
        // used.
        EXPECT_EQ(r.drawn, w.draws.size()) << "the draws as many as the rows take";
        // The absolute value belongs to the lucky roll. It needs a gauge above 64 and a second
        // number, so at 512.0, where gauge 65 takes one draw, none is expected.
        EXPECT_EQ(st12vs_calls_to(r.f, k0::F_0601BBBC).size(), w.gauge > 64 && w.draws.size() > 1 ? 1u : 0u);
    }
    cpu_rig f(false);  // the success roll failed: nothing
    f.roll = 0x100;
    f.f.put32(T + ctl::OPPONENT, O);
    f.f.c.r[4] = T;
    f.f.run(st12vs::F_060A11C4);
    // The roll is the one recorded call, so the step left before any draw or turn.
    EXPECT_EQ(f.called(), (std::vector<uint32_t>{game::F_0606EF58}));
}

// The input step's entries of both airborne fighters, A lower: the close press at 060A1424 (R0 = the
// held word's offset), the farther one at 060A1432 on T and the local |dy|.
TEST(St12vsKindEControl, InputStepEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // The SH-2 T flag stands in for the distance comparison just before the entry: set means
        // 192.0 or more, and the routine must then leave without a press.
        bool t;
        uint32_t dy;
        uint16_t pressed;
        bool turns;
    };
    const row rows[] = {
        {"close", 0x060A1424u, false, 0, 1, true},
        {"farther, 128.0 less one in height", 0x060A1432u, false, 0x7FFFFF, 4, true},
        {"farther, 128.0 in height", 0x060A1432u, false, 0x800000, 0, false},
        {"192.0 or more", 0x060A1432u, true, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r(false);
        const uint32_t sp = r.f.c.r[15];
        for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u, 0x1110u, 0x1109u, 0x1108u}) r.f.push_arg(k);
        r.f.push_arg(SH2_SENTINEL_PR);
        // Three local words lie above the return address. dy goes on last, so it is the one at the
        // stack pointer when the entry reads it. The exit must drop all three before popping.
        for (uint32_t k : {0x80u, 0x80u, w.dy}) r.f.push_arg(k);
        // 0x55 tells the two outcomes apart: a press clears the held word first, while the rows
        // without a press must leave it alone.
        r.f.put16(A + act::HELD, 0x55);
        // r0 is the held word's offset, r8 the zero to store there, r10 the button value 1 and r11
        // the turning routine.
        r.f.c.r[0] = 418, r.f.c.r[8] = 0, r.f.c.r[10] = 1, r.f.c.r[11] = game::F_0606EEFE;
        r.f.c.r[13] = O, r.f.c.r[14] = A;
        r.f.c.t = w.t;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
        EXPECT_EQ(r.f.get16(A + act::HELD), w.turns ? 0u : 0x55u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606EEFE).size(), w.turns ? 1u : 0u);
    }
}

}  // namespace
