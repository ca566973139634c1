// The button checks of the character type of parameter block 0x0609364C: dashes and ground attacks,
// air attacks and special sequences, with their inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "type_364c_rig.h"
#include "guest/st03vs/module.h"
#include "stage/game_checks_cases.h"

namespace {

constexpr uint32_t A = TC_A;
constexpr uint32_t GROUND = 0x0609DD28, AIR = 0x0609DE9A, SPECIAL = 0x0609DF30;
constexpr uint32_t DASH = 0x0609D2F2, BACK = 0x0609D324, S168 = 0x0609D386, S216 = 0x0609D3F0,
                   S217 = 0x0609D3BE, S218 = 0x0609D488, S219 = 0x0609D450, S220 = 0x0609D4F8,
                   S221 = 0x0609D4C0, S222 = 0x0609D530;
constexpr uint32_t BOX = 0x0609793C;

const uint32_t GROUND_CALLEES[] = {DASH,
                                   BACK,
                                   S168,
                                   game::F_0606AF70,
                                   game::F_0606AF0C,
                                   game::F_0606AFA2,
                                   game::F_0606AF3E,
                                   game::F_0606B058,
                                   game::F_0606E0E0};

TEST(St03vsType364cChecks, GroundCheck) {
    constexpr uint32_t KEEP = 0xEE;
    struct {
        const char *name;
        uint8_t action;
        uint8_t slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint32_t facing;                 // KEEP: untouched
        uint8_t slot2_, slot3_, slot4_;  // afterwards
    } rows[] = {
        {"slot 2 dashes toward +X", 16, 1, 0, 0, 0, 0, {DASH}, 1, 0, 0, 0, 0},
        {"slot 3 dashes toward -X", 16, 0, 1, 0, 0, 0, {DASH}, 1, 1, 0, 0, 0},
        {"slot 2 wins over slot 3", 16, 1, 1, 0, 0, 0, {DASH}, 1, 0, 0, 1, 0},
        {"slot 4 backs off", 16, 0, 0, 1, 0, 0, {BACK}, 1, KEEP, 0, 0, 0},
        {"action 23 ignores slots 2 and 3", 23, 1, 1, 1, 0, 0, {BACK}, 1, KEEP, 1, 1, 0},
        {"action 23 without slot 4", 23, 1, 1, 0, 0, 1, {game::F_0606AF70}, 1, KEEP, 1, 1, 0},
        {"action 24 ignores slot 4", 24, 0, 0, 1, 0, 4, {game::F_0606AF0C}, 1, KEEP, 0, 0, 1},
        {"action 24 takes slot 3", 24, 0, 1, 1, 0, 0, {DASH}, 1, 1, 0, 0, 1},
        {"a flag of 2 is not complete", 16, 2, 2, 2, 0, 0, {}, 0, KEEP, 2, 2, 2},
        {"no direction, 0x01", 16, 0, 0, 0, 0x0F, 0x05, {game::F_0606AF70}, 1, KEEP, 0, 0, 0},
        {"no direction, 0x04", 16, 0, 0, 0, 0x0F, 0x04, {game::F_0606AF0C}, 1, KEEP, 0, 0, 0},
        {"toward +X, 0x01", 16, 0, 0, 0, 0x80, 0x01, {game::F_0606AFA2}, 1, KEEP, 0, 0, 0},
        {"toward -X, 0x04", 16, 0, 0, 0, 0x40, 0x04, {game::F_0606AF3E, game::F_0606E0E0}, 1, KEEP, 0, 0, 0},
        {"crouch, 0x01", 16, 0, 0, 0, 0x20, 0x01, {game::F_0606B058}, 1, KEEP, 0, 0, 0},
        {"crouch, 0x04", 16, 0, 0, 0, 0x20, 0x04, {S168}, 1, KEEP, 0, 0, 0},
        {"crouch toward +X, 0x04", 16, 0, 0, 0, 0xA0, 0x04, {S168}, 1, KEEP, 0, 0, 0},
        {"crouch with jump, 0x01", 16, 0, 0, 0, 0x30, 0x01, {game::F_0606B058}, 1, KEEP, 0, 0, 0},
        {"jump alone", 16, 0, 0, 0, 0x10, 0x05, {}, 0, KEEP, 0, 0, 0},
        {"jump toward +X", 16, 0, 0, 0, 0x90, 0x05, {}, 0, KEEP, 0, 0, 0},
        {"both directions", 16, 0, 0, 0, 0xC0, 0x05, {}, 0, KEEP, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0x80, 0x02, {}, 0, KEEP, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        g.f.fill(BOX, BOX + 24, 0xEE);
        g.f.put8(A + 86, r.action);
        g.f.put8(tc_rig::done(2), r.slot2), g.f.put8(tc_rig::done(3), r.slot3);
        g.f.put8(tc_rig::done(4), r.slot4);
        g.f.put16(A + 418, r.held), g.f.put16(A + 420, r.pressed);
        for (uint32_t s : GROUND_CALLEES) g.f.stub(s, [](sh2_ctx &c) { c.r[0] = 0x55, c.r[5] = 0; });
        g.run(GROUND);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.c.r[0], r.r0);
        EXPECT_EQ(g.f.get8(A + 187), r.facing);
        EXPECT_EQ(g.f.get8(tc_rig::done(2)), r.slot2_);
        EXPECT_EQ(g.f.get8(tc_rig::done(3)), r.slot3_);
        EXPECT_EQ(g.f.get8(tc_rig::done(4)), r.slot4_);
        if (r.calls.size() == 2) continue;  // the box: checked below
        g.f.expect_ram_only({{A + 187, A + 188},
                             {tc_rig::done(2), tc_rig::done(2) + 1},
                             {tc_rig::done(3), tc_rig::done(3) + 1},
                             {tc_rig::done(4), tc_rig::done(4) + 1}});
    }
}

TEST(St03vsType364cChecks, Action161AddsItsAttackBox) {
    tc_rig g;
    g.f.fill(BOX, BOX + 24, 0xEE);
    g.f.put8(A + 86, 16);
    for (uint32_t n : {2, 3, 4}) g.f.put8(tc_rig::done(n), 0);
    g.f.put16(A + 418, 0x80), g.f.put16(A + 420, 0x04);
    g.f.stub(game::F_0606AF3E, [](sh2_ctx &c) { c.r[4] = 0; });
    std::vector<uint32_t> box;
    g.f.stub(game::F_0606E0E0, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX));
        box.push_back(g.f.get8(BOX + 4));
        box.push_back(g.f.get8(BOX + 5));
        for (uint32_t off = 6; off <= 22; off += 2) box.push_back(g.f.get16(BOX + off));
    });
    g.run(GROUND);
    EXPECT_EQ(g.f.c.r[0], 1u);
    EXPECT_EQ(box, (std::vector<uint32_t>{184, 28, 16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0}));
    EXPECT_EQ(gt_hex(g.f.get32(BOX)), gt_hex(TC_BG));  // bytes +0 to +3 untouched
    g.f.expect_ram_only({{BOX + 4, BOX + 24}});
}

TEST(St03vsType364cChecks, AirCheck) {
    struct {
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    } rows[] = {
        {0x20, 0x01, game::F_0606B122},
        {0x20, 0x05, game::F_0606B122},
        {0x20, 0x04, game::F_0606B0BC},
        {0x00, 0x01, game::F_0606B100},
        {0xD0, 0x05, game::F_0606B100},
        {0x00, 0x04, game::F_0606B0BC},
        {0x20, 0x02, 0},
        {0x00, 0x00, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        tc_rig g;
        g.f.put16(A + 418, r.held), g.f.put16(A + 420, r.pressed);
        g.stubs({game::F_0606B122, game::F_0606B0BC, game::F_0606B100});
        g.run(AIR);
        EXPECT_EQ(g.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        g.f.expect_ram_only({});
    }
}

TEST(St03vsType364cChecks, AirCheckFromItsSecondEntry) {
    // The held word in the local at the top of the stack, PR below it; the masks in R6 and R7.
    tc_rig g;
    g.f.put16(A + 418, 0), g.f.put16(A + 420, 0x01);
    g.stubs({game::F_0606B122, game::F_0606B100});
    const sh2_ctx caller = g.f.c;
    g.f.push_arg(caller.pr);
    g.f.push_arg(0x00200000);  // the halfword 0x0020 at the top
    g.f.c.r[4] = A, g.f.c.r[6] = 4, g.f.c.r[7] = 1;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x0609DEA8)), gt_hex(caller.pr));
    EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(caller.r[15]));
    EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606B122});
    EXPECT_EQ(g.f.c.r[0], 1u);
}

struct special_row {
    const char *name;
    uint8_t flags[6];  // slots 8 to 13
    uint16_t changed;
    uint32_t starter;  // 0: none
    int slot;          // the slot consumed, -1: none
    uint32_t facing;   // 0xEE: untouched
};

const special_row SPECIALS[] = {
    {"slot 8 with 0x01", {1, 0, 0, 0, 0, 0}, 0x01, S216, 8, 0xEE},
    {"slot 8 with 0x04", {1, 0, 0, 0, 0, 0}, 0x04, S217, 8, 0xEE},
    {"0x01 before 0x04", {1, 0, 0, 0, 0, 0}, 0x05, S216, 8, 0xEE},
    {"slot 8 without a button is kept", {1, 1, 0, 0, 0, 0}, 0x02, S222, 9, 0xEE},
    {"slot 9 needs no button", {0, 1, 0, 0, 0, 0}, 0x00, S222, 9, 0xEE},
    {"slot 10 with 0x01", {0, 0, 1, 0, 0, 0}, 0x01, S218, 10, 0},
    {"slot 10 with 0x04", {0, 0, 1, 0, 0, 0}, 0x04, S219, 10, 0},
    {"slot 11 with 0x01", {0, 0, 0, 1, 0, 0}, 0x01, S218, 11, 1},
    {"slot 11 with 0x04", {0, 0, 0, 1, 0, 0}, 0x04, S219, 11, 1},
    {"slot 12 with 0x01", {0, 0, 0, 0, 1, 0}, 0x01, S220, 12, 0},
    {"slot 12 with 0x04", {0, 0, 0, 0, 1, 0}, 0x04, S221, 12, 0},
    {"slot 13 with 0x01", {0, 0, 0, 0, 0, 1}, 0x01, S220, 13, 1},
    {"slot 13 with 0x04", {0, 0, 0, 0, 0, 1}, 0x04, S221, 13, 1},
    {"slot 10 kept, slot 13 taken", {0, 0, 1, 0, 0, 1}, 0x00, 0, -1, 0xEE},
    {"slots kept without a button", {1, 0, 1, 1, 1, 1}, 0x02, 0, -1, 0xEE},
    {"the first completed slot wins", {0, 0, 0, 1, 1, 0}, 0x04, S219, 11, 1},
    {"a flag of 2 is not complete", {2, 2, 2, 2, 2, 2}, 0x05, 0, -1, 0xEE},
    {"nothing completed", {0, 0, 0, 0, 0, 0}, 0x05, 0, -1, 0xEE},
};

void check_special(const special_row &r, uint32_t entry, void (*prepare)(tc_rig &)) {
    tc_rig g;
    for (int i = 0; i < 6; ++i) g.f.put8(tc_rig::done(8 + i), r.flags[i]);
    g.f.put16(A + 422, r.changed);
    for (uint32_t s : {S216, S217, S218, S219, S220, S221, S222})
        g.f.stub(s, [](sh2_ctx &c) { c.r[0] = 0x77, c.r[4] = c.r[5] = 0; });
    const sh2_ctx caller = g.f.c;
    if (prepare) {
        prepare(g);
        EXPECT_EQ(gt_hex(g.f.run_raw(entry)), gt_hex(caller.pr));
        for (int n = 12; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    } else {
        g.run(entry);
    }
    EXPECT_EQ(g.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
    if (r.starter) {
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(g.f.calls[0].r[12], 1u);
        EXPECT_EQ(g.f.calls[0].r[13], 0u);
    }
    EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.f.get8(tc_rig::done(8 + i)), 8 + i == r.slot ? 0u : r.flags[i]) << i;
    EXPECT_EQ(g.f.get8(A + 187), r.facing);
    std::vector<ram_range> w{{A + 187, A + 188}};
    if (r.slot >= 0) w.push_back({tc_rig::done(r.slot), tc_rig::done(r.slot) + 1});
    g.f.expect_ram_only(w);
}

TEST(St03vsType364cChecks, SpecialSequences) {
    for (auto &r : SPECIALS) {
        SCOPED_TRACE(r.name);
        check_special(r, SPECIAL, nullptr);
    }
}

// Inside the check: its frame built, R14 = the actor, R13 = 0, R12 = 1, R5 and R4 the button bits.
void special_frame(tc_rig &g) {
    const sh2_ctx caller = g.f.c;
    for (int n : {14, 13, 12}) g.f.push_arg(caller.r[n]);
    g.f.push_arg(caller.pr);
    const uint32_t changed = g.f.get16(A + 422);
    g.f.c.r[14] = A, g.f.c.r[13] = 0, g.f.c.r[12] = 1;
    g.f.c.r[5] = changed & 1, g.f.c.r[4] = changed & 4;
}

TEST(St03vsType364cChecks, SpecialSequencesFromInside) {
    // 0609DF96: slot 10 with 0x01, R0 = the offset of the facing.
    SCOPED_TRACE("0609DF96");
    check_special({"slot 10", {0, 0, 1, 0, 0, 0}, 0x01, S218, 10, 0}, 0x0609DF96, [](tc_rig &g) {
        special_frame(g);
        g.f.c.r[0] = 187;
    });
    // 0609DFD6: slot 11's 0x04 by T, then the rows after it.
    struct {
        special_row row;
        bool t;
    } rows[] = {
        {{"T clear: slot 11 with 0x04", {0, 0, 0, 1, 1, 0}, 0x04, S219, 11, 1}, false},
        {{"T set: on to slot 12", {0, 0, 0, 1, 1, 0}, 0x01, S220, 12, 0}, true},
        {{"T set, nothing after", {0, 0, 0, 1, 0, 0}, 0x00, 0, -1, 0xEE}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.row.name);
        const bool t = r.t;
        check_special(r.row, 0x0609DFD6, t ? +[](tc_rig &g) {
            special_frame(g);
            g.f.c.t = 1;
        } : +[](tc_rig &g) {
            special_frame(g);
            g.f.c.t = 0;
        });
    }
}

// The common movement check: GAME.BIN's standing checks, held through the module's map.
TEST(St03vsType364cChecks, MovementCheckIsGameBins) {
    stage_game_checks_cases::standing_checks(&st03vs_module, st03vs::F_0609DB7A);
}

}  // namespace
