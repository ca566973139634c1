// The fifth character kind's control routines: the command recogniser, the checks of bits 1 to 4, the
// check dispatcher, the motion dispatcher and the per-frame routine, run from GAME.BIN's table with
// the setters and the shared routines stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// The digits are the bits of the flag byte at +273 that switch each check on; CHECKS tests them
// and MOTION can run CHECKS again.
constexpr uint32_t BIT0 = 0x06089D6A, BIT1 = 0x06089EE6, BIT2 = 0x0608A0D2, BIT3 = 0x0608A060,
                   BIT4 = 0x0608A0FA, CHECKS = 0x0608A0FE, MOTION = 0x0608A170, FRAME = 0x0608A1B6;
constexpr uint32_t DASH = 0x060898C6, BACK = 0x060898F8, STILL1 = 0x0606AF70, STILL4 = 0x0606AF0C,
                   BOX = 0x0606E0E0, HOVER = 0x06089966, MODE26 = 0x060899DE, MODE27 = 0x06089AAE,
                   SHARED = 0x0606943C;
constexpr uint32_t BOX_REQUEST = 0x0609793C;

// Only stubbed addresses are recorded. A routine that runs live leaves no entry of its own, and
// the expected lists below count on that.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

// Stubs nothing, so each test has to stub the setters its routine can reach before the run.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The first check whose result stops the run decides R0, as a sign-extended byte: 0x80 from bit 1
// comes back as 0xFFFFFF80, while 0x100 has a low byte of 0 and lets the run go on. A pending
// reaction at +275 is returned the same way before any check. The check of bit 4 runs live and
// calls nothing, so it is absent from the lists even with flags 0x1F.
TEST(Kind5Control, CheckDispatcher) {
    const uint32_t ALL = 0x1F;
    struct {
        const char *name;
        uint8_t reaction, flags;
        uint32_t bit0, bit2, bit1, bit3;  // R0 of each stubbed check
        bool bit2_clears;                 // the check of bit 2 clears the flag byte
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"a pending reaction runs nothing", 0x90, ALL, 0, 0, 0, 0, false, {}, 0xFFFFFF90},
        {"order 0, 2, 4, 1, 3; bit 3's byte returned",
         0,
         ALL,
         0,
         0,
         0,
         0x1FF,
         false,
         {BIT0, BIT2, BIT1, BIT3},
         0xFFFFFFFF},
        {"bit 0's result is ignored", 0, 0x09, 1, 0, 0, 0, false, {BIT0, BIT3}, 0},
        {"bit 2 stops the run", 0, ALL, 0, 1, 0, 0, false, {BIT0, BIT2}, 1},
        {"only the low byte of bit 1 counts", 0, ALL, 0, 0, 0x100, 0, false, {BIT0, BIT2, BIT1, BIT3}, 0},
        {"bit 1 stops the run", 0, ALL, 0, 0, 0x80, 0, false, {BIT0, BIT2, BIT1}, 0xFFFFFF80},
        {"the flags are read again before each test", 0, ALL, 0, 0, 0, 0, true, {BIT0, BIT2}, 0},
        {"no flag: the flag byte", 0, 0x40, 0, 0, 0, 0, false, {}, 0x40},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.stub_ret(BIT0, r.bit0);
        // Clearing the flag byte in the middle of the run shows whether the dispatcher keeps a
        // copy: with a copy the checks of bits 1 and 3 would still be called.
        f.stub(BIT2, [&r](sh2_ctx &c) {
            c.r[0] = r.bit2;
            if (r.bit2_clears) sh2_bus_wr8(A + 273, 0);
        });
        f.stub_ret(BIT1, r.bit1);
        f.stub_ret(BIT3, r.bit3);
        f.put8(A + 275, r.reaction);
        f.put8(A + 273, r.flags);
        f.run(CHECKS);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        for (auto &k : f.calls) EXPECT_EQ(k.r[4], A);
    }
}

// Modes 26 and 27 have steps of their own; 25 and 28 go to the shared one. Only a value of 1 at
// +274 runs the checks again and is then cleared, while 2 stays as it is. After the clearing R0
// holds 274, the offset of that byte; otherwise it holds the byte's value.
TEST(Kind5Control, MotionDispatcher) {
    struct {
        const char *name;
        uint8_t mode, rerun, reaction;
        bool live_checks;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"mode 26", 26, 0, 0, false, {MODE26}, 0},
        {"mode 27 with the re-run", 27, 1, 0, false, {MODE27, CHECKS}, 274},
        {"mode 25: the shared step", 25, 2, 0, false, {SHARED}, 2},
        {"mode 28: the shared step", 28, 1, 0, false, {SHARED, CHECKS}, 274},
        {"a pending reaction: no check, the flag still cleared", 2, 1, 54, true, {SHARED}, 274},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        // Spoils R4, which a called routine may change freely on the SH-2, so the dispatcher must
        // load the actor again before it goes on to CHECKS.
        for (uint32_t a : {MODE26, MODE27, SHARED}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xBAD; });
        for (uint32_t a : {BIT0, BIT1, BIT2, BIT3}) f.stub(a);
        // In the last row CHECKS runs live. All its flags are set, so the absence of BIT0 to BIT3
        // from the list is due to the reaction 54 alone, and +274 must be cleared all the same.
        if (!r.live_checks) f.stub(CHECKS);
        f.put8(A + 263, r.mode);
        f.put8(A + 274, r.rerun);
        f.put8(A + 275, r.reaction);
        f.put8(A + 273, 0x1F);
        f.run(MOTION);
        EXPECT_EQ(targets(f), r.want);
        for (auto &k : f.calls) EXPECT_EQ(k.r[4], A) << gt_hex(k.addr);
        EXPECT_EQ(f.get8(A + 274), r.rerun == 1 ? 0u : r.rerun);
        EXPECT_EQ(f.c.r[0], r.r0);
        f.expect_ram_only({{A + 274, A + 275}});
    }
}

// Slot n lies at 290 + 4 * n, so slots 2, 3 and 4 are +298, +302 and +306. The slots are tried in
// that order, and only the one taken is cleared. After them come the presses, 0x01 before 0x04,
// filtered by the held direction: 0x10 blocks them unless 0x20 is held too, and 0x20 lets 0x04
// through without the box.
TEST(Kind5Control, CheckOfBit1) {
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> want;
        int facing;  // -1: untouched
        uint8_t slot2_after, slot3_after, slot4_after;
        uint32_t r0;
    } rows[] = {
        {"slot 2: facing 0, action 23", 0, 1, 0, 0, 0, 0, {DASH}, 0, 0, 0, 0, 1},
        {"slot 3: facing 1", 0, 0, 1, 0, 0, 0, {DASH}, 1, 0, 0, 0, 1},
        {"slot 2 wins over slot 3, which stays", 0, 1, 1, 0, 0, 0, {DASH}, 0, 0, 1, 0, 1},
        {"slot 4: action 24", 0, 0, 0, 1, 0, 0, {BACK}, -1, 0, 0, 0, 1},
        {"action 23 skips slots 2 and 3, not 4", 23, 1, 1, 1, 0, 0, {BACK}, -1, 1, 1, 0, 1},
        {"action 24 skips slot 4", 24, 0, 0, 1, 0, 0x01, {STILL1}, -1, 0, 0, 1, 1},
        {"action 24 still takes slot 2", 24, 1, 0, 1, 0, 0, {DASH}, 0, 0, 0, 1, 1},
        {"no direction, 0x01 before 0x04", 0, 0, 0, 0, 0x00, 0x05, {STILL1}, -1, 0, 0, 0, 1},
        {"no direction, 0x04", 0, 0, 0, 0, 0x00, 0x04, {STILL4}, -1, 0, 0, 0, 1},
        {"0x80 with 0x04: the box", 0, 0, 0, 0, 0x80, 0x04, {STILL4, BOX}, -1, 0, 0, 0, 1},
        {"0x40 with 0x01: no box", 0, 0, 0, 0, 0x40, 0x01, {STILL1}, -1, 0, 0, 0, 1},
        {"0x20 with 0x04: no box", 0, 0, 0, 0, 0x20, 0x04, {STILL4}, -1, 0, 0, 0, 1},
        {"0x30 holds 0x20", 0, 0, 0, 0, 0x30, 0x04, {STILL4}, -1, 0, 0, 0, 1},
        {"0xA0 holds 0x20", 0, 0, 0, 0, 0xA0, 0x01, {STILL1}, -1, 0, 0, 0, 1},
        {"0x10 alone starts nothing", 0, 0, 0, 0, 0x10, 0x05, {}, -1, 0, 0, 0, 0},
        {"0x90 starts nothing", 0, 0, 0, 0, 0x90, 0x05, {}, -1, 0, 0, 0, 0},
        {"a direction without a press", 0, 0, 0, 0, 0x80, 0x02, {}, -1, 0, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {DASH, BACK, STILL1, STILL4, BOX}) f.stub(a);
        f.put8(A + 86, r.action);
        // 0x55 is neither facing, so a facing that was not written can be told from one set to 0
        // or 1.
        f.put8(A + 187, 0x55);
        f.put8(A + 298, r.slot2);
        f.put8(A + 302, r.slot3);
        f.put8(A + 306, r.slot4);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.run(BIT1);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get8(A + 187), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
        EXPECT_EQ(f.get8(A + 298), r.slot2_after);
        EXPECT_EQ(f.get8(A + 302), r.slot3_after);
        EXPECT_EQ(f.get8(A + 306), r.slot4_after);
        EXPECT_EQ(f.c.r[0], r.r0);
        std::vector<ram_range> allowed{
            {A + 187, A + 188}, {A + 298, A + 299}, {A + 302, A + 303}, {A + 306, A + 307}};
        // Two targets occur only in the box row, the one case that may write the request, and only
        // from +4 on.
        if (r.want.size() == 2) allowed.push_back({BOX_REQUEST + 4, BOX_REQUEST + 24});
        f.expect_ram_only(allowed);
    }
}

// The fill of 0x33 shows that the first word of the request is left alone. The two bytes at +4 and
// +5 are followed by nine halfwords from +6 to +22; 0xFFF8 among them is -8.
TEST(Kind5Control, BoxOfTheForwardPress) {
    guest_fixture f(&game_module);
    actor(f);
    f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0x33);
    f.stub(STILL4);
    f.stub(BOX);
    f.put16(A + 418, 0x40);
    f.put16(A + 420, 0x04);
    f.run(BIT1);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], BOX_REQUEST);
    EXPECT_EQ(f.get32(BOX_REQUEST), 0x33333333u);
    EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
    const uint16_t want[] = {0, 0xFFF8, 0, 8, 8, 8, 32, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
}

// Slot 8 lies at +322 and has to hold exactly 1: a 2 starts nothing and stays. Starting the hover
// clears it. The check of bit 3 looks at the presses at +420 whatever is held at +418, and the
// check of bit 4 returns 0 for any input given here.
TEST(Kind5Control, ChecksOfBits2To4) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t slot8;
        uint16_t held, pressed;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"bit 2: slot 8 starts the hover", BIT2, 1, 0, 0, {HOVER}, 1},
        {"bit 2: slot 8 not complete", BIT2, 2, 0, 0x05, {}, 0},
        {"bit 3: 0x01 before 0x04", BIT3, 0, 0, 0x05, {0x0606B100}, 1},
        {"bit 3: 0x04, the held 0x02 is no guard here", BIT3, 0, 0x22, 0x04, {0x0606B0BC}, 1},
        {"bit 3: nothing", BIT3, 0, 0x02, 0x02, {}, 0},
        {"bit 4: nothing at all", BIT4, 1, 0xFF, 0xFF, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        // The last address is in no expected list; it is stubbed so that a call to it would show
        // up as a wrong target.
        for (uint32_t a : {HOVER, 0x0606B100u, 0x0606B0BCu, 0x0606AED8u}) f.stub(a);
        f.put8(A + 322, r.slot8);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(f.get8(A + 322), r.want == std::vector<uint32_t>{HOVER} ? 0u : r.slot8);
        f.expect_ram_only({{A + 322, A + 323}});
    }
}

// The second call must receive the table address in R5 and the count 8 in R6. Its result 0x1234
// has to arrive in R0 unchanged, since nothing runs after the tail jump.
TEST(Kind5Control, Recogniser) {
    guest_fixture f(&game_module);
    actor(f);
    f.stub(0x0606CE6E);
    f.stub_ret(0x0606925C, 0x1234);
    f.run(0x06089D50);
    ASSERT_EQ(targets(f), (std::vector<uint32_t>{0x0606CE6E, 0x0606925C}));
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(0x06092CFEu));
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR) << "a tail jump";
    EXPECT_EQ(f.c.r[0], 0x1234u);
}

// The recovery 0x0606B144 needs three things at once: an action from 96 to 98, a negative value at
// +148 and the press 0x04. Actions 95 and 99, a value of 0 and the press 0x01 each rule it out.
// The reaction routine follows in any case, by a tail jump: 184 goes to 0x06089932, the other
// reactions given here to 0x06069540.
TEST(Kind5Control, PerFrameRoutine) {
    struct {
        const char *name;
        uint8_t mode_byte, action, reaction;
        uint32_t accel;
        uint16_t pressed;
        std::vector<uint32_t> want;
    } rows[] = {
        {"all pairs; the shared reactions", 0, 16, 0, 0, 0x04, {0x06069540}},
        {"mode byte set: only the third pair; 184 is the kind's own", 1, 16, 184, 0, 0, {0x06089932}},
        {"knocked back, falling back, 0x04: the recovery",
         0,
         96,
         54,
         0x80000000,
         0x04,
         {0x0606B144, 0x06069540}},
        {"action 98", 0, 98, 0, 0xFFFFFFFF, 0x05, {0x0606B144, 0x06069540}},
        {"action 99: none", 0, 99, 0, 0xFFFFFFFF, 0x04, {0x06069540}},
        {"action 95: none", 0, 95, 0, 0xFFFFFFFF, 0x04, {0x06069540}},
        {"not falling back: none", 0, 97, 0, 0, 0x04, {0x06069540}},
        {"no press: none", 0, 97, 184, 0xFFFFFFFF, 0x01, {0x06089932}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        // Marks the six halfwords, so that with the mode byte set the first four must still read
        // 0x1111 while +250 and +252 become 9999.
        f.fill(A + 242, A + 254, 0x11);
        for (uint32_t a : {0x0606B144u, 0x06069540u, 0x06089932u}) f.stub(a);
        f.put8(0x0601DD6C, r.mode_byte);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, r.accel);
        f.put16(A + 420, r.pressed);
        f.run(FRAME);
        EXPECT_EQ(targets(f), r.want);
        for (auto &k : f.calls) EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        for (uint32_t off = 242; off <= 252; off += 2) {
            uint32_t want = off >= 250 || r.mode_byte == 0 ? 9999u : 0x1111u;
            EXPECT_EQ(f.get16(A + off), want) << "+" << off;
        }
        f.expect_ram_only({{A + 242, A + 254}});
    }
}

}  // namespace
