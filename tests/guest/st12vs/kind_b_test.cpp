// Fighter kind B: its command recognisers, ground moves, movement requests and action starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs guest routines of fighter kind B one entry at a time, with their callees replaced by stubs,
// and compares the recorded calls, the actor's memory and the registers with tables of expected
// results. A table case builds a fresh rig, writes the actor's fields, enters the routine with R4
// holding this address and then reads everything back. Since the callees are stubs, a changed
// field comes from the routine under test, or from a stub written to change it. The last test
// enters in the middle of routines, so it must lay out registers and stack itself.
constexpr uint32_t A = 0x060C1000u;

// The plain stubs overwrite R4 to R6 because a callee may destroy argument registers under the SH
// calling convention. A routine that reuses one after a call without reloading it hands on 0xDEAD
// and fails the register checks. The call records hold the registers as they were on entry to the
// stub.
struct kind_b_rig {
    guest_fixture f{&st12vs_module};
    explicit kind_b_rig(std::vector<uint32_t> stubs = {}) {
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        // With the block zeroed, a case depends only on the fields it writes, and the slot bytes
        // start as not completed.
        f.fill(A, A + 440, 0);
    }
    // Keeps the addresses in call order, so comparing the whole list also catches an extra,
    // missing or swapped call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St12vsKindB, CommandRecognisers) {
    kind_b_rig r({game::F_0606CE6E, game::F_0606925C});
    // Expects five calls: 0606CE6E first, then four steps through 0606925C, each with the actor
    // reloaded in R4, its own table in R5 and a number counting up from 8 in R6, so the last
    // table, 0x06092EAE, goes with 11.
    r.run(st12vs::F_0609EFEE);
    const auto steps = st12vs_calls_to(r.f, game::F_0606925C);
    ASSERT_EQ(r.f.calls.size(), 5u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092E96, 0x06092EAE};
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(steps[k].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(steps[k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(steps[k].r[6], 8 + k);
    }
}

// The rows fix the priority between moves that match at the same time. With 0x0012 held, for
// example, both action 42 and the jump would fit, and action 42 must win. The action in progress
// matters too: 0x0010 jumps from action 22, but 0x0090 during action 25 only turns.
TEST(St12vsKindB, GroundMoves) {
    struct row {
        const char *name;
        uint8_t action, crouched, facing;
        uint16_t pad;
        uint32_t setter;
        // The setters are stubs and leave this byte alone, so a flipped value proves that the
        // routine itself writes the facing before it jumps to the turn.
        uint8_t facing_after;
    };
    const uint32_t PLANE = game::F_0606C25C, G42 = game::F_0606AE20, G44 = game::F_0606AE7C,
                   G40 = game::F_0606ADC4, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   CTURN = game::F_0606AAF4, CROUCH = game::F_0606AA5C, RISE = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"the depth plane wins", 25, 0, 1, 0x8012, PLANE, 1},
        {"0x0012: action 42 before the jump", 16, 0, 1, 0x0012, G42, 1},
        {"0x0022: action 44", 16, 0, 1, 0x0022, G44, 1},
        {"0x0002: action 40", 16, 0, 1, 0x0002, G40, 1},
        {"jump", 22, 0, 1, 0x0010, JUMP, 1},
        {"no jump while jumping: the turn", 25, 0, 1, 0x0090, TURN, 0},
        {"facing 1, 0x0080: the turn, no walk", 16, 0, 1, 0x0080, TURN, 0},
        {"walking, facing 0, 0x0040: the turn", 22, 0, 0, 0x0040, TURN, 1},
        {"crouched turn", 20, 1, 0, 0x0060, CTURN, 1},
        {"0x00A0 upright: the crouch", 16, 0, 0, 0x00A0, CROUCH, 0},
        {"crouching with the bit: stays", 20, 1, 0, 0x0020, 0, 0},
        {"crouching without it: rise", 20, 1, 0, 0, RISE, 0},
        {"rising: nothing", 21, 0, 1, 0x0040, 0, 1},
        {"walk", 16, 0, 0, 0x0080, WALK, 0},
        {"stop", 22, 0, 0, 0, STAND, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // All the setters are stubbed in every case, so a wrong choice appears in the call list
        // instead of running the real setter.
        kind_b_rig r({PLANE, G42, G44, G40, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.crouched);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.pad);
        r.run(0x0609F078);
        // A setter of 0 stands for an empty list: the routine must then return without calling
        // anything.
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // PR still holds the return address given to the routine, so the setter returns
            // straight to the routine's caller.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Slot n has its completed byte at 290 + 4n, so slots 2, 3 and 4 are bytes 298, 302 and 306. A
// served request clears its own byte and leaves the others: with slots 2 and 3 both at 1, slot 2
// becomes 0 and slot 3 stays 1.
TEST(St12vsKindB, MovementRequests) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint32_t starter;  // 0: the button table
        uint8_t facing, s2_after, s3_after, s4_after;
    };
    const uint32_t ON = st12vs::F_0609E7D2, HOP = st12vs::F_0609E804;
    // clang-format off
    const row rows[] = {
        {"slot 2: facing 0", 16, 1, 1, 0, ON, 0, 0, 1, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, ON, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 1, HOP, 5, 0, 0, 0},
        {"action 23: slot 2 skipped, slot 4", 23, 1, 0, 1, HOP, 5, 1, 0, 0},
        {"action 23: on to the buttons", 23, 1, 0, 0, 0, 5, 1, 0, 0},
        {"action 24: slot 4 ignored", 24, 0, 0, 1, 0, 5, 0, 0, 1},
        {"2 is not completed", 16, 2, 2, 2, 0, 5, 2, 2, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r({ON, HOP});
        // The button table pops the frame (PR, R11 to R14) and returns R0 = 0.
        r.f.stub(st12vs::F_0609F282, [&](sh2_ctx &c) {
            c.next = r.f.get32(c.r[15]);
            for (int k = 0; k < 4; ++k) c.r[11 + k] = r.f.get32(c.r[15] + 4 + 4 * k);
            c.r[15] += 20;
        });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        // 5 is neither facing, so a row can tell "not written" from a facing of 0 or 1.
        r.f.put8(A + act::FACING, 5);
        // The top bit is set on purpose: a word load on the SH-2 extends the sign, which is why R5
        // is later expected as FFFF80A4. The low byte 0xA4 supplies the 0xA0 and the 4 expected in
        // R12, R6 and R4.
        r.f.put16(A + act::HELD, 0x80A4);
        r.f.put16(A + act::PRESSED, 0x0003);
        r.run(0x0609F1EE);
        EXPECT_EQ(r.called(), std::vector<uint32_t>{w.starter ? w.starter : st12vs::F_0609F282});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
        if (w.starter) {
            // R0 = 1 reports that a request was served.
            EXPECT_EQ(r.f.c.r[0], 1u);
        } else {
            const call_rec &b = r.f.calls[0];
            // Five saved words, PR and R11 to R14, make up the 20 bytes. The button table relies
            // on this frame and on these registers, so both are part of its contract.
            EXPECT_EQ(gt_hex(b.r[15]), gt_hex(r.f.entry.r[15] - 20)) << "the frame in place";
            EXPECT_EQ(gt_hex(b.r[14]), gt_hex(A));
            EXPECT_EQ(b.r[13], 0u);
            EXPECT_EQ(b.r[12], 0xA0u);
            EXPECT_EQ(b.r[0], 3u);
            EXPECT_EQ(b.r[4], 4u);
            EXPECT_EQ(gt_hex(b.r[5]), "FFFF80A4");
            EXPECT_EQ(b.r[6], 0xA0u);
            EXPECT_EQ(gt_hex(b.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        }
    }
}

// An accepted starter sets action, mode, flag and speeds; a refused one must change nothing.
// Speeds are 16.16 fixed point, so 0x00050000 is 5.0 and 0xFFFD0000 is -3.0.
TEST(St12vsKindB, Starters) {
    struct row {
        uint32_t entry;
        // The word at +244 sets the cost of entry 0609E940, a sixteenth of it rounded toward zero:
        // 100 gives 6, and -17 gives -1, not the -2 of an arithmetic shift.
        int16_t base244;
        uint32_t cost;  // 0: none
        uint8_t action, mode, flag;
        // 9 in vh means that the height speed and its acceleration are not compared. The carry
        // starts at 7, so 7 means kept and 0 means cleared.
        uint32_t vx, vh, ah, carry;
        bool faces;
    };
    // clang-format off
    const row rows[] = {
        {0x0609E7D2, 0, 0, 23, 19, 0, 0x00050000, 9, 9, 0, false},
        {0x0609E804, 0, 0, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0x4000, 7, false},
        {0x0609E83E, 0, 0, 168, 26, 1, 0, 0, 0, 7, true},
        {0x0609E8A4, 0, 0, 216, 27, 0, 0x00080000, 0, 0, 0, false},
        {0x0609E8D6, 0, 0, 217, 27, 0, 0x00080000, 0, 0, 0, false},
        {0x0609E940, 100, 6, 220, 28, 0, 0, 0, 0, 0, false},
        {0x0609E940, -17, 0xFFFFFFFF, 220, 28, 0, 0, 0, 0, 0, false},
        {0x0609E98C, 0, 64, 219, 29, 0, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        for (const bool refused : {false, true}) {
            if (refused && w.cost == 0) continue;
            SCOPED_TRACE(testing::Message()
                         << gt_hex(w.entry) << " " << w.base244 << (refused ? " refused" : ""));
            kind_b_rig r({game::F_0606C5F0, game::F_0606C66E, game::F_0606C62E});
            // Unlike the plain stubs this one really clears 24 bytes, so a value stored there
            // before the call would be lost. It checks that a starter clears first and writes its
            // speeds afterwards.
            r.f.stub(game::F_0606C612, [&](sh2_ctx &) { r.f.fill(A + 136, A + 160, 0); });
            // 0x100 has a zero low byte and must count as accepted, so the starter may not test
            // the whole register for non-zero.
            r.f.stub(game::F_0606D428, [&](sh2_ctx &c) { c.r[0] = refused ? 1 : 0x100; });
            r.f.put8(A + act::ACTION, 9);
            r.f.put16(A + 244, (uint16_t)w.base244);
            r.f.put32(A + act::CARRY, 7);
            r.f.put16(A + 180, 5);
            r.run(w.entry);
            if (w.cost) {
                EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_0606D428).at(0).r[5]), gt_hex(w.cost));
            }
            if (refused) {
                EXPECT_EQ(r.f.get8(A + act::ACTION), 9u);
                // The cost check is the only call allowed on a refusal; the action stays 9.
                EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606D428});
                continue;
            }
            EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
            EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), w.flag);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
            if (w.vh != 9) {
                EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
                EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
            }
            EXPECT_EQ(r.f.get32(A + act::CARRY), w.carry);
            // Only action 219 clears this word; the other starters must leave the 5.
            EXPECT_EQ(r.f.get16(A + 180), w.action == 219 ? 0u : 5u);
            const auto calls = r.called();
            EXPECT_EQ(calls.back() == game::F_0606C66E, w.faces);
            EXPECT_EQ(calls.front() == game::F_0606C62E, w.entry == 0x0609E83E) << "the carried speed first";
        }
    }
}

// Two exits entered by a jump with the frame in place: 0609E818 stores the action in R3 at R14 + R0 and
// the back hop's mode, flag and values, then pops R14 and PR; 0609F224 returns R0 = 1 and pops PR and
// R11 to R14.
TEST(St12vsKindB, ExitsEnteredByAJump) {
    {
        SCOPED_TRACE("0609E818");
        kind_b_rig r;
        r.f.put32(A + act::CARRY, 7);
        r.f.put8(A + act::CROUCH, 1);
        // Pushed in the order a prologue would save them, so PR lies on top and is popped first.
        r.f.push_arg(0x060CAA00u);  // R14
        r.f.push_arg(0x06012344u);  // PR
        const uint32_t sp = r.f.c.r[15];
        // R0 = 86 is the offset of the action byte, and 0x77 is a value no starter writes, so the
        // action read back must have come from R3.
        r.f.c.r[14] = A, r.f.c.r[0] = 86, r.f.c.r[3] = 0x77;
        r.f.run_raw(0x0609E818);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 0x77u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 21u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFC0000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFD0000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00004000");
        EXPECT_EQ(r.f.get32(A + act::CARRY), 7u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "060CAA00");
        EXPECT_EQ(gt_hex(r.f.c.next), "06012344");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("0609F224");
        kind_b_rig r;
        // Each register's own number is its saved value, so a pop into the wrong register shows at
        // once. PR goes last and lies on top, the same layout that the button table's stub
        // unwinds.
        for (uint32_t v : {14u, 13u, 12u, 11u, 0x06012344u}) r.f.push_arg(v);
        const uint32_t sp = r.f.c.r[15];
        // Starts at 0 so that the 1 must come from the exit itself.
        r.f.c.r[0] = 0;
        r.f.run_raw(0x0609F224);
        EXPECT_EQ(r.f.c.r[0], 1u);
        for (int k = 11; k <= 14; ++k) EXPECT_EQ(r.f.c.r[k], (uint32_t)k);
        EXPECT_EQ(gt_hex(r.f.c.next), "06012344");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 20));
    }
}

}  // namespace
