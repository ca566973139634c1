// The computer-player controllers of kind B and the third kind in VS.BIN: the handler's end test,
// suppression, waiting, targets and hand-over, and the choosers' pad words and done flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The three records lie 0x200 bytes apart, so the largest offset used here, the word at +422,
// stays inside its own record: a write through ME cannot reach OP.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;

// Keeps the order and the repeats of the recorded calls, so comparing the result with a list
// checks sequence as well as presence.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls) out.push_back(r.addr);
    return out;
}

// Stands in for the kernel's absolute value, argument in R4 and result in R0. The negation is done
// unsigned, so 0xFFFFFFFB gives 5 and 0x80000000 gives itself without a signed overflow.
void kernel_abs(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// Runs one handler call per row and kind, then reads the state word, pad words, timer and last
// call. Together the rows fix the order of the handler's steps: the fighter's end test,
// suppression, the pad clear, and only then the work of the state.
TEST(VsFighterControl, HandlerStates) {
    struct {
        const char *name;
        // state is the controller's word at +2. me_state and me_run are the fighter's words at +2
        // and +0; a run of 0 or a state of 2 ends the controller, while state 0 with a run of 1
        // only keeps it waiting.
        uint16_t state, me_state, me_run;
        uint8_t suppressed;
        int16_t retarget;
        // Both ways of ending leave 49 here: the fighter being gone, and 48 found on entry.
        uint16_t state_after;
        // Tells the two endings apart. When the fighter is gone the pads keep their old words, but
        // an entry state of 48 is acted on after the clear, so they read 0.
        bool pads_cleared;
        // The timer moves only in state 16, from 5 to 4. Coming into play sets it to 0, and the
        // other rows keep 5.
        int16_t retarget_after;
        bool freed;
    } rows[] = {
        {"suppressed while running: nothing", 16, 1, 1, 1, 5, 16, false, 5, false},
        {"the fighter leaves play, even suppressed", 16, 2, 1, 1, 5, 49, false, 5, true},
        {"the fighter's run freed", 0, 0, 0, 0, 5, 49, false, 5, true},
        {"48 on entry ends at once", 48, 1, 1, 0, 5, 49, true, 5, true},
        {"waiting for the fighter", 0, 0, 1, 0, 5, 0, true, 5, false},
        {"the fighter comes into play", 0, 1, 1, 0, 5, 16, true, 0, false},
        {"the retarget timer runs", 16, 1, 1, 0, 5, 16, true, 4, false},
        {"another state only clears the pads", 20, 1, 1, 0, 5, 20, true, 5, false},
    };
    struct {
        const char *name;
        uint32_t entry;
        // Whether this kind also puts the fighter into action 16, mode 2 when it comes into play;
        // kind B leaves the action alone.
        bool stands;
    } kinds[] = {{"kind B", 0x06084A30, false}, {"third kind", 0x06086794, true}};
    for (auto &k : kinds)
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            f.put16(CTL + 2, r.state);
            f.put32(CTL + 8, ME);
            f.put16(CTL + 24, (uint16_t)r.retarget);
            f.put16(ME + 0, r.me_run);
            f.put16(ME + 2, r.me_state);
            // 99 is neither the standing action nor a value the handler is expected to write, so
            // an untouched byte can be told from a stand.
            f.put8(ME + 86, 99);
            f.put8(k0::STORY_EVENT, r.suppressed);
            // A nonzero filler, needed because a cleared pad word and one that was never set would
            // otherwise both read 0.
            for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, 0x7777);
            f.stub(k0::F_060093FA);
            f.stub(vs::F_0606D6E8);
            // With 0 as the nearest opponent, the state 16 row has nobody to hand to the chooser,
            // so its timer and cleared pads can be checked alone.
            f.stub_ret(vs::F_0606FB20, 0);
            f.c.r[4] = CTL;
            f.run(k.entry);
            EXPECT_EQ(f.get16(CTL + 2), r.state_after);
            EXPECT_EQ(f.get16(ME + 418), r.pads_cleared ? 0u : 0x7777u);
            EXPECT_EQ(f.get16(ME + 422), r.pads_cleared ? 0u : 0x7777u);
            EXPECT_EQ((int16_t)f.get16(CTL + 24), r.retarget_after);
            const std::vector<uint32_t> calls = callees(f);
            // The freeing service has to be the last call, not just one of them. The empty test
            // comes first because the suppressed row may record no call, and back() needs an
            // element.
            EXPECT_EQ(!calls.empty() && calls.back() == k0::F_060093FA, r.freed);
            // True for a single row, 0 to 16, and only for the third kind; the other cases must
            // still show 99.
            const bool stood = r.state == 0 && r.state_after == 16 && k.stands;
            EXPECT_EQ(f.get8(ME + 86), stood ? 16u : 99u);
            if (stood) {
                EXPECT_EQ(f.get8(ME + 263), 2u);
            }
        }
}

// A running controller: a new random target with the timer from the mask 0x4FF, the target input,
// then the nearest opponent, the chooser and the guard reaction's tail call.
TEST(VsFighterControl, RunningFrameHandsOver) {
    for (uint32_t entry : {0x06084A30u, 0x06086794u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        // All bits set, so the mask alone decides the timer: 0xFFFF & 0x4FF = 0x4FF.
        f.random_script({0xFFFF});
        f.stub_ret(vs::F_0606FDEA, OP);
        f.stub(vs::F_0606D806);
        f.stub_ret(vs::F_0606FB20, OP);
        // Each kind has its own chooser, and it is stubbed so that this test sees only the
        // hand-over and not the chooser's own calls.
        const uint32_t chooser = entry == 0x06084A30u ? 0x06084B24u : 0x060868D4u;
        f.stub(chooser);
        f.stub(vs::F_0606DCF0);
        f.c.r[4] = CTL;
        f.run(entry);
        // The whole list is compared, so an extra, missing or reordered call fails. The kernel
        // call in second place is the single random draw, taken after the new target and before
        // the target input.
        EXPECT_EQ(callees(f), (std::vector<uint32_t>{vs::F_0606FDEA, k0::F_06012336, vs::F_0606D806,
                                                     vs::F_0606FB20, chooser, vs::F_0606DCF0}));
        EXPECT_EQ(f.draws(), 1);
        EXPECT_EQ(f.get32(CTL + 12), OP);
        EXPECT_EQ(f.get32(CTL + 16), OP);
        EXPECT_EQ(f.get16(CTL + 24), 0x4FFu);
        // The guard reaction receives the controller in R4, not the fighter.
        EXPECT_EQ(f.calls.back().r[4], CTL);
    }
}

// Each row places an opponent, scripts the random draws and states which pad words, done flag and
// turn must follow, for both kinds.
TEST(VsFighterControl, ChooserRules) {
    struct {
        const char *name;
        uint8_t chance, facing, action;
        // Distances are 16.16 fixed point: 0x8C0000 is 140.0 and 0x12C0000 is 300.0. Height grows
        // downward, so -0x200000 puts the opponent 32.0 above its floor of 0.
        int32_t dx, dy, dz, op_height;  // the opponent's floor is 0
        int16_t gauge;
        // Also the exact number of draws expected: the failed chance and the airborne opponent
        // must take none.
        std::vector<uint32_t> randoms;
        // expected writes: held, pressed, changed (0xFFFF: untouched) and the flag set (0: none)
        uint16_t held, pressed, changed;
        // Byte offsets from the fighter, not slot numbers: 322 is slot 8, since 290 + 4 x 8 = 322,
        // while 326 is slot 9 and 350 is slot 15.
        uint32_t flag_b, flag_3;  // the flag each kind sets
        bool faced;
    } rows[] = {
        {"the chance fails", 0, 0, 0, 0x100000, 0, 0, 0, 100, {}, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, false},
        {"apart in depth, near, facing 1",
         1,
         1,
         0,
         0x100000,
         0,
         0x200000,
         0,
         17,
         {0},
         0xFFFF,
         0xFFFF,
         0x1000,
         350,
         350,
         false},
        {"apart in depth, a failed coin",
         1,
         0,
         0,
         0x100000,
         0,
         0x200000,
         0,
         17,
         {1},
         0xFFFF,
         0xFFFF,
         0xFFFF,
         0,
         0,
         false},
        {"the jump over at 140.0", 1, 0, 52, 0x8C0000, 0, 0, 0, 0, {0x10}, 0x90, 2, 0xFFFF, 0, 0, false},
        {"odd draw, close", 1, 0, 0, 0x300000, 0, 0, 0, 0, {1}, 0x80, 4, 0xFFFF, 0, 0, true},
        {"even draw at 300.0 with gauge",
         1,
         1,
         0,
         0x12C0000,
         0,
         0,
         0,
         100,
         {2, 0},
         0xFFFF,
         0xFFFF,
         0x1000,
         322,
         326,
         false},
        {"the opponent in the air",
         1,
         0,
         0,
         0x300000,
         0x200000,
         0,
         -0x200000,
         0,
         {},
         0xFFFF,
         0xFFFF,
         1,
         322,
         322,
         false},
    };
    struct {
        const char *name;
        uint32_t entry;
        // Also selects the flag column below, so it must stay true for kind B only.
        bool slot8_turns;
    } kinds[] = {{"kind B", 0x06084B24, true}, {"third kind", 0x060868D4, false}};
    for (auto &k : kinds)
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            kernel_abs(f);
            f.put32(CTL + 8, ME);
            f.put32(CTL + 16, OP);
            f.put32(ME + 124, 0x1000000);
            f.put32(OP + 124, 0x1000000 + r.dx);
            f.put32(OP + 128, r.op_height);
            f.put32(OP + 132, r.dz);
            f.put8(ME + 187, r.facing);
            f.put8(ME + 86, r.action);
            f.put16(ME + 246, (uint16_t)r.gauge);
            // 0xFFFF marks a pad word as unwritten, which is why the rows use that value for words
            // the chooser must leave alone.
            for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, 0xFFFF);
            f.stub_ret(vs::F_06070050, r.chance);
            f.stub(vs::F_0606FFF6);
            // An empty list scripts nothing. A row with more than three draws needs a further
            // branch here.
            if (r.randoms.size() == 1) f.random_script({r.randoms[0]});
            if (r.randoms.size() == 2) f.random_script({r.randoms[0], r.randoms[1]});
            if (r.randoms.size() == 3) f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]});
            f.c.r[4] = CTL;
            f.run(k.entry);
            const uint32_t flag = k.slot8_turns ? r.flag_b : r.flag_3;
            // Kind B turns to the opponent whenever it sets slot 8, even where the row says false.
            // With the opponent in the air both kinds set 322, yet only kind B turns.
            const bool faced = r.faced || (k.slot8_turns && flag == 322);
            EXPECT_EQ(f.get16(ME + 418), r.held);
            EXPECT_EQ(f.get16(ME + 420), r.pressed);
            EXPECT_EQ(f.get16(ME + 422), r.changed);
            // Walks slots 4 to 21, offsets 306 to 374, so a second flag set by mistake fails too.
            // An expected flag of 0 matches no slot, and all must then read 0.
            for (uint32_t s = 4; s <= 21; ++s)
                EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == flag ? 1u : 0u) << "slot " << s;
            bool turned = false;
            for (const call_rec &c : f.calls)
                if (c.addr == vs::F_0606FFF6) {
                    turned = true;
                    EXPECT_EQ(c.r[4], ME);
                    EXPECT_EQ(c.r[5], OP);
                }
            EXPECT_EQ(turned, faced);
            // Catches a draw taken on a path that should not use one, which would shift the random
            // sequence for whatever draws next.
            EXPECT_EQ(f.draws(), (int)r.randoms.size());
        }
}

}  // namespace
