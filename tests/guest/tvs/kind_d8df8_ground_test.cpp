// Fighter kind D8DF8's ground attack chooser at TVS.BIN's address: the runs of slots 2, 3 and 4 by the
// action, the attacks by the exact direction nibble and the new buttons, the down-held fallback, the
// lunge's grab box after its starter whatever it did, and the gauge charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the chooser from its first instruction with the listed starters stubbed, then enters it at
// inner addresses with a hand-built frame. A full run looks at the done slots first, then at the
// new buttons against the direction nibble of the held word, and at the charge last; the first
// match decides the call, the facing and the done byte consumed. The inner runs need the frame
// pushed in the routine's own order, R14 first and the direction word last, or the pops would fill
// the wrong registers.
constexpr uint32_t F = GT_SCRATCH, GROUND = 0x060980C0, BOX = 0x060E2390, GRAB = 0x0606F5B0;
constexpr uint32_t RUN = 0x06094BA2, BACK = 0x06094BD4, CHARGE = 0x06094C3A, A160 = 0x06094C66,
                   A161 = 0x06094CD8, A162 = 0x06094D1C, A163 = 0x06094D66, A168 = 0x06094DD4;
const std::vector<uint32_t> STARTERS = {RUN, BACK, CHARGE, A160, A161, A162, A163, A168, GRAB};

// A slot takes 4 bytes from +288 and its done byte is the third: slot 2 gives 288 + 8 + 2 = +298,
// slot 4 gives +306.
constexpr uint32_t done_of(uint32_t slot) {
    return F + 288 + 4 * slot + 2;
}

TEST(TvsKindD8df8Ground, Choices) {
    // The rows pin the order of the tests. Held 0x000F with 0x0005 pressed gives 162 alone: the
    // nibble is 0, 0x0001 wins over 0x0004, and the charge that held 0x0004 would allow is not
    // reached. Held 0x00A0 equals none of 0x80, 0x40 and 0x20, so its down bit 0x20 decides and
    // 0x0001 falls back to 163.
    struct {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;  // slots 2, 3, 4 whose byte is 1
        uint16_t held, pressed;
        int16_t gauge;
        std::vector<uint32_t> calls;
        uint32_t facing;   // 0x55: untouched
        uint32_t cleared;  // 0: none
    } rows[] = {
        {"action 23: slot 2 ignored, the buttons looked at", 23, {2}, 0, 0x0001, 0, {A162}, 0x55, 0},
        {"action 23: slot 4", 23, {2, 4}, 0, 0x0001, 0, {BACK}, 0x55, 4},
        {"slots 2 and 3: slot 2 only", 0, {2, 3}, 0, 0, 0, {RUN}, 0, 2},
        {"slot 3", 0, {3, 4}, 0, 0, 0, {RUN}, 1, 3},
        {"action 24: slot 4 ignored, slot 3 honoured", 24, {3, 4}, 0, 0, 0, {RUN}, 1, 3},
        {"action 24: slot 4 alone ignored", 24, {4}, 0, 0, 0, {}, 0x55, 0},
        {"slot 4", 5, {4}, 0, 0x0001, 0, {BACK}, 0x55, 4},
        {"no direction 0x0001", 0, {}, 0x000F, 0x0005, 0, {A162}, 0x55, 0},
        {"no direction 0x0004", 0, {}, 0, 0x0004, 0, {A160}, 0x55, 0},
        {"0x80 both buttons: 163, no box", 0, {}, 0x0080, 0x0005, 0, {A163}, 0x55, 0},
        {"0x40 0x0004: the lunge and its box", 0, {}, 0x0040, 0x0004, 0, {A161, GRAB}, 0x55, 0},
        {"0x20 0x0001", 0, {}, 0x0020, 0x0001, 0, {A162}, 0x55, 0},
        {"0x20 0x0004", 0, {}, 0x0020, 0x0004, 0, {A168}, 0x55, 0},
        {"0xA0 0x0001: the fallback 163", 0, {}, 0x00A0, 0x0001, 0, {A163}, 0x55, 0},
        {"0x60 0x0004: the fallback 168", 0, {}, 0x0060, 0x0004, 0, {A168}, 0x55, 0},
        {"0x90 0x0001: nothing, then the charge", 0, {}, 0x0094, 0x0001, 0, {CHARGE}, 0x55, 0},
        {"held 0x0004, gauge short", 0, {}, 0x0004, 0, 99, {CHARGE}, 0x55, 0},
        {"held 0x0004, gauge at its maximum", 0, {}, 0x0004, 0, 100, {}, 0x55, 0},
        {"held 0x0004, gauge above its maximum", 0, {}, 0x0004, 0, 101, {}, 0x55, 0},
        {"no button, a direction, no charge", 0, {}, 0x00C0, 0x0002, 0, {}, 0x55, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;  // refused: the result does not look at it
            });
        f.put8(F + 86, r.action);
        f.put8(F + 187, 0x55);
        for (uint32_t s : r.done) f.put8(done_of(s), 1);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        // The charge needs +246 below +248: with 100 as the maximum, 99 starts it while 100 and
        // 101 do not.
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put16(F + 248, 100);
        f.c.r[4] = F;
        f.run(GROUND);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(f.c.r[0], r.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(F + 187), r.facing);
        for (uint32_t s : r.done) EXPECT_EQ(f.get8(done_of(s)), s == r.cleared ? 0u : 1u) << s;
        // Ranges end before their second address. The facing byte is allowed in each row because
        // its value was checked above; a done byte is allowed only if the row consumes it.
        std::vector<ram_range> ok = {{F + 187, F + 188}};
        if (r.cleared) ok.push_back({done_of(r.cleared), done_of(r.cleared) + 1});
        if (!r.calls.empty() && r.calls.back() == GRAB) {
            // The request is written from +4 to +23: two bytes, then nine words from +6, since 6 +
            // 2 * 9 = 24. The first longword of the box must stay as it was.
            ok.push_back({BOX + 4, BOX + 24});
            const call_rec &g = f.calls.back();
            EXPECT_EQ(g.r[5], BOX);
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            const uint16_t want[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX + 6 + 2 * i), want[i]) << i;
        }
        f.expect_ram_only(ok);
    }
}

// The four delay-slot entries leave with R0 = 1, R4 = the fighter and no starter called, the frame
// (saves and D) given back; the shared epilogue pops only R14 and keeps R0.
TEST(TvsKindD8df8Ground, InnerExits) {
    // Order of the pushes, so PR is popped before R11 and R14 comes off last. Each register's
    // saved value is 0x1000 plus its number, R14 thus 0x100E, which would show a swapped pop.
    constexpr sh2_saves S{14, 13, 12, 11, SH2_PR};
    for (uint32_t entry : {0x06098158u, 0x06098184u, 0x060981E8u, 0x060981FCu, 0x06098258u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS) f.stub(a);
        const bool epilogue = entry == 0x06098258u;
        for (int k = 0; k < (epilogue ? 1 : S.n); ++k)
            f.push_arg(S.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0x1000u + S.code[k]);
        if (!epilogue) f.push_arg(0x00A00000);  // D
        f.c.r[14] = F;
        // R4 and R0 start with junk: the delay-slot entries must replace them with the fighter
        // from R14 and with 1, the epilogue must leave both alone.
        f.c.r[4] = 0x1234;
        f.c.r[0] = 0x77;
        // The epilogue restores no PR, so its return address has to be in the live register
        // already.
        if (epilogue) f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.c.r[0], epilogue ? 0x77u : 1u);
        EXPECT_EQ(f.c.r[4], epilogue ? 0x1234u : F);
        for (int k = 0; k < (epilogue ? 1 : S.n); ++k)
            if (S.code[k] < 16) {
                EXPECT_EQ(gt_hex(f.c.r[S.code[k]]), gt_hex(0x1000u + S.code[k]));
            }
    }
}

// The listed entries between the chooser's points resume it inside its frame at the start of the step
// that holds them.
TEST(TvsKindD8df8GroundEntries, ResumedEntries) {
    struct {
        const char *name;
        uint32_t entry;
        int cleared;  // the slot whose done byte goes to 0, -1: none
        bool grab;
    } rows[] = {
        {"after slot 2's run", 0x06098108, 2, false}, {"after slot 3's run", 0x06098110, 3, false},
        {"after slot 4's run", 0x06098140, 4, false}, {"a delay slot", 0x060981EC, -1, false},
        {"after an attack", 0x06098238, -1, false},   {"the lunge's grab box", 0x060981C0, -1, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(GRAB, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], BOX);
        });
        // All three slots are done, so a resumed step that went on to another slot, or back to the
        // first test, could clear a byte the row does not name.
        for (int s : {2, 3, 4}) f.put8(F + 290 + 4 * s, 1);
        uint32_t kept[16];
        for (int k = 11; k <= 14; ++k) kept[k] = f.c.r[k];
        for (int k : {14, 13, 12, 11}) f.push_arg(f.c.r[k]);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);
        f.c.pr = 0x0BADBAD0;
        f.c.r[14] = F;
        f.c.r[13] = 0;
        f.c.r[11] = 1;
        f.c.r[4] = 0;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
        // R14, R13 and R11 were overwritten after the pushes, so their old values can only have
        // come from the frame.
        for (int k = 11; k <= 14; ++k) EXPECT_EQ(f.c.r[k], kept[k]) << "R" << k;
        EXPECT_EQ(f.c.r[0], 1u);
        for (int s : {2, 3, 4}) EXPECT_EQ(f.get8(F + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.calls.size(), r.grab ? 1u : 0u);
        if (r.grab) {
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            EXPECT_EQ(f.get16(BOX + 8), 0xFFE0u);
            EXPECT_EQ(f.get16(BOX + 12), 48u);
            EXPECT_EQ(f.get16(BOX + 18), 32u);
        }
    }
}

}  // namespace
