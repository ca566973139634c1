// Kind B's button, velocity-keeping and command inputs: the move each starts from the pad words, the
// forward step's attack box, the completed sequences it uses, and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;

// Each row sets the pad words and the two sequence bytes, then names the calls expected in order
// and the R0 expected at return. An empty list goes with an R0 of 0, and a row with calls expects
// 1.
struct input_case {
    const char *name;
    uint32_t entry;
    uint16_t held, pressed, changed;
    uint8_t done16, done17;
    std::vector<uint32_t> want;  // the calls
    uint32_t r0;
};

TEST(St222KindBInput, MovesFromThePadWords) {
    using namespace game;
    // Three separate entries share one table. BTN and VEL rows vary the held and pressed words,
    // while CMD rows vary the changed word and the sequence bytes.
    const uint32_t BTN = 0x0609D34Au, VEL = 0x0609D466u, CMD = 0x0609D512u, C161 = st222::F_0609C13E,
                   C176 = st222::F_0609C170, C216 = st222::F_0609C192;
    // Order of choice is tested by setting both buttons at once: pressed 0x05 holds bits 0x01 and
    // 0x04, and only button 1's routine may be called.
    const input_case cases[] = {
        {"no direction, button 1", BTN, 0x00, 0x01, 0, 0, 0, {F_0606AF70}, 1},
        {"no direction, button 4", BTN, 0x00, 0x04, 0, 0, 0, {F_0606AF0C}, 1},
        {"forward with 1 and 4: button 1 first", BTN, 0x80, 0x05, 0, 0, 0, {F_0606AF70}, 1},
        {"forward step with its box", BTN, 0x40, 0x04, 0, 0, 0, {C161, F_0606E0E0}, 1},
        {"down", BTN, 0x20, 0x01, 0, 0, 0, {F_0606B058}, 1},
        {"down and forward: no box", BTN, 0xA0, 0x04, 0, 0, 0, {C161}, 1},
        {"jump direction: nothing", BTN, 0x10, 0x01, 0, 0, 0, {}, 0},
        {"no button", BTN, 0x80, 0x02, 0, 0, 0, {}, 0},
        {"guard held first", VEL, 0x02, 0x05, 0, 0, 0, {F_0606AED8}, 1},
        {"button 1", VEL, 0x00, 0x05, 0, 0, 0, {F_0606B100}, 1},
        {"button 4", VEL, 0x00, 0x04, 0, 0, 0, {C176}, 1},
        {"nothing", VEL, 0x00, 0x02, 0, 0, 0, {}, 0},
        {"no trigger leaves the flags", CMD, 0, 0, 0x0800, 1, 1, {}, 0},
        {"slot 16 first", CMD, 0, 0, 0x1000, 1, 1, {C216}, 1},
        {"slot 17", CMD, 0, 0, 0x1000, 0, 1, {C216}, 1},
        {"no sequence", CMD, 0, 0, 0x1000, 2, 0, {}, 0},
    };
    for (const input_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put16(ACTOR + act::HELD, k.held);
        f.put16(ACTOR + act::PRESSED, k.pressed);
        f.put16(ACTOR + act::CHANGED, k.changed);
        f.put8(ACTOR + 354, k.done16);
        f.put8(ACTOR + 358, k.done17);
        // 5 is neither of the values a command writes, so the 0 or 1 checked later must come from
        // the routine.
        f.put8(ACTOR + act::FACING, 5);
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0x77);
        // The stubs leave 0x55 in R0, so an expected R0 of 1 has to be set by the routine itself
        // after the call.
        for (uint32_t s :
             {F_0606AF70, F_0606AF0C, F_0606B058, F_0606AED8, F_0606B100, F_0606E0E0, C161, C176, C216})
            f.stub(s, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], ACTOR);
                c.r[0] = 0x55;
            });
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        // Only the forward step expects two calls, so the size selects it. The second call takes
        // the box request in R5.
        if (k.want.size() == 2) {
            EXPECT_EQ(f.calls[1].r[5], BOX_REQUEST);
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
            const uint16_t words[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
            // The nine halfwords run from +6 to +22, and 0xFFE0 is -32 as a signed halfword.
            for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), words[i]) << i;
            EXPECT_EQ(f.get8(BOX_REQUEST + 0), 0x77u);
        }
        // Only the sequence that was used is cleared. With both bytes at 1, +354 becomes 0 and
        // +358 stays 1; with 0 and 1, +358 is cleared and facing gets 1.
        if (k.entry == CMD && k.r0 == 1) {
            const bool first = k.done16 == 1;
            EXPECT_EQ(f.get8(ACTOR + act::FACING), first ? 0u : 1u);
            EXPECT_EQ(f.get8(ACTOR + 354), first ? 0u : k.done16);
            EXPECT_EQ(f.get8(ACTOR + 358), first ? k.done17 : 0u);
        }
        // A refused command consumes nothing: the byte of 2 counts as no completed sequence and is
        // still 2 afterwards.
        if (k.entry == CMD && k.r0 == 0) {
            EXPECT_EQ(f.get8(ACTOR + 354), k.done16);
            EXPECT_EQ(f.get8(ACTOR + 358), k.done17);
        }
    }
}

// The check's common end: R0's low byte sign-extended, T from it, PR and R14 popped.
TEST(St222KindBInput, CheckEnd) {
    // Only the low byte counts: 0x180 gives 0xFFFFFF80, 0x1FF gives 0xFFFFFFFF and 0x7F stays
    // 0x7F.
    for (uint32_t r0 : {0x180u, 0x1FFu, 0x7Fu}) {
        SCOPED_TRACE(gt_hex(r0));
        guest_fixture f(&st222_module);
        const uint32_t top = f.c.r[15];
        // R14's value is pushed first and the return address last, so the address is popped first
        // and the stack pointer ends where it began.
        f.push_arg(0x0E0E0E0Eu);
        f.push_arg(0x06004444u);
        f.c.r[0] = r0;
        f.run_raw(0x0609D5C0u);
        EXPECT_EQ(f.c.r[0], (uint32_t)(int32_t)(int8_t)(r0 & 0xFF));
        EXPECT_EQ(f.c.t, (r0 & 0xFF) == 0 ? 1u : 0u);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(f.c.next), "06004444");
    }
}

}  // namespace
