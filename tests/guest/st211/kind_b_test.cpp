// Kind B's per-frame steps: the checks (the random dash, the handlers by flag), the motion step (the
// entrance effect of action 12, the modes, the re-run), motion mode 27, the reaction step, and GAME.BIN's
// movement check held as its movement input.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"
#include "stage/game_checks_cases.h"

namespace {

// Runs Kind B's routines one layer at a time, with the layer below replaced by stubs, and checks
// the calls in order and the fields left in the actor A. Recognisers fill command slots in A; the
// input handlers turn slots and pad words into a started action and return 1; the check step tries
// the handlers by flag until one succeeds. The setters write the action, its motion mode and its
// speeds, and the motion step then acts on that mode and can run the checks again. FX stands for
// the effect record which the entrance action allocates.
constexpr uint32_t A = 0x060C1000u, FX = 0x060C2000u;

// Comparing the whole list pins the order of the calls and also rules out an extra one.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St211KindB, ChecksWithTheRandomDash) {
    const uint32_t MOVE = st211::F_0609E93A, DASH = st211::F_0609EC98, GROUND = st211::F_0609EAA6,
                   AIR = st211::F_0609EC26, RUN = st211::F_0609E64E, RND = k0::F_06012336;
    struct row {
        const char *name;
        uint8_t action, flags, reaction, hold;
        uint32_t draw, succeeds;
        std::vector<uint32_t> calls;
    };
    // The expected order is the draw, then MOVE, DASH, GROUND and AIR. Actions 22 and 23 draw even
    // with no check flag set, but the hold or a standing actor prevents the draw. A draw of 0x400
    // starts RUN and skips the checks, while 0x401 lets them go on. The first handler to succeed
    // ends the chain, so a success in DASH leaves GROUND and AIR uncalled, and a pending reaction
    // stops the step before anything else.
    const row rows[] = {
        {"walking, the draw 0x400: the dash", 22, 0x0F, 0, 0, 0x400, 0, {RND, RUN}},
        {"stepping, another draw: the checks", 23, 0x0F, 0, 0, 0x401, 0, {RND, MOVE, DASH, GROUND, AIR}},
        {"walking, no flag: still a draw", 22, 0, 0, 0, 1, 0, {RND}},
        {"held: no draw", 22, 0x08, 0, 1, 0, 0, {AIR}},
        {"standing: no draw", 16, 0x0F, 0, 0, 0, GROUND, {MOVE, DASH, GROUND}},
        {"a command dash ends them", 16, 0x0F, 0, 0, 0, DASH, {MOVE, DASH}},
        {"a pending reaction: nothing", 22, 0x0F, 5, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub_ret(RND, w.draw);
        // Failure is reported as 0x100, nonzero with a zero low byte, so a chain that tested the
        // whole register for nonzero would stop too early. The address h is captured by value
        // because it changes with the loop.
        for (uint32_t h : {MOVE, DASH, GROUND, AIR, RUN})
            f.stub(h, [&w, h](sh2_ctx &c) { c.r[0] = h == w.succeeds ? 1u : 0x100u; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.hold);
        f.c.r[4] = A;
        f.run(st211::F_0609ECE2);
        EXPECT_EQ(addrs(f), w.calls);
        // The empty row has no last call to look at, so the list is tested before back() is used.
        if (!w.calls.empty() && w.calls.back() == RUN) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the dash by a jump";
        }
    }
}

TEST(St211KindB, MotionByModeAndTheEntranceEffect) {
    struct row {
        uint8_t mode;
        uint32_t fn;
    };
    // Modes 26 to 29 have their own routines in this module, while mode 17 goes to the shared step
    // in GAME.BIN.
    const row rows[] = {{26, st211::F_0609E7D0},
                        {27, st211::F_0609E80E},
                        {28, st211::F_0609E878},
                        {29, st211::F_0609E8DA},
                        {17, game::F_0606943C}};
    for (const row &w : rows) {
        SCOPED_TRACE(int(w.mode));
        guest_fixture f{&st211_module};
        f.stub(w.fn);
        f.stub(st211::F_0609ECE2);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        // With the re-run flag set, the checks must follow the mode's routine in the same frame,
        // and the flag must be cleared so that they are not repeated.
        f.put8(A + act::RERUN, 1);
        f.c.r[4] = A;
        f.run(st211::F_0609ED90);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{w.fn, st211::F_0609ECE2}));
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    }
    struct fx {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint32_t allocated;
        bool made;
    };
    // The effect needs action 12, frame 0 and a frame timer of exactly 1 together; the rows break
    // one condition at a time. When the allocation returns 0 nothing may be written to the record.
    const fx cases[] = {
        {"action 12, frame 0, timer 1: the effect", 12, 0, 1, FX, true},
        {"no free records: none", 12, 0, 1, 0, false},
        {"timer 0: none", 12, 0, 0, FX, false},
        {"frame 1: none", 12, 1, 1, FX, false},
        {"another action: none", 16, 0, 1, FX, false},
    };
    for (const fx &w : cases) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, w.allocated);
        // R4 is lost in each of these calls, so the effect code has to work out the block
        // addresses again and bring the actor back for the shared step.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // The fill covers the 212 bytes requested for the record. Its facing byte is written as 0
        // when the effect is made, so 0xA5 there proves that it was not.
        f.fill(FX, FX + 212, 0xA5);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, 0x00100000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::DEPTH_BIAS, 20);
        f.c.r[4] = A;
        f.run(st211::F_0609ED90);
        EXPECT_EQ(f.get8(FX + obj::FACING), w.made ? 0u : 0xA5u);
        if (!w.made) continue;
        // The checks below index up to calls[5], so a shorter list has to end the test here.
        ASSERT_GE(f.calls.size(), 6u);
        EXPECT_EQ(f.calls[0].r[4], 212u);
        EXPECT_EQ(f.calls[1].r[4], 0xB0u);
        EXPECT_EQ(f.calls[1].r[5], 0x210u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_06077D06));
        std::vector<uint32_t> blocks;
        // Calls 2 to 5 set up parts of the new record. Subtracting FX turns their R4 into offsets,
        // which must be 0, 76, 100 and 120 in that order.
        for (size_t k = 2; k < 6; ++k) blocks.push_back(f.calls[k].r[4] - FX);
        EXPECT_EQ(blocks, (std::vector<uint32_t>{0, 76, 100, 120}));
        // The position is copied from the actor. Its three values differ, so a swapped axis would
        // be noticed.
        EXPECT_EQ(gt_hex(f.get32(FX + obj::X)), "00100000");
        EXPECT_EQ(gt_hex(f.get32(FX + obj::HEIGHT)), "00200000");
        EXPECT_EQ(gt_hex(f.get32(FX + obj::DEPTH)), "00300000");
        EXPECT_EQ(f.get16(FX + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get16(FX + obj::SCALE), 0x200u);
        // One less than the actor's depth bias of 20.
        EXPECT_EQ(f.get16(FX + obj::DEPTH_BIAS), 19u);
        EXPECT_EQ(f.get16(FX + 180), 64u);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A)) << "then the shared step with the actor";
    }
}

TEST(St211KindB, ModeTwentySevenMovesOnFrameOne) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, ended;
        uint32_t x_after;
    };
    // The speed 0x30000 is added to X 0x100000 for facing 0, giving 0x130000, and subtracted for
    // facing 1, giving 0x0D0000. From the head this happens on frame 1 only, but the entry ten
    // bytes further in lies past the frame test and moves on frame 3 too. The end of the animation
    // is handled separately: F_0606AA36 is called whether or not the actor moved.
    const row rows[] = {
        {"frame 1: forward", st211::F_0609E80E, 1, 0, 0, 0x00130000},
        {"frame 1 facing 1: back", st211::F_0609E80E, 1, 1, 0, 0x000D0000},
        {"frame 2: still", st211::F_0609E80E, 2, 0, 0, 0x00100000},
        {"the end without frame 1: up", st211::F_0609E80E, 3, 0, 1, 0x00100000},
        {"the move's entry: whatever the frame", 0x0609E818, 3, 0, 1, 0x00130000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub(game::F_0606AA36);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.ended);
        f.put32(A + act::X, 0x00100000);
        f.put32(A + act::VX, 0x00030000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(addrs(f), w.ended ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
    }
}

TEST(St211KindB, ReactionHoldsTheMetersThenReacts) {
    const uint32_t COUNTER = game::F_0606B144, LAND = st211::F_0609E680, DEFAULT = game::F_06069540;
    struct row {
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    // Action 97 calls COUNTER and still goes on to the reaction, so it has two calls; action 99
    // with the same acceleration and button does not. Reaction 184 picks the module's own LAND,
    // and 0 falls to the shared routine in GAME.BIN.
    const row rows[] = {{97, 0, 0xFFFF0000, 4, {COUNTER, DEFAULT}},
                        {97, 184, 0xFFFF0000, 4, {COUNTER, LAND}},
                        {99, 184, 0xFFFF0000, 4, {LAND}},
                        {96, 0, 0x00010000, 4, {DEFAULT}}};
    for (const row &w : rows) {
        guest_fixture f{&st211_module};
        for (uint32_t a : {COUNTER, LAND, DEFAULT}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st211::F_0609EEA0);
        EXPECT_EQ(addrs(f), w.calls);
        // The last routine is entered by a jump, so it returns directly to the step's caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        // The record was zeroed before the run, so both 9999 values were written by the step, in
        // each row alike.
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
}

TEST(St211KindB, MovementInputIsGameBinsCheck) {
    // The cases are shared and take the module and the entry as arguments, so this routine is held
    // to the same expectations as GAME.BIN's check.
    stage_game_checks_cases::movement_check(&st211_module, st211::F_0609E93A);
}

TEST(St211KindB, Setters) {
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, CARRY = game::F_0606C62E,
                   FACE = game::F_0606C66E;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode, crouch;
        uint32_t vx, vheight, ax, aheight;
        bool carried, on_floor, faces;
    };
    // A speed and its acceleration have opposite signs where both are set. For 24 the vertical
    // speed -0x30000 points up, since heights fall as the actor rises, and 0x4000 cancels it in 12
    // steps. For 169 the speed 0x40000 with -0x4000 runs out in 16. The row for 24 keeps the
    // carried speed without calling the carry routine, so those two flags are separate.
    const row rows[] = {
        {"23, the dash", 0x0609E5DEu, 23, 20, 0, 0x00040000, 0, 0, 0, false, false, false},
        {"24, the hop back", 0x0609E614u, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x4000, true, false, false},
        {"32", st211::F_0609E64E, 32, 26, 0, 0x00028000, 0, 0, 0, false, false, false},
        {"184, on the floor", st211::F_0609E680, 184, 2, 0, 0, 0, 0, 0, false, true, false},
        {"168", 0x0609E6B4u, 168, 27, 1, 0x00038000, 0, 0, 0, true, false, true},
        {"171", 0x0609E724u, 171, 27, 1, 0x00030000, 0, 0, 0, true, false, true},
        {"169", 0x0609E75Cu, 169, 28, 0, 0x00040000, 0, 0xFFFFC000, 0, true, false, true},
        {"216, the command dash", 0x0609E79Au, 216, 29, 0, 0x00080000, 0, 0, 0, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // The resets as GAME.BIN's: the motion longs cleared; the carry keeps the carried speed's value.
        f.stub(RESET);
        // The stub really clears the longs, so a setter that wrote its speeds before this call
        // would lose them and fail the checks below.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t k = act::VX; k <= act::MOTION_WORD; k += 4) f.put32(c.r[4] + k, 0);
        });
        f.stub(CARRY);
        f.stub(FACE);
        // The 0x11 fill shows which fields were written: a zero must have been stored, and
        // 0x11111111 was left as it was.
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, 0x00500000);
        f.c.r[4] = A;
        f.run(w.entry);
        // The carry routine comes before the resets and the facing routine after them; the other
        // two calls are common to all rows.
        std::vector<uint32_t> want;
        if (w.faces) want.push_back(CARRY);
        want.push_back(RESET);
        want.push_back(CLEAR);
        if (w.faces) want.push_back(FACE);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.carried ? "11111111" : "00000000");
        // Only 184 moves the actor to its floor; the other setters leave the height alone.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.on_floor ? "00500000" : "11111111");
    }
}

TEST(St211KindB, InputHandlers) {
    using namespace game;
    // The flag of slot n lies at COMMANDS + 4n + 2: slot 2 gives 10 and slot 9 gives 38.
    constexpr uint32_t SLOT2 = act::COMMANDS + 10, SLOT3 = act::COMMANDS + 14, SLOT4 = act::COMMANDS + 18,
                       SLOT8 = act::COMMANDS + 34, SLOT9 = act::COMMANDS + 38;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> slots;  // completed slot flags set
        uint32_t started;             // 0: none
        int facing;                   // -1: unchanged
        std::vector<uint32_t> cleared;
        bool box = false;
    };
    const uint32_t G = st211::F_0609EAA6, AIR = st211::F_0609EC26, CMD = st211::F_0609EC98;
    // Slots go before buttons, and slot 2 before slot 3. An action already running blocks its own
    // slot without clearing it: 23 passes over slot 2 and takes slot 4, and 24 passes over slot 4
    // and reads the buttons. Held bits 0x40 and 0x80 are directions, 0x20 is down and 0x10 is up;
    // other bits such as 0x02 are ignored. Button 0x01 wins over 0x04, so pressed 5 gives 163 on
    // the ground and 178 in the air.
    const row rows[] = {
        {"slot 2: the dash facing 0", G, 16, 0, 0, {SLOT2, SLOT3}, 0x0609E5DE, 0, {SLOT2}},
        {"slot 3: the dash facing 1", G, 16, 0, 0, {SLOT3}, 0x0609E5DE, 1, {SLOT3}},
        {"dashing: slot 2 waits, slot 4 hops", G, 23, 0, 0, {SLOT2, SLOT4}, 0x0609E614, -1, {SLOT4}},
        {"hopping: slot 4 waits, the buttons", G, 24, 0, 1, {SLOT4}, F_0606AF70, -1, {}},
        {"hopping: a new dash", G, 24, 0, 0, {SLOT3, SLOT4}, 0x0609E5DE, 1, {SLOT3}},
        {"no direction, 0x04: 160", G, 16, 0x0002, 4, {}, F_0606AF0C, -1, {}},
        {"one direction, both buttons: 163", G, 16, 0x0080, 5, {}, F_0606AFA2, -1, {}},
        {"one direction, 0x04: 161 and its box", G, 16, 0x0040, 4, {}, F_0606AF3E, -1, {}, true},
        {"down, 0x01: 170", G, 16, 0x0020, 1, {}, F_0606B058, -1, {}},
        {"down, 0x04: 168", G, 16, 0x0020, 4, {}, 0x0609E6B4, -1, {}},
        {"down and a direction, 0x01: 171", G, 16, 0x0060, 1, {}, 0x0609E724, -1, {}},
        {"down and a direction, 0x04: 169", G, 16, 0x00A0, 4, {}, 0x0609E75C, -1, {}},
        {"up: nothing", G, 16, 0x0010, 1, {}, 0, -1, {}},
        {"slot 8: the command dash facing 0", CMD, 16, 0, 0, {SLOT8, SLOT9}, 0x0609E79A, 0, {SLOT8}},
        {"slot 9: facing 1", CMD, 16, 0, 0, {SLOT9}, 0x0609E79A, 1, {SLOT9}},
        {"no slot: nothing", CMD, 16, 0, 0, {}, 0, -1, {}},
        {"air, down, 0x01: 179", AIR, 16, 0x0020, 1, {}, F_0606B122, -1, {}},
        {"air, down, 0x04: 177", AIR, 16, 0x0020, 4, {}, F_0606B0DE, -1, {}},
        {"air, 0x01: 178", AIR, 16, 0, 5, {}, F_0606B100, -1, {}},
        {"air, 0x04: 176", AIR, 16, 0, 4, {}, F_0606B0BC, -1, {}},
        {"air, no button", AIR, 16, 0x0020, 2, {}, 0, -1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {F_0606AF0C, F_0606AF3E, F_0606AF70, F_0606AFA2, F_0606B058, F_0606B0BC, F_0606B0DE,
                           F_0606B100, F_0606B122, F_0606E0E0, 0x0609E5DEu, 0x0609E614u, 0x0609E6B4u,
                           0x0609E724u, 0x0609E75Cu, 0x0609E79Au})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xA5);
        f.put8(A + act::ACTION, w.action);
        // Facing 7 is neither of the values a handler stores, so an unchanged facing can be told
        // from one set to 0 or 1.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t k : w.slots) f.put8(A + k, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        // This return value is what the check step reads to decide whether to go on to the next
        // handler.
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.started) want.push_back(w.started);
        if (w.box) want.push_back(F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // Only the slot that was used is cleared. A slot passed over stays at 1 and can still
        // start its action in a later frame.
        for (uint32_t k : w.slots) {
            const bool cleared = std::find(w.cleared.begin(), w.cleared.end(), k) != w.cleared.end();
            EXPECT_EQ(f.get8(A + k), cleared ? 0u : 1u) << k;
        }
        if (w.box) {
            // The box request goes out after the setter, with the actor in R4 and the request
            // block in R5; the 20 bytes compared start at offset 4 of that block.
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX_REQUEST));
            const std::vector<uint8_t> box{184, 26, 0, 8, 0xFF, 0xE2, 0, 0, 0, 32,
                                           0,   4,  0, 8, 0,    0,    0, 0, 0, 0};
            EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20), box);
        } else {
            // Without a box the request block must keep its fill, so another action cannot leave a
            // stray request.
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 0xA5u);
        }
    }
    // The recognisers: the standard slots, then slots 8 and 9.
    guest_fixture f{&st211_module};
    f.stub(F_0606CE6E);
    f.stub(F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st211::F_0609E918);
    // The list must match before calls[1] and calls[2] are read. R6 carries the slot number, 8 and
    // then 9, the same slots that the command dash handler consumes.
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{F_0606CE6E, F_0606925C, F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(f.calls[2].r[6], 9u);
}

}  // namespace
