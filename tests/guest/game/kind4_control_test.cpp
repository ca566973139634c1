// The fourth character kind's check of bit 3, check dispatcher and motion dispatcher, run from GAME.BIN's
// table with the checks, setters and motion routines stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BIT0 = 0x060888A2, BIT1 = 0x06088A5A, BIT2 = 0x06088D66, BIT3 = 0x06088CB6, BIT4 = 0x06089080,
                   CHECKS = 0x0608911C, MOTION = 0x06089186, TABLE = 0x060891A8, SHARED = 0x0606943C;
const uint32_t ROUTINES[16] = {0x06086334, 0x060863D0, 0x0608646A, 0x06086556, 0x06086646, 0x060866DA,
                               0x060867B6, 0x0608684C, 0x06086954, 0x06086ABA, 0x06086B86, 0x060871AC,
                               0x060874A0, 0x06087E56, 0x060882F4, 0x060885C6};

std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

TEST(Kind4Control, CheckOfBit3) {
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"guard", 0x02, 0x01, {0x0606AED8}, 1},
        {"0x01: action 178", 0x00, 0x05, {0x06085FD0}, 1},
        {"0x01 with the held 0x20: the same", 0x20, 0x01, {0x06085FD0}, 1},
        {"0x04: action 176", 0x20, 0x04, {0x0606B0BC}, 1},
        {"nothing", 0x80, 0x02, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {0x0606AED8u, 0x06085FD0u, 0x0606B0BCu}) f.stub(a);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.run(BIT3);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

TEST(Kind4Control, CheckDispatcherOrder) {
    guest_fixture f(&game_module);
    actor(f);
    for (uint32_t a : {BIT0, BIT1, BIT2, BIT3, BIT4}) f.stub_ret(a, 0);
    f.stub_ret(BIT4, 0x101);
    f.put8(A + 273, 0x1F);
    f.run(CHECKS);
    EXPECT_EQ(targets(f), (std::vector<uint32_t>{BIT0, BIT2, BIT4}));
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(Kind4Control, MotionDispatcherTable) {
    for (int mode = 26; mode <= 41; ++mode) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : ROUTINES) f.stub(a);
        f.stub(CHECKS);
        for (int k = 0; k < 16; ++k) f.put16(TABLE + 2 * k, (uint16_t)(34 + 10 * k - (k == 15 ? 2 : 0)));
        f.put8(A + 263, mode);
        f.put8(A + 274, 1);
        f.run(MOTION);
        EXPECT_EQ(targets(f), (std::vector<uint32_t>{ROUTINES[mode - 26], CHECKS}));
        EXPECT_EQ(f.get8(A + 274), 0u);
    }
    for (int mode : {25, 42}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        f.stub(SHARED);
        f.put8(A + 263, mode);
        f.run(MOTION);
        EXPECT_EQ(targets(f), std::vector<uint32_t>{SHARED});
    }
}

TEST(Kind4Control, Recognisers) {
    guest_fixture f(&game_module);
    actor(f);
    f.stub(0x0606CE6E);
    f.stub(0x0606925C);
    f.run(0x0608883C);
    ASSERT_EQ(f.calls.size(), 11u);
    EXPECT_EQ(f.calls[0].addr, 0x0606CE6Eu);
    const uint32_t slots[] = {8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092C50, 0x06092E96,
                               0x06092EAE, 0x06092F4A, 0x06092F68, 0x06092FC2, 0x06092FE0};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(f.calls[1 + k].addr, 0x0606925Cu);
        EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
    }
}

TEST(Kind4Control, ReactionStep) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        std::vector<uint32_t> want;
    } rows[] = {
        {"54", 0x060892C0, 16, 54, {0x06085E7E}},
        {"184", 0x060892C0, 16, 184, {0x06085EA6}},
        {"220 is shared", 0x060892C0, 16, 220, {0x06069540}},
        {"recovery from 96", 0x060892C0, 96, 0, {0x0606B144, 0x06069540}},
        {"the body entry compares with 96 itself", 0x060892C4, 96, 0, {0x0606B144, 0x06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        for (uint32_t a : {0x06085E7Eu, 0x06085EA6u, 0x06069540u, 0x0606B144u}) f.stub(a);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, 0xFFFF0000);
        f.put16(A + 420, 0x04);
        if (r.entry == 0x060892C4) {
            f.push_arg(GT_CANARY + 14);
            f.c.r[0] = 86;
            f.c.r[3] = 200;  // no bound of the caller's
            f.run_raw(r.entry);
        } else {
            f.run(r.entry);
        }
        EXPECT_EQ(targets(f), r.want);
    }
}

}  // namespace
