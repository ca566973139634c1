// Tails that pop their caller's frame: five this stage shares with other stages (a setter's speed
// stores and floor store, two checks' result 0, the long rush's body) and four of its own (the far band's
// press, the store-and-jump, the epilogue of six words, the satellites' mode-set stores).
#include <gtest/gtest.h>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000;

TEST(St271SharedTails, SpeedStoresAndResultZero) {
    struct row {
        const char *name;
        uint32_t entry, pushed;      // the words the caller pushed (the local longword counted)
        uint32_t r0_in;              // the offset the setters hand over in R0
        uint32_t r0_after, pr_word;  // pr_word: which pushed word is PR
    };
    const row rows[] = {
        {"the speed stores at R14 + R0, + 4 and + 76", 0x06099770, 2, 136, 136, 1},
        {"the floor store at R14 + R0 + 8, +272 and +212 cleared", 0x06099866, 2, 120, 212, 1},
        {"the result 0", 0x0609F224, 5, 136, 0, 3},
        {"the result 0 with PR, R13 and R14 popped", 0x0609F328, 3, 136, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0xEE);
        f.c.r[14] = A;
        f.c.r[0] = w.r0_in;
        f.c.r[3] = 0x00040000;
        f.c.r[4] = 0;
        for (uint32_t k = 0; k < w.pushed; ++k) f.push_arg(0xA5A50000u + k);
        const uint32_t sp = f.c.r[15];
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4 * w.pushed)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(0xA5A50000u + w.pr_word)) << "returns to the PR popped";
        if (w.pushed == 3) {
            EXPECT_EQ(gt_hex(f.c.r[13]), "A5A50001");
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        }
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0_after));
        const bool stores = w.entry == 0x06099770, floor = w.entry == 0x06099866;
        EXPECT_EQ(gt_hex(f.get32(A + 136)), stores ? "00040000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), stores ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 212)), stores || floor ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 128)), floor ? "00040000" : "EEEEEEEE");
        EXPECT_EQ(f.get8(A + 272), floor ? 0u : 0xEEu) << "a byte";
        EXPECT_EQ(f.get8(A + 273), 0xEEu);
        EXPECT_EQ(gt_hex(f.get32(A + 120)), "EEEEEEEE") << "nothing at R14 + R0";
        EXPECT_EQ(gt_hex(f.get32(A + 144)), "EEEEEEEE") << "nothing else";
    }
}

TEST(St271SharedTails, OwnTailsStoreThenPopTheirCallersFrame) {
    struct row {
        const char *name;
        uint32_t entry, pushed;  // the caller's words: R14 ... then PR last
        uint32_t r0, r2, r3;
        uint32_t jump;  // the tail jump's target, 0: a return
    };
    const uint32_t JUMP_TO = 0x06070000u;
    const row rows[] = {
        {"060A1CE0: R11 at R14 + 420, on to the turn", 0x060A1CE0u, 8, act::PRESSED, 0, 0, game::F_0606EEFE},
        {"060A2252: R2's byte at R14 + 272, on to R3", 0x060A2252u, 2, act::CROUCH, 0x101, JUMP_TO, JUMP_TO},
        {"060A5BE2: the mode-set stores", 0x060A5BE2u, 2, act::MODE_TIMER, 0x2000, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0xEE);
        f.stub(w.jump ? w.jump : 0x06070100u, [](sh2_ctx &c) { c.r[0] = 0x55; });
        for (uint32_t k = 0; k + 1 < w.pushed; ++k) f.push_arg(0xA5A50000u + k);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A;
        f.c.r[13] = 0x060C3000u;
        f.c.r[11] = 1;
        f.c.r[0] = w.r0;
        f.c.r[2] = w.r2;
        f.c.r[3] = w.r3;
        f.c.r[4] = 0;
        f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4 * w.pushed)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000") << "the caller's R14";
        if (w.jump) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, w.jump);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        if (w.entry == 0x060A1CE0u) {
            EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), "060C3000");
            EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50006") << "R8 popped before the jump";
        } else if (w.entry == 0x060A2252u) {
            EXPECT_EQ(f.get8(A + act::CROUCH), 1u) << "the low byte";
            EXPECT_EQ(f.get8(A + act::CROUCH + 1), 0xEEu);
        } else {
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
            EXPECT_EQ(f.get8(A + act::MOTION), 3u);
            for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(f.get32(A + off), 0x2000u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 0u);
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0xEEEEu) << "the tail leaves +180";
        }
    }
}

// 060A3A6E, the epilogue of six words (VS.BIN's 0609E7D0 code): the top word into R14, then MACL, PR,
// R12, R13 and R14 in this order, and the return to the popped PR; nothing else changes.
TEST(St271SharedTails, EpilogueOfSixWords) {
    guest_fixture f{&st271_module};
    f.fill(A, A + 448, 0xEE);
    const uint32_t sp = f.c.r[15];
    f.push_arg(0xA5A5000Eu);  // R14, the caller's
    f.push_arg(0xA5A5000Du);  // R13
    f.push_arg(0xA5A5000Cu);  // R12
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0xA5A50011u);  // MACL
    f.push_arg(0xA5A5001Eu);  // the word popped first
    f.c.r[14] = A;
    f.c.r[0] = 0x77;
    f.c.pr = 0x0F0F0F0Fu;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A3A6Eu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "six words popped";
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E") << "the last pop wins";
    EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
    EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
    EXPECT_EQ(gt_hex(f.c.macl), "A5A50011");
    EXPECT_EQ(gt_hex(f.c.r[0]), "00000077");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.get32(A + 136)), "EEEEEEEE");
}

// The rush's spawn tail (the opposite facing and word +174 after the record's other fields) and the long
// rush's body from its frame test (R1 = 15, R4 = the frame): the slide up to the last frame, the spawn on
// the first tick of frames 1, 5, 9 and 13 by a jump once PR and R14 are popped, else a return.
TEST(St271SharedTails, RushBodyAndSpawnTail) {
    constexpr uint32_t Q = game::SPAWN_REQUEST;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r1, r4;  // the last frame, the frame (the tail: R4 the record)
        uint8_t facing;
        uint16_t timer;
        bool moves, spawns;
    };
    const row rows[] = {
        {"body, frame 1, first tick: slides, spawns", 0x0609AD60u, 15, 1, 0, 0, true, true},
        {"body, frame 13, facing 1: slides back, spawns", 0x0609AD60u, 15, 13, 1, 0, true, true},
        {"body, frame 5, later tick: slides only", 0x0609AD60u, 15, 5, 0, 3, true, false},
        {"body, frame 15: slides only", 0x0609AD60u, 15, 15, 0, 0, true, false},
        {"body, frame 16: nothing", 0x0609AD60u, 15, 16, 0, 0, false, false},
        {"body, frame 9 past a last frame 7: nothing", 0x0609AD60u, 7, 9, 0, 0, false, false},
        {"tail, facing 0", 0x0609AD0Cu, 0, Q, 0, 0, false, true},
        {"tail, facing 1", 0x0609AD0Cu, 0, Q, 1, 0, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.stub(game::F_06077FFC, [](sh2_ctx &) {});
        f.fill(A, A + 448, 0xEE);
        f.fill(Q, Q + 64, 0x77);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00020000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.push_arg(0xA5A50000u);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A;
        f.c.r[1] = w.r1;
        f.c.r[4] = w.r4;
        f.c.r[0] = w.entry == 0x0609AD0Cu ? act::FACING : 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8)) << "R14 and PR popped";
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(!w.moves   ? 0x01000000u
                                                      : w.facing ? 0x00FE0000u
                                                                 : 0x01020000u));
        ASSERT_EQ(f.calls.size(), w.spawns ? 1u : 0u);
        EXPECT_EQ(f.get8(Q + 55), w.spawns ? 1u - w.facing : 0x77u);
        EXPECT_EQ(f.get16(Q + 46), w.spawns ? 9u : 0x7777u);
        if (!w.spawns) continue;
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        const bool body = w.entry == 0x0609AD60u;
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), body ? gt_hex(f.get32(A + act::X)) : "77777777");
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), body ? "00800000" : "77777777");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), body ? "00300000" : "77777777");
        for (uint32_t off = 16; off <= 36; off += 4)
            EXPECT_EQ(gt_hex(f.get32(Q + off)), body ? "00000000" : "77777777");
        EXPECT_EQ(f.get16(Q + 42), body ? 0x0200u : 0x7777u);
        EXPECT_EQ(f.get16(Q + 50), body ? 128u : 0x7777u);
        EXPECT_EQ(f.get8(Q + 52), body ? 65u : 0x77u);
        EXPECT_EQ(f.get8(Q + 54), body ? 0u : 0x77u);
        EXPECT_EQ(gt_hex(f.get32(Q + 0)), "77777777") << "the owner is left";
        EXPECT_EQ(f.get16(Q + 40), 0x7777u);
        EXPECT_EQ(f.get16(Q + 48), 0x7777u);
    }
}

// 0609AC00: the leap's landing tail (R0 = 282, R3 = the count read): the count raised, the record's
// position, scale, handed-on word and facing, and GAME.BIN's pair of objects by a jump; nothing else of
// the record changes.
TEST(St271SharedTails, LeapLandingTail) {
    constexpr uint32_t Q = game::SPAWN_REQUEST;
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f{&st271_module};
        f.stub(game::F_0607862C, [](sh2_ctx &) {});
        f.fill(A, A + 448, 0xEE);
        f.fill(Q, Q + 64, 0x77);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.c.r[4] = A, f.c.r[0] = 282, f.c.r[3] = 0;
        f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609AC00u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get8(A + 282), 1u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), "01000000");
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00800000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00300000");
        EXPECT_EQ(f.get16(Q + 42), 0x0120u);
        EXPECT_EQ(f.get16(Q + 46), 9u);
        EXPECT_EQ(f.get8(Q + 55), facing);
        EXPECT_EQ(gt_hex(f.get32(Q + 16)), "77777777") << "the leap leaves the speeds of the record";
        EXPECT_EQ(f.get16(Q + 50), 0x7777u);
        EXPECT_EQ(f.get8(Q + 52), 0x77u);
    }
}

}  // namespace
