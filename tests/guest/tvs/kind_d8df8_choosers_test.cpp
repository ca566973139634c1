// Fighter kind D8DF8's air attack chooser, its two sequence-move choosers and its input step at
// TVS.BIN's addresses: which starter each pad state and done byte reaches, the facing written before it,
// the done byte cleared after it (and the others kept), the result, and the input step's order of
// choosers by the check flags +273.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t AIR = 0x0609825C, AIR_STANDING = 0x060982A0, SEQ = 0x06098308, SHORT = 0x060984E4,
                   INPUT = 0x060985E4;
constexpr uint32_t GUARD = 0x0606C3A8, A179 = 0x0606C5F2, A177 = 0x06094EAE, A178 = 0x06094EDE,
                   A176 = 0x0606C58C, A56 = 0x06094F3A, A220 = 0x06095078, LANE0 = 0x06094F80,
                   LANE1 = 0x06094FB0, LANE2 = 0x06094FE2, DASH8 = 0x06095014, DASH16 = 0x06095046,
                   LEAP1 = 0x060950D4, LEAP4 = 0x0609510C;
constexpr uint32_t MOVEMENT = 0x06097F0A, GROUND = 0x060980C0;
const std::vector<uint32_t> STARTERS = {GUARD, A179,  A177,  A178,  A176,   A56,   A220,
                                        LANE0, LANE1, LANE2, DASH8, DASH16, LEAP1, LEAP4};

constexpr uint32_t done_of(uint32_t slot) {
    return F + 288 + 4 * slot + 2;
}

struct rig {
    guest_fixture f{&tvs_module};
    uint32_t facing_seen = 0xFF;  // the facing the starter found
    rig() {
        for (uint32_t a : STARTERS)
            f.stub(a, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                facing_seen = f.get8(F + 187);
                c.r[0] = 0;  // a refusal: the chooser's result does not look at it
            });
        f.put8(F + 187, 0x55);
        f.c.r[4] = F;
    }
    std::vector<uint32_t> starters() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            for (uint32_t a : STARTERS)
                if (c.addr == a) v.push_back(a);
        return v;
    }
};

// The air attack chooser: the guard wins over every button, the low stance's pair, the standing pair
// (also entered at 060982A0 with the held word in the stack word); a refused start still gives 1.
TEST(TvsKindD8df8Choosers, AirAttack) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    } rows[] = {
        {"guard held with both buttons", AIR, 0x0022, 0x0005, GUARD},
        {"low stance, both buttons: 0x0001 wins", AIR, 0x0020, 0x0005, A179},
        {"low stance, 0x0004: 177 (gauge refused)", AIR, 0x0020, 0x0004, A177},
        {"low stance, no button", AIR, 0x0020, 0x0002, 0},
        {"standing 0x0001", AIR, 0x0080, 0x0001, A178},
        {"standing 0x0004", AIR, 0x0000, 0x0004, A176},
        {"standing, no button", AIR, 0x0041, 0x0000, 0},
        {"continuation 0x0001", AIR_STANDING, 0x0020, 0x0005, A178},
        {"continuation 0x0004", AIR_STANDING, 0x0022, 0x0004, A176},
        {"continuation, no button", AIR_STANDING, 0x0022, 0x0000, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(F + 418, r.held);
        g.f.put16(F + 420, r.pressed);
        if (r.entry == AIR_STANDING) {
            g.f.push_arg(SH2_SENTINEL_PR);  // PR pushed on entry, the held word below it
            g.f.push_arg((uint32_t)r.held << 16);
        }
        if (r.entry == AIR_STANDING) {
            EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        } else {
            g.f.run(r.entry);
        }
        EXPECT_EQ(g.starters(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(F + 187), 0x55u);
        g.f.expect_ram_only({});
    }
}

struct seq_row {
    const char *name;
    uint16_t k;
    std::vector<uint32_t> done;  // slots whose done byte is 1
    uint32_t starter;            // 0: none
    uint32_t facing;             // 0x55: untouched
    uint32_t cleared;            // the slot consumed
};

void run_seq(uint32_t entry, const seq_row &r) {
    SCOPED_TRACE(r.name);
    rig g;
    g.f.put16(F + 422, r.k);
    for (uint32_t s : r.done) g.f.put8(done_of(s), 1);
    g.f.run(entry);
    EXPECT_EQ(g.starters(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
    EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
    if (r.starter) {
        EXPECT_EQ(g.facing_seen, r.facing);
    }
    EXPECT_EQ(g.f.get8(F + 187), r.starter ? r.facing : 0x55u);
    for (uint32_t s : r.done) EXPECT_EQ(g.f.get8(done_of(s)), s == r.cleared && r.starter ? 0u : 1u) << s;
    std::vector<ram_range> ok = {{F + 187, F + 188}};
    if (r.starter) ok.push_back({done_of(r.cleared), done_of(r.cleared) + 1});
    g.f.expect_ram_only(ok);
}

// The sequence-move chooser: slot 8 only with K 0x0004, slot 9 with any K, then K 0x0002 / 0x0001 /
// 0x0004 in that order over slots 10, 11 (and 12, 13 from 0x0001 on); the first match is consumed.
TEST(TvsKindD8df8Choosers, SequenceMoves) {
    const seq_row rows[] = {
        {"slot 8 with K 0x0004", 0x0004, {8, 9}, A56, 0x55, 8},
        {"slot 8 without K 0x0004 goes on to slot 9", 0x0001, {8, 9}, A220, 0x55, 9},
        {"slot 8 alone without K 0x0004", 0x0003, {8}, 0, 0x55, 0},
        {"slot 9 refused for gauge: cleared, 1", 0x0000, {9}, A220, 0x55, 9},
        {"slot 10, K 0x0003: 0x0002 first", 0x0003, {10}, LANE0, 0, 10},
        {"slot 11, K 0x0002", 0x0002, {11, 12}, LANE0, 1, 11},
        {"slot 12, K 0x0002 only: nothing", 0x0002, {12, 13}, 0, 0x55, 0},
        {"slots 10 and 11, K 0x0001: slot 10", 0x0001, {10, 11}, LANE1, 0, 10},
        {"slot 11, K 0x0001", 0x0001, {11}, LANE1, 1, 11},
        {"slot 12, K 0x0001", 0x0001, {12, 13}, DASH8, 0, 12},
        {"slot 13, K 0x0001", 0x0001, {13}, DASH8, 1, 13},
        {"slot 10, K 0x0004", 0x0004, {10}, LANE2, 0, 10},
        {"slot 11, K 0x0004", 0x0004, {11, 13}, LANE2, 1, 11},
        {"slot 12, K 0x0005: 0x0001 first", 0x0005, {12}, DASH8, 0, 12},
        {"slot 12, K 0x0004", 0x0004, {12}, DASH16, 0, 12},
        {"slot 13, K 0x0004", 0x0004, {13}, DASH16, 1, 13},
        {"slot 16 is not this chooser's", 0x0005, {16}, 0, 0x55, 0},
    };
    for (const auto &r : rows) run_seq(SEQ, r);
}

// The short sequence-move chooser: slots 12, 13 and 16 by K 0x0001 then 0x0004; slot 16 keeps the facing.
TEST(TvsKindD8df8Choosers, ShortSequenceMoves) {
    const seq_row rows[] = {
        {"slot 12, K 0x0001", 0x0001, {12, 13, 16}, DASH8, 0, 12},
        {"slot 13, K 0x0001", 0x0001, {13, 16}, DASH8, 1, 13},
        {"slot 16, K 0x0001", 0x0001, {16}, LEAP1, 0x55, 16},
        {"slot 12, K 0x0004", 0x0004, {12}, DASH16, 0, 12},
        {"slot 13, K 0x0004", 0x0004, {13, 16}, DASH16, 1, 13},
        {"slot 16, K 0x0004", 0x0004, {16}, LEAP4, 0x55, 16},
        {"slot 16, K 0x0005: 0x0001 first", 0x0005, {16}, LEAP1, 0x55, 16},
        {"slot 16, K 0: nothing", 0x0000, {16}, 0, 0x55, 0},
        {"slots 10 and 11 are not this chooser's", 0x0007, {10, 11}, 0, 0x55, 0},
    };
    for (const auto &r : rows) run_seq(SHORT, r);
}

// The input step: nothing while a reaction is pending; else the choosers the flags allow in the order
// movement, sequence, short sequence, ground, air, the first result 1 (of the last four) ending it.
TEST(TvsKindD8df8Choosers, InputStepOrder) {
    const uint32_t SEQ_C = SEQ, SHORT_C = SHORT, AIR_C = AIR;
    struct {
        const char *name;
        uint8_t reaction, flags;
        uint32_t taker;  // the chooser that returns 1 (0: none)
        std::vector<uint32_t> order;
    } rows[] = {
        {"a reaction: none", 26, 0x1F, 0, {}},
        {"all, none takes", 0, 0x1F, 0, {MOVEMENT, SEQ_C, SHORT_C, GROUND, AIR_C}},
        {"movement's result is not looked at", 0, 0x1F, MOVEMENT, {MOVEMENT, SEQ_C, SHORT_C, GROUND, AIR_C}},
        {"the sequence chooser takes", 0, 0x1F, SEQ_C, {MOVEMENT, SEQ_C}},
        {"the short chooser takes", 0, 0x1E, SHORT_C, {SEQ_C, SHORT_C}},
        {"the ground chooser takes", 0, 0x0A, GROUND, {GROUND}},
        {"air only", 0, 0x08, AIR_C, {AIR_C}},
        {"movement only", 0, 0x01, 0, {MOVEMENT}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {MOVEMENT, SEQ_C, SHORT_C, GROUND, AIR_C})
            f.stub(a, [&, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = a == r.taker ? 1u : 0u;
            });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.flags);
        f.c.r[4] = F;
        f.run(INPUT);
        std::vector<uint32_t> order;
        for (const call_rec &c : f.calls) order.push_back(c.addr);
        EXPECT_EQ(order, r.order);
        f.expect_ram_only({});
    }
}

}  // namespace
