// Fighter kind C: its motion modes 26 (the flash attack) and 27 (the throw) with their inner entries, and
// its computer control (ST021.BIN's second stage kind's, 0x1A4 lower: the shared cases at this shift,
// with the task's state dispatch, an entry ST021.BIN does not have).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"
#include "stage/st021_kind_b_control_cases.h"

namespace {

// Runs guest routines at fixed addresses on prepared registers and memory, then checks what they
// wrote and which routines they called. A motion test builds a rig, sets the fighter's frame,
// timer and end flag, passes the fighter in R4 and runs from an entry address. Calls out of the
// tested routine land in stubs, and the fixture's call list keeps their order, registers and
// return address for the expectations. Tests that start inside a routine must first build by hand
// the stack frame and registers its skipped part would have left. The last two tests hand the
// control code to cases shared with another stage.
constexpr uint32_t A = 0x060C1000u;     // the fighter, over a background of 0xEE
constexpr uint32_t B = 0x060C2000u;     // the ground object or the projectile
constexpr uint32_t PART = 0x060C3000u;  // the companion object
constexpr uint32_t SUB = 0x060C3800u;   // the slot's sub-task
constexpr uint32_t FLASH = 0x0609DF6Cu, THROW = 0x0609E236u;
constexpr uint32_t KIND_B_THROW = 0x0609C618u;  // fighter kind B's motion mode 26: the same throw
// Fixed records in guest memory, not allocated blocks: the flash fills E before its emits and the
// throw fills Q before its spawn call, so the tests read the arguments back from here.
constexpr uint32_t E = game::EFFECT_REQUEST, Q = game::SPAWN_REQUEST;

// The starting state for one run. The loops build a new one per row, so recorded calls and written
// memory do not carry over from one row to the next.
struct rig {
    guest_fixture f{&st252_module};
    // The block argument is what the allocator stub returns: B by default, 0 to play the case
    // without room. The 0xEE fill makes stores visible: a field expected to be zero fails if the
    // routine leaves it alone, and one expected to read EEEEEEEE fails if it is touched.
    explicit rig(uint32_t block = B) {
        f.fill(A, A + 440, 0xEE);
        f.fill(B, B + 320, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        // Positions are 16.16 fixed point: X 256.0, height 64.0, floor 80.0 and depth 32.0. All
        // four differ, so a value copied from the wrong field shows up in the expectations.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::DEPTH, 0x00200000);
        // Scales are 8.8, 0x100 being 1.0. The vertical scale alone is 2.0, so a height offset
        // computed from one of the other scales gives a wrong result.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put16(A + act::COLOUR, 0x1234);
        f.put8(A + act::FACING, 0);
        f.put8(A + act::SLOT, 3);
        f.put8(A + act::ANIM_END, 0);
        // This stub has to compute a real result, the absolute value of R4 taken as signed, since
        // the caller goes on to use R0.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the dividend in R1 and the divisor in R0, the reverse of what
        // the register order suggests. With a divisor of 6, 9 gives 3 and 0xFFFFFFFF also gives 3.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // The 2 returned here comes back as R6 of the allocator call, which shows that the one
        // result is passed on to the other.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, block);
        // These stubs set no result and do no work; the tests look at whether, when and with what
        // registers they were called.
        for (uint32_t s :
             {game::F_06063760, game::F_06063796, game::F_06061C5E, game::F_0606F9C2, game::F_0606C5F0,
              game::F_0606C612, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606AA00, game::F_060781D0, game::F_0606F434, k0::F_060082B4,
              k0::F_060093FA, k0::F_06005D28})
            f.stub(s);
    }
    // Needed before a run from a routine's top: the background would otherwise leave frame 238 and
    // timer 0xEEEE, which match none of the tested phases.
    void frame(uint8_t n, uint16_t timer) {
        f.put8(A + act::FRAME, n);
        f.put16(A + act::FRAME_TIMER, timer);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
    // Addresses in call order, so that one comparison checks the sequence and also that no other
    // recorded call slipped in.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The flash attack by frame and timer: the effect draws only in frames 1 to 33 (two draws, a pair of
// emits and one more draw for each hit), the flash and the ground object only at frame 34's first tick.
TEST(St252KindC, FlashByFrame) {
    struct {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // Values in the order drawn. A draw that hits is followed at once by the one that picks
        // the look: {0x10, 5, 1} is a hit, its look, then a miss. The hits in these rows are
        // multiples of 16.
        std::vector<uint32_t> randoms;
        int pairs;
        // The look is 81 plus the draw's remainder by 6: 5 gives 86 and 9 gives 84. With two pairs
        // the second overwrites the record, so the row with both hits shows 84 from 0xFFFFFFFF,
        // not 83 from the 2 drawn for the first pair.
        uint32_t look;  // the last pair's
        bool flash;
    } rows[] = {
        {"frame 0: nothing", 0, 0, {}, 0, 0, false},
        {"frame 1, both draws miss", 1, 0, {1, 0x12}, 0, 0, false},
        {"frame 1, the first hits", 1, 3, {0x10, 5, 1}, 1, 86, false},
        {"frame 33, the second hits", 33, 0, {1, 0x20, 9}, 1, 84, false},
        {"frame 17, both hit", 17, 0, {0, 2, 0x30, 0xFFFFFFFF}, 2, 84, false},
        {"frame 34, first tick: the flash", 34, 0, {}, 0, 0, true},
        {"frame 34, second tick: nothing", 34, 1, {}, 0, 0, false},
        {"frame 35: nothing", 35, 0, {}, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.frame(r.frame, r.timer);
        // Rows without draws set no script. The draw count checked after the run then proves that
        // none were made, and for the other rows that the script was used up exactly.
        switch (r.randoms.size()) {
        case 2: k.f.random_script({r.randoms[0], r.randoms[1]}); break;
        case 3: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
        case 4: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
        default: break;
        }
        k.f.c.r[4] = A;
        k.f.run(FLASH);
        EXPECT_EQ(k.f.draws(), (int)r.randoms.size());
        // A pair is two calls of the same emit routine on the one record, hence twice the number
        // of pairs.
        EXPECT_EQ(k.count(game::F_0606F9C2), 2 * r.pairs);
        EXPECT_EQ(k.count(k0::F_060082B4), r.flash ? 1 : 0);
        EXPECT_EQ(k.count(k0::F_06009478), r.flash ? 1 : 0);
        EXPECT_EQ(k.count(game::F_0606C5F0), 0) << "no end phase";
        if (r.pairs) {  // the line from the fighter up by 48.0 per 1.0 of its height scale (2.0 here)
            EXPECT_EQ(gt_hex(k.f.get32(E + 0)), "01000000");
            // 0x200 * 0x3000 is 0x600000, or 96.0, so the upper end lies at 64.0 - 96.0 = -32.0,
            // stored as FFE00000. Smaller heights are further up.
            EXPECT_EQ(gt_hex(k.f.get32(E + 4)), gt_hex(0x00400000 - 0x200 * 0x3000));
            EXPECT_EQ(gt_hex(k.f.get32(E + 8)), "00200000");
            // The second point is the fighter's own position, unscaled; the two ends differ in
            // height alone.
            EXPECT_EQ(gt_hex(k.f.get32(E + 12)), "01000000");
            EXPECT_EQ(gt_hex(k.f.get32(E + 16)), "00400000");
            EXPECT_EQ(gt_hex(k.f.get32(E + 20)), "00200000");
            EXPECT_EQ(k.f.get16(E + 26), 4u);
            EXPECT_EQ(k.f.get16(E + 24), r.look);
            for (auto &c : k.f.calls)
                if (c.addr == game::F_0606F9C2) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(E));
                }
        }
        if (!r.flash) continue;
        // The fixed indexes from here on hold because a flash row makes no draws, so no effect
        // calls come before the sound. The order is sound, ramp set-up, ramp run, the call that
        // yields the 2, allocator, then four set-up calls on the new block.
        EXPECT_EQ(k.f.calls[0].r[4], 0x26u);
        EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        const auto &ramp = k.f.calls[1], &run = k.f.calls[2];
        EXPECT_EQ(ramp.addr, game::F_06063760);
        EXPECT_EQ(ramp.r[4], 255u);
        EXPECT_EQ(ramp.r[5], 255u);
        EXPECT_EQ(ramp.r[6], 255u);
        EXPECT_EQ(run.addr, game::F_06063796);
        EXPECT_EQ(run.r[4], 0u);
        EXPECT_EQ(run.r[5], 120u);
        EXPECT_EQ(gt_hex(run.r[6]), gt_hex(k0::COLOUR_OFFSET_A));
        EXPECT_EQ(gt_hex(run.r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        const auto &alloc = k.f.calls[4];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_06077D06));
        EXPECT_EQ(k.f.calls[3].r[4], 212u);
        EXPECT_EQ(gt_hex(k.f.get32(B + act::X)), "01000000");
        // The fighter's height is 64.0 and its floor 80.0, so this tells the two sources apart.
        EXPECT_EQ(gt_hex(k.f.get32(B + act::HEIGHT)), "00500000") << "on the fighter's floor";
        EXPECT_EQ(gt_hex(k.f.get32(B + act::DEPTH)), "00200000");
        EXPECT_EQ(k.f.get16(B + act::COLOUR), 0x1850u);
        EXPECT_EQ(k.f.get16(B + act::SCALE), 0x400u);
        EXPECT_EQ(k.f.get8(B + act::FACING), 0u);
        // One less than the fighter's bias of 10; the thrown projectile and the trail get one
        // more, 11.
        EXPECT_EQ(k.f.get16(B + act::DEPTH_BIAS), 9u);
        EXPECT_EQ(k.f.get16(B + act::MODE_TIMER), 0x100u);
        EXPECT_EQ(gt_hex(k.f.calls[5].r[4]), gt_hex(B));
        EXPECT_EQ(gt_hex(k.f.calls[6].r[4]), gt_hex(B + act::ANIM));
        EXPECT_EQ(gt_hex(k.f.calls[7].r[4]), gt_hex(B + act::BOXES));
        EXPECT_EQ(gt_hex(k.f.calls[8].r[4]), gt_hex(B + act::POS));
    }
}

// No room for the ground object: the sound and the flash all the same, nothing written to a block.
TEST(St252KindC, FlashWithoutRoom) {
    rig k(0);
    k.frame(34, 0);
    k.f.c.r[4] = A;
    k.f.run(FLASH);
    EXPECT_EQ(k.called(), (std::vector<uint32_t>{k0::F_060082B4, game::F_06063760, game::F_06063796,
                                                 k0::F_060094F4, k0::F_06009478}));
    // With a zero block the set-up has to be skipped entirely. The offset enable word is the one
    // RAM change left, as it is written before the allocation is tried.
    k.f.expect_ram_only({{k0::ZFX2_OFFSET_ENABLE, k0::ZFX2_OFFSET_ENABLE + 2}});
}

// The end phase, in whatever frame the end flag is set: the screen back over 120 frames, the slot's
// sub-task freed and sub-task 38 made only when there is one, the display released, type 64 with the
// GAME colour words, the companion released and cleared (none: no release through the zero link), and
// action 71 in mode 2. Its inner entries run it on from their points.
TEST(St252KindC, FlashEnd) {
    struct {
        const char *name;
        uint32_t entry, sub, part;
    } rows[] = {
        {"sub-task and companion", FLASH, SUB, PART},
        {"no sub-task", FLASH, 0, PART},
        {"no companion", FLASH, SUB, 0},
        {"from the ramp's return", 0x0609DF96u, SUB, PART},
        {"from the picture words", 0x0609DFD6u, SUB, PART},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        // Frame 12 lies in the range where effects are drawn, so the zero draw count below shows
        // that the end flag is tested first and replaces the frame's normal work.
        k.frame(12, 0);
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put16(A + act::STATE, 1);
        k.f.put32(A + act::PART2, r.part);
        // The table holds one 32-bit link per slot; index 3 is the slot the rig gives the fighter.
        k.f.put32(k0::STORY_SUBTASKS + 4 * 3, r.sub);
        k.f.put16(game::KIND_B_COLOUR, 0x5678);
        // Cleared so that the 0x0063 expected later must come from this run. That check is made
        // just for the full entry, the inner ones starting beyond the store.
        k.f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
        if (r.entry != FLASH) {  // the frame pushed, the routine's registers
            // R14 down to R9 and then PR are pushed in the order the routine's exit pops them in
            // reverse. A different order or count would return to a wrong address and leave R15
            // off the stack top.
            for (int n : {14, 13, 12, 11, 10, 9}) k.f.push_arg(k.f.c.r[n]);
            k.f.push_arg(k.f.c.pr);
            // R14 holds the fighter and R12 a zero; the others hold addresses and constants that
            // the skipped code would have loaded. They are set after the pushes, so the stack
            // keeps the caller's values.
            k.f.c.r[14] = A, k.f.c.r[12] = 0;
            k.f.c.r[13] = E, k.f.c.r[9] = k0::F_0601BBBC, k.f.c.r[10] = game::F_0606F9C2;
            k.f.c.r[11] = k0::F_06012336;
            k.f.c.r[0] = act::KIND, k.f.c.r[1] = 0xFFFFFFFFu, k.f.c.r[2] = 0x5678;
            // Bits 9 to 15 stand for R9 to R15: the six registers loaded by hand and the stack
            // pointer moved by the pushes.
            k.f.may_change = 0x7Fu << 9;
        } else {
            k.f.c.r[4] = A;
        }
        k.f.run(r.entry);
        // The expected calls are assembled from the entry point and the two links, in the order
        // the routine makes them. A later entry drops the calls before it, and a zero link drops
        // the calls that would have used it.
        std::vector<uint32_t> want;
        if (r.entry == FLASH) want.push_back(game::F_06063760);
        if (r.entry != 0x0609DFD6u) {
            want.push_back(game::F_06063796);
            if (r.sub) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
            want.push_back(k0::F_06005D28);
        }
        if (r.part) want.insert(want.end(), {k0::F_06005D28, k0::F_060093FA});
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ(k.f.draws(), 0);
        for (auto &c : k.f.calls) {
            if (c.addr == game::F_06063760) {
                // The OR is zero only if all three are zero: the ramp goes back to 0, 0, 0, where
                // the flash started it at 255, 255, 255.
                EXPECT_EQ(c.r[4] | c.r[5] | c.r[6], 0u);
            }
            if (c.addr == game::F_06061C5E) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(c.r[5], 38u);
            }
            if (c.addr == game::F_06063796) {
                EXPECT_EQ(c.r[5], 120u);
            }
        }
        if (r.entry == FLASH) {
            // The return address of the first call equals the inner entry tested as "from the
            // ramp's return", which ties that row to the full run.
            EXPECT_EQ(gt_hex(k.f.calls[0].pr), "0609DF96") << "the ramp returns at its entry";
        }
        if (r.entry == FLASH) {
            EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        }
        // The type byte is stored before the picture words, so a run that starts at them does not
        // write it.
        if (r.entry != 0x0609DFD6u) {
            EXPECT_EQ(k.f.get8(A + act::KIND), 0x40u);
        }
        EXPECT_EQ(k.f.get16(A + act::COLOUR), 0x5678u);
        EXPECT_EQ(k.f.get16(A + act::BASE_COLOUR), 0x5678u);
        EXPECT_EQ(k.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(k.f.get32(A + act::PART2), 0u);
        EXPECT_EQ(k.f.get8(A + act::ACTION), 71u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        // All seven hand-made pushes must have been popped, by the exit of the routine itself.
        if (r.entry != FLASH) {
            EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
    }
}

// The second draw's effect pair entered at its own point: one pair, then the frame-34 test.
TEST(St252KindC, FlashSecondPairEntry) {
    // Frame 34 makes no draws when run from the top. Entered here, past the frame test, it still
    // emits its pair and then goes on to the flash.
    for (uint16_t frame : {5, 34}) {
        SCOPED_TRACE(frame);
        rig k;
        k.frame((uint8_t)frame, 0);
        // The single value is the look draw, the hit test being already passed: 9 % 6 is 3, so the
        // look is 84.
        k.f.random_script({9});
        for (int n : {14, 13, 12, 11, 10, 9}) k.f.push_arg(k.f.c.r[n]);
        k.f.push_arg(k.f.c.pr);
        k.f.c.r[14] = A, k.f.c.r[12] = 0, k.f.c.r[13] = E, k.f.c.r[0] = act::SCALE_Y;
        k.f.c.r[9] = k0::F_0601BBBC, k.f.c.r[10] = game::F_0606F9C2, k.f.c.r[11] = k0::F_06012336;
        k.f.may_change = 0x7Fu << 9;
        k.f.run(0x0609E0E8u);
        EXPECT_EQ(k.f.draws(), 1);
        EXPECT_EQ(k.count(game::F_0606F9C2), 2);
        EXPECT_EQ(k.f.get16(E + 24), 81u + 9 % 6);
        EXPECT_EQ(k.count(k0::F_060082B4), frame == 34 ? 1 : 0);
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The throw (fighter kind C's, and fighter kind B's mode 26): a trail object on every tick of frames 0 to 2,
// the projectile only at frame 3's first tick, nothing later, and at the end flag only the standing action.
TEST(St252KindC, ThrowByFrame) {
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        bool trail, shot;
    } rows[] = {
        {"frame 0", 0, 0, 0, true, false},
        {"frame 1, third tick", 1, 0, 2, true, false},
        {"frame 2", 2, 0, 5, true, false},
        {"frame 3, first tick", 3, 0, 0, false, true},
        {"frame 3, later", 3, 0, 1, false, false},
        {"frame 4", 4, 0, 0, false, false},
        {"the end in frame 1", 1, 1, 0, false, false},
    };
    for (uint32_t entry : {THROW, KIND_B_THROW})
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            rig k;
            k.frame(r.frame, r.timer);
            k.f.put8(A + act::ANIM_END, r.end);
            // Facing 1, bit 5 and side 7 are distinct non-background values, so the copies in the
            // projectile can be traced to their fields.
            k.f.put8(A + act::FACING, 1);
            k.f.put8(A + act::BIT, 5);
            k.f.put8(A + act::SAVED_SIDE, 7);
            k.f.c.r[4] = A;
            k.f.run(entry);
            EXPECT_EQ(k.count(game::F_060781D0), r.trail ? 1 : 0);
            EXPECT_EQ(k.count(k0::F_06009478), r.shot ? 1 : 0);
            EXPECT_EQ(k.count(game::F_0606AA00), r.end ? 1 : 0);
            if (r.end) {
                EXPECT_EQ(k.called(), std::vector<uint32_t>{game::F_0606AA00});
                EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
                // PR is still the caller's, so the standing action is reached by a jump and
                // returns straight to whoever called the throw.
                EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr));
            }
            if (r.trail) {
                EXPECT_EQ(gt_hex(k.f.get32(Q + 0)), gt_hex(A));
                EXPECT_EQ(gt_hex(k.f.get32(Q + 4)), "01000000");
                EXPECT_EQ(gt_hex(k.f.get32(Q + 8)), "00400000");
                EXPECT_EQ(gt_hex(k.f.get32(Q + 12)), "00200000");
                EXPECT_EQ(k.f.get16(Q + 42), 0x100u);
                // Counts up with the frame: 251, 252 and 253 for frames 0, 1 and 2.
                EXPECT_EQ(k.f.get8(Q + 52), 251u + r.frame);
                EXPECT_EQ(k.f.get8(Q + 54), 0u);
                EXPECT_EQ(k.f.get16(Q + 50), 0x1234u);
                EXPECT_EQ(k.f.get8(Q + 55), 1u);
                EXPECT_EQ(k.f.get16(Q + 46), 11u);
                EXPECT_EQ(k.f.get32(Q + 16), 0xEEEEEEEEu) << "the rest of the record is kept";
            }
            if (!r.shot) continue;
            EXPECT_EQ(k.f.calls[0].r[4], 320u);
            EXPECT_EQ(gt_hex(k.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
            EXPECT_EQ(gt_hex(k.f.calls[6].r[4]), gt_hex(B + act::STATUS_OBJ));
            EXPECT_EQ(k.f.get8(B + act::KIND), 3u);
            EXPECT_EQ(k.f.get8(B + act::ACTION), 0xFEu);
            EXPECT_EQ(k.f.get8(B + act::MOTION), 51u);
            EXPECT_EQ(k.f.get16(B + act::COLOUR), 0x40u);
            // 0x100 * 0x2800 is 0x280000, or 40.0, so with facing 1 the projectile starts at 256.0
            // - 40.0 = 216.0.
            EXPECT_EQ(gt_hex(k.f.get32(B + act::X)), gt_hex(0x01000000 - 0x100 * 0x2800))
                << "ahead toward -X";
            // The vertical scale of 2.0 doubles a 60.0 offset to 120.0: 64.0 - 120.0 = -56.0.
            EXPECT_EQ(gt_hex(k.f.get32(B + act::HEIGHT)), gt_hex(0x00400000 - 0x200 * 0x3C00));
            EXPECT_EQ(gt_hex(k.f.get32(B + act::DEPTH)), "00200000");
            // The speed is a positive 8.0 although facing is 1 and the start is offset toward -X;
            // the direction is kept apart, in the facing byte.
            EXPECT_EQ(gt_hex(k.f.get32(B + act::VX)), "00080000");
            // The block arrives with old contents, here 0xEE, so these fields have to be cleared
            // explicitly or the projectile would start with stray motion.
            for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(k.f.get32(B + off), 0u) << off;
            EXPECT_EQ(k.f.get8(B + act::FACING), 1u);
            EXPECT_EQ(k.f.get16(B + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(k.f.get16(B + act::SCALE), 0x100u);
            EXPECT_EQ(k.f.get16(B + 182), 0x20u);
            EXPECT_EQ(k.f.get8(B + act::BIT), 5u);
            EXPECT_EQ(k.f.get8(B + act::SAVED_SIDE), 7u);
            // The projectile keeps the address of the fighter that threw it.
            EXPECT_EQ(gt_hex(k.f.get32(B + 8)), gt_hex(A));
            const auto &copy = k.f.calls.back();
            EXPECT_EQ(copy.addr, game::F_0606F434);
            EXPECT_EQ(gt_hex(copy.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(copy.r[5]), gt_hex(B));
            EXPECT_EQ(gt_hex(copy.pr), gt_hex(k.f.entry.pr)) << "the stat copy by a jump";
        }
}

// The facing 0 projectile lands ahead toward +X; no block: nothing written to one.
TEST(St252KindC, ThrowAheadAndWithoutRoom) {
    {
        rig k;
        k.frame(3, 0);
        k.f.c.r[4] = A;
        k.f.run(THROW);
        // The same 40.0 offset with the other sign: 256.0 + 40.0 = 296.0.
        EXPECT_EQ(gt_hex(k.f.get32(B + act::X)), gt_hex(0x01000000 + 0x100 * 0x2800));
    }
    rig k(0);
    k.frame(3, 0);
    k.f.c.r[4] = A;
    k.f.run(THROW);
    EXPECT_EQ(k.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    // An empty list: without a block the throw may change no RAM at all.
    k.f.expect_ram_only({});
}

// Fighter kind B's throw past its first four pushes (R14 = the actor, R0 = 88): MACL pushed, then the
// same steps, the whole frame popped at the end.
TEST(St252KindC, KindBThrowPastItsPushes) {
    rig k;
    k.frame(3, 0);
    // Taken before R14 and R0 are loaded, so the final comparison is with the caller's registers
    // and not with the test's set-up.
    const sh2_ctx before = k.f.c;
    for (int n : {14, 13, 12}) k.f.push_arg(k.f.c.r[n]);
    k.f.push_arg(k.f.c.pr);
    // A marker value. The scaled offsets are multiplied through MACL, so it can come out unchanged
    // only if the routine saves and restores it.
    k.f.c.macl = 0x77778888u;
    k.f.c.r[14] = A, k.f.c.r[0] = act::ANIM_END;
    k.f.may_change = 0xFu << 12;
    k.f.run(0x0609C624u);
    for (int n : {12, 13, 14}) EXPECT_EQ(gt_hex(k.f.c.r[n]), gt_hex(before.r[n])) << n;
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(k.f.c.macl), "77778888");
    EXPECT_EQ(k.called().back(), game::F_0606F434);
    EXPECT_EQ(k.f.get8(B + act::ACTION), 0xFEu);
}

// The projectile's set-up from its inner entries: past X and height (R0 = 132, R1 = the speed), and from
// its second side byte (R4 = the fighter, R5 = the block).
TEST(St252KindC, ThrowInnerEntries) {
    for (uint32_t entry : {0x0609E36Eu, 0x0609E3AEu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig k;
        k.f.put8(A + act::FACING, 1);
        k.f.put8(A + act::SAVED_SIDE, 7);
        for (int n : {14, 13, 12}) k.f.push_arg(k.f.c.r[n]);
        k.f.push_arg(k.f.c.pr);
        // Both entries lie past the MACL push, so unlike in the test above it belongs to the
        // hand-made frame, on top of PR.
        k.f.push_arg(0x11112222u);  // MACL
        k.f.c.r[14] = A, k.f.c.r[13] = B, k.f.c.r[12] = 0;
        // R0 is the field offset in use at the entry: depth at the first, the first side byte at
        // the second. R1 matters to the first alone, which still has the speed to store.
        k.f.c.r[0] = entry == 0x0609E36Eu ? act::DEPTH : act::BIT, k.f.c.r[1] = 0x00080000;
        k.f.c.r[4] = A, k.f.c.r[5] = B;
        k.f.may_change = 0x7u << 12 | 1u << 15;
        k.f.run(entry);
        EXPECT_EQ(k.called(), std::vector<uint32_t>{game::F_0606F434});
        EXPECT_EQ(gt_hex(k.f.c.macl), "11112222");
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(k.f.get8(B + act::SAVED_SIDE), 7u);
        EXPECT_EQ(gt_hex(k.f.get32(B + 8)), gt_hex(A));
        // The later entry lies beyond the speed and depth stores, so there the background must
        // survive; X is stored before both entries and stays untouched in either case.
        EXPECT_EQ(gt_hex(k.f.get32(B + act::VX)), entry == 0x0609E36Eu ? "00080000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(k.f.get32(B + act::DEPTH)), entry == 0x0609E36Eu ? "00200000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(k.f.get32(B + act::X)), "EEEEEEEE");
    }
}

// Both shifts are the same -0x1A4, which the shared cases use to turn their own addresses into
// this module's. Changing a shared case therefore affects this test too.
const stage_kind_b_control CONTROL{&st252_module, -0x1A4, -0x1A4};

TEST(St252KindC, ControlTask) {
    stage_kind_b_control_cases::Task(CONTROL, false);
    stage_kind_b_control_cases::Task(CONTROL, true);
}

TEST(St252KindC, MoveChoice) {
    stage_kind_b_control_cases::MoveChoice(CONTROL);
}

}  // namespace
