// The stage character's reaction step, command recognisers, action choice and its checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the stage character's guest routines one at a time on a zeroed actor and checks which
// routines they call, in what order, and what they leave in memory. Their callees are stubs, so a
// row sees just the routine it enters. The routines are links of one chain: recognisers are called
// with slot numbers, the attack and special routines turn a slot's flag byte plus pad bits into an
// action and return 1 in r0, and the action choice stops on such a result. Each link is fed by
// hand here, so flags and results are planted before the run.
constexpr uint32_t A = 0x060C1000u;

struct input_rig {
    guest_fixture f{&st291_module};
    explicit input_rig(std::vector<uint32_t> stubs = {}) {
        // The stub returns 0, which the callers take as "nothing done", and ruins r4 as a real
        // callee may. A routine that failed to reload the actor pointer before its next call would
        // pass 0xDEAD0004 on.
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEAD0004; });
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Keeps call order and repeats, so comparing it with a row's list also catches an extra call
    // or a swapped pair.
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Slot records are 4 bytes apart and the tests touch just the first byte: slot 2 lies at A + 298,
// slot 16 at A + 354.
uint32_t flag_of(uint32_t k) {
    return A + 290 + 4 * k;
}

TEST(St291CharInput, ReactionStepAndRecognisers) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t ESC = game::F_0606B144, COMMON = game::F_06069540, OWN = st291::F_0609C096;
    // The escape needs three things at once: the action, a negative acceleration (0xFFFFFFFF is
    // -1) and the pressed bit 0x04. Rows two and three each break one of them. The escape stub
    // returns 0, so the common reactions still follow it; reaction 184 replaces them with the
    // stage's own routine.
    const row rows[] = {
        {"97, falling back, 0x04: the escape", 97, 0, 0xFFFFFFFF, 4, {ESC, COMMON}},
        {"99: no escape", 99, 0, 0xFFFFFFFF, 4, {COMMON}},
        {"96 at acceleration 0: no escape", 96, 0, 0, 4, {COMMON}},
        {"reaction 184: the stage's own", 16, 184, 0, 0, {OWN}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r({ESC, COMMON, OWN});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st291::F_0609FD8C);
        EXPECT_EQ(r.routines(), w.calls);
        // The fields start at 0, so 9999 in both shows that the step refills them whichever
        // reaction path it takes.
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        // A callee entered with the sentinel in PR returns straight to the test, which holds only
        // if the step restored PR and jumped instead of calling.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the reactions by a tail call";
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
    input_rig q({game::F_0606CE6E, game::F_0606925C});
    q.run(0x0609F33C);
    // Nine tables go with slots 8 to 16 in order. The first and last are the same address, so one
    // input sequence feeds both slot 8 and slot 16.
    const uint32_t tables[9] = {0x06092C50, 0x06092CFE, 0x06092CBC, 0x06092CD4, 0x06092E96,
                                0x06092EAE, 0x06092FC2, 0x06092FE0, 0x06092C50};
    ASSERT_EQ(q.f.calls.size(), 10u);
    // Call 0 comes before the recognisers, hence the index 1 + i. The r4 check matters from the
    // second call on, because the stub has ruined the register by then.
    for (uint32_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(q.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(q.f.calls[1 + i].r[6], 8 + i);
        EXPECT_EQ(gt_hex(q.f.calls[1 + i].r[4]), gt_hex(A));
    }
}

TEST(St291CharInput, ActionChoiceOrder) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special, rising, attack;
        std::vector<uint32_t> calls;
    };
    const uint32_t B0 = st291::F_0609F39A, B2 = st291::F_0609F798, B4 = st291::F_0609F974,
                   B1 = st291::F_0609F550, B3 = st291::F_0609F6EC;
    // The mask picks the checks but not their order: 0x1F runs bits 0, 2, 4, 1, 3. A non-zero
    // result ends the walk, so with 0x0A the attack's 1 keeps bit 3 from running. The result is
    // tested as a byte: 0x100 has a low byte of 0, so the walk goes on to B4.
    const row rows[] = {
        {"a reaction pending: nothing", 1, 0x1F, 0, 0, 0, {}},
        {"all five in order", 0, 0x1F, 0, 0, 0, {B0, B2, B4, B1, B3}},
        {"a special ends it", 0, 0x1F, 1, 0, 0, {B0, B2}},
        {"a rising move ends it", 0, 0x1F, 0, 1, 0, {B0, B2, B4}},
        {"a ground attack ends it", 0, 0x0A, 0, 0, 1, {B1}},
        {"only the result's low byte counts", 0, 0x14, 0x100, 0, 0, {B2, B4}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r({B0, B3});
        // These three get a result per row; B0 and B3 keep the rig's 0.
        r.f.stub_ret(B2, w.special);
        r.f.stub_ret(B4, w.rising);
        r.f.stub_ret(B1, w.attack);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(st291::F_0609FA74);
        EXPECT_EQ(r.routines(), w.calls);
    }
}

TEST(St291CharInput, GroundAndAirAttacks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        // Signed, and cast back to a halfword when stored; the charge needs the gauge below its
        // maximum, so 5 of 10 starts it and 10 of 10 does not.
        int16_t gauge, gauge_max;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
    };
    const uint32_t G = st291::F_0609F550, AIR = st291::F_0609F6EC;
    // clang-format off
    const row rows[] = {
        {"slot 2: dash forward toward facing 0", G, 16, {2, 3}, 0, 0, 0, 0, {st291::F_0609C032}, 1, 0},
        {"slot 3: toward facing 1", G, 16, {3}, 0, 0, 0, 0, {st291::F_0609C032}, 1, 1},
        {"action 23: slot 2 not again, slot 4", G, 23, {2, 4}, 0, 0, 0, 0, {st291::F_0609C064}, 1, 9},
        {"action 24: slot 4 not again", G, 24, {4}, 0, 1, 0, 0, {st291::F_0609C1AC}, 1, 9},
        {"nothing held, 0x04: 160", G, 16, {}, 0, 4, 0, 0, {st291::F_0609C0F6}, 1, 9},
        {"forward, 0x01: 163", G, 16, {}, 0x80, 1, 0, 0, {st291::F_0609C1F6}, 1, 9},
        {"forward, 0x04: 161 and the box", G, 16, {}, 0x40, 4, 0, 0, {st291::F_0609C168, game::F_0606E0E0}, 1, 9},
        {"down, 0x04: 168", G, 16, {}, 0x20, 4, 0, 0, {st291::F_0609C264}, 1, 9},
        {"down and forward, 0x01: 163 by the held down", G, 16, {}, 0xA0, 1, 0, 0, {st291::F_0609C1F6}, 1, 9},
        {"0x04 held below the maximum: the charge", G, 16, {}, 0x14, 0, 5, 10, {st291::F_0609C0CA}, 1, 9},
        {"0x04 held at the maximum: nothing", G, 16, {}, 0x14, 0, 10, 10, {}, 0, 9},
        {"air: guard held, 60", AIR, 16, {}, 0x02, 1, 0, 0, {game::F_0606AED8}, 1, 9},
        {"air: down, 0x01: 179", AIR, 16, {}, 0x20, 1, 0, 0, {game::F_0606B122}, 1, 9},
        {"air: down, 0x04: 177", AIR, 16, {}, 0x20, 4, 0, 0, {st291::F_0609C33E}, 1, 9},
        {"air: 0x01: 178", AIR, 16, {}, 0, 1, 0, 0, {st291::F_0609C36E}, 1, 9},
        {"air: 0x04: 176", AIR, 16, {}, 0, 4, 0, 0, {game::F_0606B0BC}, 1, 9},
        {"air: nothing new", AIR, 16, {}, 0, 0, 0, 0, {}, 0, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r({st291::F_0609C032, st291::F_0609C064, st291::F_0609C1AC, st291::F_0609C0F6,
                     st291::F_0609C1F6, st291::F_0609C168, st291::F_0609C264, st291::F_0609C0CA,
                     game::F_0606E0E0, game::F_0606AED8, game::F_0606B122, st291::F_0609C33E,
                     st291::F_0609C36E, game::F_0606B0BC});
        for (uint32_t k : w.slots) r.f.put8(flag_of(k), 1);
        r.f.put8(A + act::ACTION, w.action);
        // 9 is neither direction, so a row that expects 9 proves the facing was left alone.
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        r.run(w.entry);
        EXPECT_EQ(r.routines(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Only the dash forward turns the character, so the facing it wrote tells which slot it
        // used: 0 for slot 2, 1 for slot 3.
        if (!w.calls.empty() && w.calls[0] == st291::F_0609C032) {
            EXPECT_EQ(r.f.get8(flag_of(w.facing == 0 ? 2 : 3)), 0u) << "the slot used cleared";
        }
    }
    // A separate run for the box contents. The box routine is a stub that leaves memory alone, so
    // the request can be read afterwards exactly as it was filled.
    input_rig b({st291::F_0609C168, game::F_0606E0E0});
    b.f.put16(A + act::HELD, 0x80);
    b.f.put16(A + act::PRESSED, 4);
    b.run(st291::F_0609F550);
    // Nine halfwords from offset 6 to 23; 0xFFE0 is -32.
    const uint32_t words[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 5), 26u);
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(b.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

TEST(St291CharInput, SpecialsAndRisingMoves) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> slots;
        uint16_t changed;
        uint32_t setter;  // 0: none
        uint8_t facing;
        uint32_t cleared;  // the slot cleared (0: none)
    };
    const uint32_t S = st291::F_0609F798, R = st291::F_0609F974;
    // clang-format off
    const row rows[] = {
        {"slot 8 with 0x04: the airborne strike", S, {8, 9}, 4, st291::F_0609C3CA, 9, 8},
        {"slot 8 without 0x04: slot 9", S, {8, 9}, 1, st291::F_0609C508, 9, 9},
        {"0x02, slot 11: lane 0 toward facing 1", S, {11}, 2, st291::F_0609C410, 1, 11},
        {"0x01, slots 10 and 12: lane 1 by slot 10", S, {10, 12}, 1, st291::F_0609C440, 0, 10},
        {"0x01, slot 13: the dash at 8.0", S, {13}, 1, st291::F_0609C4A4, 1, 13},
        {"0x04, slot 10: lane 2", S, {10}, 4, st291::F_0609C472, 0, 10},
        {"0x04, slot 12: the dash at 16.0", S, {12}, 4, st291::F_0609C4D6, 0, 12},
        {"0x02 without slots 10 and 11: nothing", S, {12}, 2, 0, 9, 0},
        {"rising, 0x01, slot 12: the dash", R, {12, 16}, 1, st291::F_0609C4A4, 0, 12},
        {"rising, 0x01, slot 16: action 224 at 2.0", R, {16}, 1, st291::F_0609C564, 9, 16},
        {"rising, 0x04, slot 13", R, {13}, 4, st291::F_0609C4D6, 1, 13},
        {"rising, 0x04, slot 16: action 224 at 8.0", R, {16}, 4, st291::F_0609C59C, 9, 16},
        {"rising, nothing changed", R, {16}, 0, 0, 9, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r({st291::F_0609C3CA, st291::F_0609C508, st291::F_0609C410, st291::F_0609C440,
                     st291::F_0609C472, st291::F_0609C4A4, st291::F_0609C4D6, st291::F_0609C564,
                     st291::F_0609C59C});
        for (uint32_t k : w.slots) r.f.put8(flag_of(k), 1);
        r.f.put8(A + act::FACING, 9);
        // These routines go by the changed bits; the pressed and held words stay 0 here.
        r.f.put16(A + act::CHANGED, w.changed);
        r.run(w.entry);
        EXPECT_EQ(r.routines(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        // This is the result on which the action choice ends its walk.
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Using one slot must not consume another: in the row with slots 12 and 16, slot 16 still
        // holds 1. Rows without a setter name slot 0, which matches none, so their flags must all
        // survive.
        for (uint32_t k : w.slots) EXPECT_EQ(r.f.get8(flag_of(k)), k == w.cleared ? 0u : 1u) << "slot " << k;
    }
}

}  // namespace
