// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the command routine that steps the sequence
// slots, the input routine that runs the choosers by the check flags, the basic-move chooser and the
// four command-move choosers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t BASIC = 0x060A8462, SEQ = 0x060A887A, SHORT = 0x060A8B14, DASH = 0x060A8614,
                   KEEP = 0x060A879A;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The command routine: the common slots, then slots 8 to 14 with their tables, whatever the fighter's
// state.
TEST(TvsFighterBInput, CommandRoutineStepsEverySlot) {
    const uint32_t tables[] = {0x060D7C28, 0x060D7C40, 0x060D7E32, 0x060D7E44,
                               0x060D7E86, 0x060D7E9E, 0x060D7C58};
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E, spend);
    f.stub(0x06069430, spend);
    f.put8(F + 275, 9);
    f.put8(F + 86, 200);
    f.c.r[4] = F;
    f.run(0x060A8414);
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(f.calls[0].pr, 0x060A8420u);
    for (int s = 8; s <= 14; ++s) {
        SCOPED_TRACE(s);
        const call_rec &c = f.calls[s - 7];
        EXPECT_EQ(c.addr, 0x06069430u);
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[5], tables[s - 8]);
        EXPECT_EQ(c.r[6], (uint32_t)s);
    }
    f.expect_ram_only({});
}

// The input routine: nothing while a reaction is pending; the basic chooser first (its result not
// read), then 0x04, 0x10, 0x02, 0x08; a chooser that started a move (low byte of R0) ends the call.
TEST(TvsFighterBInput, InputRoutineRunsChoosers) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t basic, seq, shrt, dash;
        std::vector<uint32_t> want;
    } rows[] = {
        {"reaction pending", 5, 0x1F, 0, 0, 0, 0, {}},
        {"all, none starts", 0, 0x1F, 0, 0, 0, 0, {BASIC, SEQ, SHORT, DASH, KEEP}},
        {"basic result ignored", 0, 0x05, 1, 0, 0, 0, {BASIC, SEQ}},
        {"0x04 starts", 0, 0x1F, 0, 1, 0, 0, {BASIC, SEQ}},
        {"0x100 counts as 0", 0, 0x1E, 0, 0x100, 0x200, 0, {SEQ, SHORT, DASH, KEEP}},
        {"0x10 starts", 0, 0x1A, 0, 0, 1, 0, {SHORT}},
        {"0x02 starts", 0, 0x0A, 0, 0, 0, 1, {DASH}},
        {"other bits", 0, 0xE0, 0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        for (auto [fn, r0] : {std::pair{BASIC, r.basic}, std::pair{SEQ, r.seq}, std::pair{SHORT, r.shrt},
                              std::pair{DASH, r.dash}, std::pair{KEEP, 1u}})
            f.stub(fn, [r0 = r0](sh2_ctx &c) {
                c.r[0] = r0;
                spend(c);
            });
        f.c.r[4] = F;
        f.run(0x060A8BCC);
        EXPECT_EQ(addrs(f), r.want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
    }
}

// The listed entries inside the input routine, with its frame (R14, PR) pushed: 060A8BF0 resumes the
// routine from its start, 060A8C0A from the 0x10 test on T (set: the bit clear).
TEST(TvsFighterBInput, InputRoutineInnerEntries) {
    expect_interpreted({0x060A8BF0, 0x060A8C0A});
}

// The basic-move chooser: the first rule that matches ends in its starter (a jump, R4 = the fighter,
// R14 popped); the facing is written before a turn.
TEST(TvsFighterBInput, BasicMoves) {
    constexpr uint32_t DEPTH = 0x0606D72C, A40 = 0x0606C294, A42 = 0x0606C2F0, A44 = 0x0606C34C,
                       JUMP = 0x0606C01E, TURN = 0x0606BF7C, CTURN = 0x0606BFC4, CROUCH = 0x0606BF2C,
                       RISE = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0, NONE = 0;
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t starts;
        uint8_t facing_after;
    } rows[] = {
        {"depth line", 0x0800, 16, 0, 0, DEPTH, 0},
        {"0x12 while jumping", 0x0012, 25, 0, 0, A42, 0},
        {"0x22", 0x0022, 16, 0, 0, A44, 0},
        {"0x02", 0x0002, 16, 0, 0, A40, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"no jump while jumping", 0x0010, 25, 0, 0, NONE, 0},
        {"jumping, crouched: rise", 0x0010, 25, 0, 1, RISE, 0},
        {"stand, 0x80: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"stand, 0x40: turn", 0x0040, 16, 0, 0, TURN, 1},
        {"stand, 0xC0: turn first", 0x00C0, 16, 0, 0, TURN, 1},
        {"stand, facing 1, 0x80: turn", 0x0080, 16, 1, 0, TURN, 0},
        {"stand, 0xA0: crouch first", 0x00A0, 16, 0, 0, CROUCH, 0},
        {"turning already", 0x0040, 17, 0, 0, NONE, 0},
        {"crouched, 0x40: crouching turn", 0x0060, 16, 0, 1, CTURN, 1},
        {"crouched turn running", 0x0040, 19, 0, 1, RISE, 0},
        {"walking on", 0x0080, 22, 0, 0, NONE, 0},
        {"walking, nothing: stand", 0x0000, 22, 0, 0, STAND, 0},
        {"walking, 0x20: crouch", 0x0020, 22, 0, 0, CROUCH, 0},
        {"facing 2: no walk", 0x0080, 16, 2, 0, NONE, 2},
        {"B = 2: only the stop", 0x0000, 22, 0, 2, STAND, 0},
        {"action 21 crouched", 0x0000, 21, 0, 1, NONE, 0},
        {"action 1 walks", 0x0040, 1, 1, 0, WALK, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {DEPTH, A40, A42, A44, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND}) f.stub(a);
        f.put16(F + 418, r.held);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.put8(F + 272, r.crouch);
        f.c.r[4] = F;
        f.run(0x060A8462);
        EXPECT_EQ(addrs(f), r.starts ? std::vector<uint32_t>{r.starts} : std::vector<uint32_t>{});
        if (r.starts) {
            EXPECT_EQ(f.calls[0].r[4], F);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The command-move choosers: which starter a completed slot or a press starts, the facing written
// first, the done flag consumed after, R0 = 1 when a move started.
TEST(TvsFighterBInput, CommandMoves) {
    constexpr uint32_t S_46 = 0x0606DA2E;
    struct slot {
        uint16_t off;
    };
    struct row {
        const char *name;
        uint32_t chooser;
        std::vector<uint16_t> done;
        uint8_t action;
        uint16_t held, pressed, changed;
        uint32_t starts;
        int facing;  // -1: unchanged
        std::vector<uint16_t> still_set;
    } rows[] = {
        {"slots 1 and 14: slot 1", SEQ, {294, 346}, 16, 0, 0, 0x0004, S_46, -1, {346}},
        {"slot 14, 0x0005", SEQ, {346}, 16, 0, 0, 0x0005, 0x060A672A, -1, {}},
        {"slot 14, 0x1004", SEQ, {346}, 16, 0, 0, 0x1004, 0x060A672A, -1, {}},
        {"slot 14, 0x1000", SEQ, {346}, 16, 0, 0, 0x1000, 0x060A675C, -1, {}},
        {"slot 14, 0x0008: nothing", SEQ, {346}, 16, 0, 0, 0x0008, 0, -1, {346}},
        {"slots 8 and 14, 0x0001", SEQ, {322, 346}, 16, 0, 0, 0x0001, 0x060A66F8, -1, {322}},
        {"slots 10 and 12, 0x0001: 12", SEQ, {330, 338}, 16, 0, 0, 0x0001, 0x060A6630, 0, {330}},
        {"slots 10 and 11, 0x0004: 10", SEQ, {330, 334}, 16, 0, 0, 0x0004, 0x060A658C, 0, {334}},
        {"slot 9, 0x0001", SEQ, {326}, 16, 0, 0, 0x0001, 0x060A65B8, 1, {}},
        {"slot 8, 0x0005", SEQ, {322}, 16, 0, 0, 0x0005, 0x060A65B8, 0, {}},
        {"slot 13, 0x0004 (0x10)", SHORT, {342}, 16, 0, 0, 0x0004, 0x060A6662, 1, {}},
        {"slot 12, 0x0001 (0x10)", SHORT, {338}, 16, 0, 0, 0x0001, 0x060A6630, 0, {}},
        {"D = 0xC0", DASH, {}, 16, 0x00C0, 0x0005, 0, 0, -1, {}},
        {"D = 0x10", DASH, {}, 16, 0x0010, 0x0005, 0, 0, -1, {}},
        {"D = 0x60, 0x04", DASH, {}, 16, 0x0060, 0x0004, 0, 0x060A64AA, -1, {}},
        {"D = 0x20, 0x04", DASH, {}, 16, 0x0020, 0x0004, 0, 0x060A6478, -1, {}},
        {"D = 0x20, 0x01", DASH, {}, 16, 0x0020, 0x0001, 0, 0x060A64DC, -1, {}},
        {"D = 0x40, 0x05", DASH, {}, 16, 0x0040, 0x0005, 0, 0x0606C472, -1, {}},
        {"D = 0, 0x01", DASH, {}, 16, 0, 0x0001, 0, 0x060A6446, -1, {}},
        {"D = 0, 0x04", DASH, {}, 16, 0, 0x0004, 0, 0x060A63AA, -1, {}},
        {"action 23, slots 2 and 4", DASH, {298, 306}, 23, 0, 0, 0, 0x060A6344, -1, {298}},
        {"slots 2 and 3: slot 2", DASH, {298, 302}, 16, 0, 0, 0, 0x060A62E0, 0, {302}},
        {"slot 3", DASH, {302}, 16, 0, 0, 0, 0x060A62E0, 1, {}},
        {"slot 4 in action 24", DASH, {306}, 24, 0, 0, 0, 0, -1, {306}},
        {"0x08: slot 2", KEEP, {298}, 16, 0, 0, 0, 0x060A6312, 0, {}},
        {"0x08: H = 0x23", KEEP, {}, 16, 0x0023, 0x0005, 0, 0x0606C3A8, -1, {}},
        {"0x08: H = 0x20, N = 0x04", KEEP, {}, 16, 0x0020, 0x0004, 0, 0x0606C5AE, -1, {}},
        {"0x08: H = 0, N = 0x04", KEEP, {}, 16, 0, 0x0004, 0, 0x0606C58C, -1, {}},
        {"0x08: H = 0, N = 0x05", KEEP, {}, 16, 0, 0x0005, 0, 0x060A650E, -1, {}},
    };
    const std::vector<uint32_t> starters = {
        S_46,       0x060A672A, 0x060A66F8, 0x060A66C8, 0x060A675C, 0x060A65B8, 0x060A65F6,
        0x060A6630, 0x060A6662, 0x060A6550, 0x060A658C, 0x060A64AA, 0x060A6478, 0x060A64DC,
        0x060A6414, 0x060A6446, 0x060A63AA, 0x0606C472, 0x060A6344, 0x060A62E0, 0x060A6312,
        0x0606C3A8, 0x0606C5AE, 0x0606C58C, 0x060A650E, 0x0606F5B0};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : starters) f.stub(a, spend);
        f.put8(F + 187, 7);
        for (uint16_t off : r.done) f.put8(F + off, 1);
        f.put8(F + 86, r.action);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(r.chooser);
        EXPECT_EQ(f.c.r[0] & 0xFFu, r.starts ? 1u : 0u);
        EXPECT_EQ(addrs(f), r.starts ? std::vector<uint32_t>{r.starts} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint16_t off : r.done) {
            bool kept = false;
            for (uint16_t s : r.still_set) kept |= s == off;
            EXPECT_EQ(f.get8(F + off), kept ? 1u : 0u) << off;
        }
    }
}

// The press with one side held starts 161 and registers the fighter's box through the descriptor.
TEST(TvsFighterBInput, BoxOfTheSideButton) {
    guest_fixture f(&tvs_module);
    f.stub(0x060A6414, spend);
    f.stub(0x0606F5B0, spend);
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    f.c.r[4] = F;
    f.run(DASH);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{0x060A6414, 0x0606F5B0}));
    EXPECT_EQ(f.calls[1].r[4], F);
    constexpr uint32_t D = 0x060E2390;
    EXPECT_EQ(f.calls[1].r[5], D);
    EXPECT_EQ(f.get8(D + 4), 184u);
    EXPECT_EQ(f.get8(D + 5), 28u);
    const uint16_t words[] = {16, (uint16_t)-64, 0, 48, 32, 32, 16, (uint16_t)-64, 0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f.get16(D + 6 + 2 * k), words[k]) << k;
}

}  // namespace
