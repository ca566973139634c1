// The row-37 kind: its starters (the points-paid one included), the reaction step, the recognisers'
// tables, the order of the flag checks and the motion dispatcher with its re-check.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct kind37_rig {
    guest_fixture f{&st041_module};
    explicit kind37_rig(const std::vector<uint32_t> &stubs) {
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St041Kind37, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        bool carry;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carry_after;
        bool on_floor;
    };
    const uint32_t K = 0xEEEEEEEEu;  // kept (the clear is stubbed)
    // clang-format off
    const row rows[] = {
        {"23 forwards", 0x0609A81E, false, 23, 19, 0x40000, K, K, K, 0, false},
        {"24 backwards", 0x0609A850, false, 24, 19, 0xFFFE0000, K, K, K, 0, false},
        {"184 onto the floor", 0x0609A882, false, 184, 2, K, K, K, K, 0, true},
        {"216, a jump keeping the carry", 0x0609A8B6, true, 216, 26, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, K, false},
        {"217", 0x0609A8FC, true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, K, false},
        {"218", 0x0609A980, false, 218, 27, 0x40000, K, K, K, 0, false},
        {"219", 0x0609A9B2, false, 219, 28, 0x40000, K, K, K, 0, false},
        {"220", 0x0609A9E4, false, 220, 2, K, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612});
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, K);
        r.f.put32(A + act::FLOOR, 0x00A00000);
        r.f.put32(A + act::HEIGHT, 0x00400000);
        r.f.put8(A + act::CROUCH, 1);
        r.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.on_floor ? "00A00000" : "00400000");
    }
    // 221 only when the points can be paid: the payment service answers 0 for success.
    for (const auto &[answer, starts] :
         {std::pair{0u, true}, std::pair{1u, false}, std::pair{0x100u, true}}) {
        SCOPED_TRACE(answer);
        kind37_rig r({game::F_0606C5F0, game::F_0606C612});
        r.f.stub_ret(game::F_0606D428, answer);
        r.f.put8(A + act::ACTION, 16);
        r.run(0x0609AA10);
        const auto pay = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(gt_hex(pay[0].r[4]), gt_hex(A));
        EXPECT_EQ(pay[0].r[5], 64u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), starts ? 221u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), starts ? 29u : 0u);
        EXPECT_EQ(r.f.calls.size(), starts ? 3u : 1u);
    }
}

TEST(St041Kind37, ReactionStepAndRecognisers) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"184: the kind's own starter", 184, 16, 0, 0, {st041::F_0609A882}},
        {"0: the common reactions", 0, 16, 0, 0, {game::F_06069540}},
        {"backing off in 98 with 0x04", 5, 98, -1, 0x04, {game::F_0606B144, game::F_06069540}},
        {"action 95: no", 0, 95, -1, 0x04, {game::F_06069540}},
        {"acceleration 0: no", 0, 96, 0, 0x04, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r({st041::F_0609A882, game::F_06069540, game::F_0606B144});
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st041::F_0609B6B8);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        EXPECT_EQ(r.f.get8(A + act::REACTION), w.reaction) << "not changed here";
    }
    kind37_rig n({game::F_0606CE6E, game::F_0606925C});
    n.run(st041::F_0609B010);
    const auto steps = calls_to(n.f, game::F_0606925C);
    const uint32_t tables[][2] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092CEC, 10}, {0x06092E96, 12},
                                  {0x06092EAE, 13}, {0x06092D3A, 14}, {0x06092D2E, 15}};
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(gt_hex(n.f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(gt_hex(steps[i].r[4]), gt_hex(A)) << i;
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(tables[i][0])) << i;
        EXPECT_EQ(steps[i].r[6], tables[i][1]) << i;
    }
}

TEST(St041Kind37, FlagChecksInOrder) {
    const uint32_t MOVE = st041::F_0609B05E, SPECIAL = st041::F_0609B43C, ATTACK = st041::F_0609B21E,
                   KEEP = st041::F_0609B3B6;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, attack_r0;
        uint8_t set_by_move;  // +273 after the movement check (0: left)
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a reaction pending: nothing", 1, 0x0F, 0, 0, 0, {}},
        {"all four", 0, 0x0F, 0, 0, 0, {MOVE, SPECIAL, ATTACK, KEEP}},
        {"bits 0 and 1: both", 0, 0x03, 0, 0, 0, {MOVE, ATTACK}},
        {"a special move stops them", 0, 0x0F, 1, 0, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0, 0, {MOVE, SPECIAL, ATTACK, KEEP}},
        {"an attack stops bit 3", 0, 0x0B, 0, 1, 0, {MOVE, ATTACK}},
        {"bit 4 selects nothing", 0, 0x10, 0, 0, 0, {}},
        {"the byte read afresh: the movement check clears it", 0, 0x0F, 0, 0, 0x01, {MOVE}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r({KEEP});
        r.f.stub(MOVE, [&](sh2_ctx &) {
            if (w.set_by_move) r.f.put8(A + act::CHECKS, w.set_by_move);
        });
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.stub(ATTACK, [&](sh2_ctx &c) { c.r[0] = w.attack_r0; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(st041::F_0609B5EC);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St041Kind37, MotionDispatcher) {
    struct row {
        const char *name;
        uint8_t mode, again;
        uint32_t routine;
        bool checks;
        uint8_t again_after;
    };
    const row rows[] = {
        {"26", 26, 1, st041::F_0609AA46, true, 0},
        {"27", 27, 0, st041::F_0609AB54, false, 0},
        {"28", 28, 1, st041::F_0609AC38, true, 0},
        {"29", 29, 0, st041::F_0609AD20, false, 0},
        {"other modes", 2, 1, game::F_0606943C, true, 0},
        {"a re-check flag of 2 stays", 30, 2, game::F_0606943C, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r({w.routine, st041::F_0609B5EC});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + 274, w.again);
        r.run(st041::F_0609B65A);
        std::vector<uint32_t> want = {w.routine};
        if (w.checks) want.push_back(st041::F_0609B5EC);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + 274), w.again_after);
    }
}

}  // namespace
