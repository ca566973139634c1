// The aura fighter's checks: the dispatcher's order and stops, the four checks' rules in order (the
// starters, the facing written before, the completed flag cleared after, R0), the hit box of the
// momentum rule, and the input chooser's last steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// The object under test; the tests here clear 440 bytes from this address before each row.
constexpr uint32_t A = 0x060C1000u;
using setup_fn = std::function<void(guest_fixture &)>;

// Completed flags are one byte each, four bytes apart, counted from slot 0 at 290: slot 2 is at A
// + 298 and slot 14 at A + 346.
uint32_t flag(uint32_t s) {
    return A + 290 + 4 * s;
}
// The setters below return closures that run later, once the fixture exists, so they capture their
// arguments by value; a reference would dangle by then.
setup_fn slot(uint32_t s) {
    return [=](guest_fixture &f) { f.put8(flag(s), 1); };
}
// The three pad words are set together because the checks differ in which they use: the rows for
// bits 1 and 3 work through held and pressed, those for bits 2 and 4 through changed alone.
setup_fn pads(uint16_t held, uint16_t pressed, uint16_t changed) {
    return [=](guest_fixture &f) {
        f.put16(A + 418, held);
        f.put16(A + 420, pressed);
        f.put16(A + 422, changed);
    };
}
// Runs a before b, so b wins if both write the same address. Calls nest to combine more than two
// settings.
setup_fn both(setup_fn a, setup_fn b) {
    return [=](guest_fixture &f) {
        a(f);
        b(f);
    };
}
// The action number matters to the bit 1 rows, where slot 2 is passed over in action 23 and slot 4
// in action 24.
setup_fn action(uint8_t v) {
    return [=](guest_fixture &f) { f.put8(A + 86, v); };
}

// One situation for one check. The return point identifies which branch made the call, which the
// starter alone cannot: F_0609E066 is reached from two places in bit 3, at 0x060A0398 when low and
// at 0x060A03B4 otherwise.
struct check_case {
    const char *name;
    uint32_t entry;
    setup_fn setup;
    uint32_t starter;  // 0: none, R0 = 0
    uint32_t ret;      // its return point
    int facing;        // -1: untouched
    uint32_t cleared;  // the slot whose flag is cleared, 0 = none
};

// Runs each check alone with the starters stubbed. Several rows set up two candidates to fix the
// priority: changed 0x05 holds both 0x04 and 0x01 and must start the 0x04 action, and slots 8 and
// 13 together must start slot 8's. Held 0xA0 is 0x80 with 0x20, low and across at once.
TEST(St222AuraChecks, Rules) {
    using namespace game;
    namespace s = st222;
    // The names carry the bit of the checks byte that enables each routine in the dispatcher, not
    // the order of their addresses or of their calls.
    const uint32_t B1 = s::F_060A016C, B3 = s::F_060A02F2, B2 = s::F_060A03D2, B4 = s::F_060A066C;
    // clang-format off
    const check_case cases[] = {
        {"bit 1: slot 2, facing 0", B1, slot(2), s::F_0609DE38, 0x060A01A6, 0, 2},
        {"bit 1: slot 3, facing 1", B1, slot(3), s::F_0609DE38, 0x060A01C0, 1, 3},
        {"bit 1: slot 2 in action 23: skipped, slot 4 on", B1, both(action(23), both(slot(2), slot(4))), s::F_0609DE9C, 0x060A01DC, -1, 4},
        {"bit 1: slot 4 in action 24: skipped", B1, both(action(24), slot(4)), 0, 0, -1, 0},
        {"bit 1: no direction, 0x01", B1, pads(0, 1, 0), s::F_0609DF9E, 0x060A0204, -1, 0},
        {"bit 1: no direction, 0x04", B1, pads(0, 4, 0), s::F_0609DF02, 0x060A0212, -1, 0},
        {"bit 1: across, 0x01", B1, pads(0x40, 1, 0), F_0606AFA2, 0x060A0230, -1, 0},
        {"bit 1: across, 0x04 with the hit box", B1, pads(0x80, 4, 0), s::F_0609DF6C, 0x060A0262, -1, 0},
        {"bit 1: low, 0x01", B1, pads(0x20, 1, 0), s::F_0609E034, 0x060A02AE, -1, 0},
        {"bit 1: low, 0x04", B1, pads(0x20, 4, 0), s::F_0609DFD0, 0x060A02BC, -1, 0},
        {"bit 1: low and across, 0x01", B1, pads(0xA0, 1, 0), s::F_0609E034, 0x060A02D0, -1, 0},
        {"bit 1: low and across, 0x04", B1, pads(0xA0, 4, 0), s::F_0609E002, 0x060A02DE, -1, 0},
        {"bit 1: nothing", B1, pads(0x10, 2, 0), 0, 0, -1, 0},
        {"bit 3: slot 2, facing 0", B3, slot(2), s::F_0609DE6A, 0x060A0320, 0, 2},
        {"bit 3: slot 3, facing 1", B3, slot(3), s::F_0609DE6A, 0x060A033A, 1, 3},
        {"bit 3: 0x02 held", B3, pads(2, 1, 0), F_0606AED8, 0x060A0376, -1, 0},
        {"bit 3: 0x01, low", B3, pads(0x20, 1, 0), s::F_0609E066, 0x060A0398, -1, 0},
        {"bit 3: 0x01", B3, pads(0, 1, 0), s::F_0609E066, 0x060A03B4, -1, 0},
        {"bit 3: 0x04, low", B3, pads(0x20, 4, 0), F_0606B0DE, 0x060A03A6, -1, 0},
        {"bit 3: 0x04", B3, pads(0, 4, 0), F_0606B0BC, 0x060A03C2, -1, 0},
        {"bit 3: nothing", B3, pads(0, 0, 0), 0, 0, -1, 0},
        {"bit 2: slot 1", B2, slot(1), F_0606C55E, 0x060A03F6, -1, 1},
        {"bit 2: slot 14 with 0x05: 0x04 wins", B2, both(slot(14), pads(0, 0, 5)), s::F_0609E282, 0x060A0426, -1, 14},
        {"bit 2: slot 14 with 0x01", B2, both(slot(14), pads(0, 0, 1)), s::F_0609E250, 0x060A0438, -1, 14},
        {"bit 2: slot 14 with 0x02", B2, both(slot(14), pads(0, 0, 2)), s::F_0609E220, 0x060A0474, -1, 14},
        {"bit 2: slots 8 and 13 with 0x01: slot 8", B2, both(both(slot(8), slot(13)), pads(0, 0, 1)), s::F_0609E110, 0x060A04E2, 0, 8},
        {"bit 2: slot 13 with 0x01", B2, both(slot(13), pads(0, 0, 1)), s::F_0609E188, 0x060A052A, 1, 13},
        {"bit 2: slot 11 with 0x04", B2, both(slot(11), pads(0, 0, 4)), s::F_0609E0E4, 0x060A0610, 1, 11},
        {"bit 2: slot 12 with 0x04", B2, both(slot(12), pads(0, 0, 4)), s::F_0609E1BA, 0x060A05C8, 0, 12},
        {"bit 2: slot 14 with 0x1000", B2, both(slot(14), pads(0, 0, 0x1000)), s::F_0609E2B4, 0x060A062A, -1, 14},
        {"bit 2: slot 10 without a button: nothing", B2, slot(10), 0, 0, -1, 0},
        {"bit 4: slot 12 with 0x01", B4, both(slot(12), pads(0, 0, 1)), s::F_0609E188, 0x060A06AE, 0, 12},
        {"bit 4: slot 13 with 0x01", B4, both(slot(13), pads(0, 0, 1)), s::F_0609E188, 0x060A06C6, 1, 13},
        {"bit 4: slot 12 with 0x04", B4, both(slot(12), pads(0, 0, 4)), s::F_0609E1BA, 0x060A06E4, 0, 12},
        {"bit 4: slot 13 with 0x04", B4, both(slot(13), pads(0, 0, 4)), s::F_0609E1BA, 0x060A06FC, 1, 13},
        {"bit 4: slot 13 without a button", B4, slot(13), 0, 0, -1, 0},
    };
    // clang-format on
    const std::vector<uint32_t> starters = {
        s::F_0609DE38, s::F_0609DE6A, s::F_0609DE9C, s::F_0609DF02, s::F_0609DF6C, s::F_0609DF9E,
        s::F_0609DFD0, s::F_0609E002, s::F_0609E034, s::F_0609E066, s::F_0609E0A8, s::F_0609E0E4,
        s::F_0609E110, s::F_0609E14E, s::F_0609E188, s::F_0609E1BA, s::F_0609E220, s::F_0609E250,
        s::F_0609E282, s::F_0609E2B4, F_0606AED8,    F_0606AFA2,    F_0606B0BC,    F_0606B0DE,
        F_0606C55E,    F_0606E0E0};
    for (const check_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // 7 is neither of the two facings a check writes, so a facing left alone can be told from
        // one set to 0 or 1.
        f.put8(A + 187, 7);
        for (uint32_t a : starters) {
            // The stub answers 0x5A while the check is expected to return 1, so a check that
            // merely passed on its starter's R0 would fail. It also confirms that the object
            // arrives in R4.
            f.stub(a, [&f](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                c.r[0] = 0x5A;
            });
        }
        // The row's settings come after the clearing fill, which would otherwise wipe them.
        k.setup(f);
        f.c.r[4] = A;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        // F_0606E0E0 is stubbed along with the starters but takes the hit box request and starts
        // no action, so it is left out of the comparison and examined separately below.
        for (const call_rec &r : f.calls)
            if (r.addr != F_0606E0E0) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.starter ? std::vector<uint32_t>{k.starter} : std::vector<uint32_t>{});
        if (k.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.ret));
        }
        // R0 tells the dispatcher whether an action began, so it has to be exactly 1 or 0 here.
        EXPECT_EQ(f.c.r[0], k.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 187), k.facing < 0 ? 7u : (uint32_t)k.facing);
        // 0 is not in this list, so a row that names no cleared slot compares nothing in this
        // loop.
        for (uint32_t sl : {1u, 2u, 3u, 4u, 8u, 9u, 10u, 11u, 12u, 13u, 14u}) {
            if (sl == k.cleared) {
                EXPECT_EQ(f.get8(flag(sl)), 0u) << sl;
            }
        }
        // The momentum rule makes two calls, first the starter and then the hit box routine, with
        // the request's address in R5. ASSERT guards the access to the second record; when it
        // fails it leaves the whole test, not just this row.
        if (k.starter == s::F_0609DF6C) {
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[1].r[5], BOX_REQUEST);
            EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20),
                      (std::vector<uint8_t>{0xB8, 0x1C, 0, 16, 0xFF, 0xC0, 0,    0,    0, 48,
                                            0,    32,   0, 32, 0,    16,   0xFF, 0xC0, 0, 0}));
        }
    }
}

// Replaces the five checks with stubs, so that only the order and the stops remain. With 0x1F the
// order is bits 0, 2, 4, 1, 3. A start ends the walk, except from bit 0, whose result is ignored:
// with C2 starting, C0 and C2 are the only calls.
TEST(St222AuraChecks, Dispatcher) {
    namespace s = st222;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        std::vector<uint32_t> starting;  // the checks that report an action
        std::vector<uint32_t> calls;
        uint32_t entry;
        uint32_t r0;  // 060A075C: bit 4's result
    };
    // The digit is the bit in the checks byte at 273, so 0x0A, bits 1 and 3, enables C1 and C3.
    const uint32_t C0 = s::F_0609FFBA, C1 = s::F_060A016C, C2 = s::F_060A03D2, C3 = s::F_060A02F2,
                   C4 = s::F_060A066C;
    // The last two rows enter just after bit 4's call with R0 chosen by the row. With 0x100 the
    // walk goes on to C1 and C3; with 1 it ends although both bits are set.
    const row rows[] = {
        {"every flag, nothing starts: the order", 0x1F, 0, {}, {C0, C2, C4, C1, C3}, s::F_060A0724, 0},
        {"a pending reaction: nothing", 0x1F, 3, {}, {}, s::F_060A0724, 0},
        {"the chooser's result is not looked at", 0x1F, 0, {C0}, {C0, C2, C4, C1, C3}, s::F_060A0724, 0},
        {"bit 2 starting: the end", 0x1F, 0, {C2}, {C0, C2}, s::F_060A0724, 0},
        {"bit 1 starting: no bit 3", 0x0A, 0, {C1}, {C1}, s::F_060A0724, 0},
        {"past bit 4 with R0 = 0x100: low byte 0, on", 0x0A, 0, {}, {C1, C3}, 0x060A075Cu, 0x100},
        {"past bit 4 with R0 = 1: the end", 0x0A, 0, {}, {}, 0x060A075Cu, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put8(A + 273, w.checks);
        f.put8(A + 275, w.reaction);
        for (uint32_t a : {C0, C1, C2, C3, C4}) {
            const bool starts = std::find(w.starting.begin(), w.starting.end(), a) != w.starting.end();
            // A check that starts nothing answers 0x100, not 0. Its low byte is zero but the word
            // is not, so a dispatcher that tested all of R0 would stop too early.
            f.stub(a, [starts](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                c.r[0] = starts ? 1 : 0x100;
            });
        }
        // An entry inside the routine skips its prologue, so the saved R14 and PR are pushed by
        // hand, PR last because it is popped first. PR itself starts at 0, so finding 0x06001234
        // in it shows that it came from the stack, and R15 must be back where it began.
        if (w.entry == 0x060A075Cu) {
            const uint32_t top = f.c.r[15];
            f.push_arg(0x0E0Eu);
            f.push_arg(0x06001234u);
            f.c.r[14] = A, f.c.r[0] = w.r0, f.c.pr = 0;
            f.run_raw(w.entry);
            EXPECT_EQ(f.c.r[15], top);
            EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        } else {
            f.c.r[4] = A;
            f.run(w.entry);
        }
        // The whole list is compared, so a check that is missing, extra or out of turn fails the
        // row.
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, w.calls);
    }
}

// The input chooser's last steps, entered with its registers: the walk from action 1 and the stand from
// the walk by a jump, R14 popped.
TEST(St222AuraChecks, ChooserLastSteps) {
    // The walk needs the direction that matches the facing, 0x40 for 1 and 0x80 for 0, and a zero
    // stance byte at 272. For the stand, held 0x0F still counts as nothing held, since it has none
    // of the direction bits, while 0x10 prevents it.
    struct row {
        const char *name;
        uint32_t action, held, facing;
        uint8_t stance;
        uint32_t to;
    } rows[] = {
        {"action 1, facing 1, 0x40: the walk", 1, 0x40, 1, 0, game::F_0606AB1C},
        {"action 1, facing 0, 0x80: the walk", 1, 0x80, 0, 0, game::F_0606AB1C},
        {"action 1, facing 0, 0x40: nothing", 1, 0x40, 0, 0, 0},
        {"action 1 in the low stance: nothing", 1, 0x80, 0, 1, 0},
        {"action 1, facing 2: nothing", 1, 0x40, 2, 0, 0},
        {"action 22, nothing held: the stand", 22, 0x0F, 0, 0, game::F_0606AA00},
        {"action 22, 0x10 held: on", 22, 0x10, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put8(A + 272, w.stance);
        for (uint32_t a : {game::F_0606AB1C, game::F_0606AA00}) f.stub(a, nullptr);
        const uint32_t top = f.c.r[15];
        // One word is pushed, R14's saved value, because these steps leave by a jump and PR stays
        // in its register.
        f.push_arg(0x0E0Eu);
        // At this point R14 holds the action number and not the object, which is still in R4. The
        // popped 0x0E0E must replace it before the jump.
        f.c.r[14] = w.action, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[4] = A;
        f.c.pr = 0x06001234u;
        f.run_raw(0x060A0104u);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(f.calls[0].addr, w.to);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

}  // namespace
