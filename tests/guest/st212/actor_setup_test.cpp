// The actor routine's set-up by kind: the kind's animation and box tables, the kind's case read from
// the module's table at run time (a parameter block's routine, the empty routine, none, or an unknown
// offset sent to its address), the parameter word's low half, a player's or a computer's attributes by
// the slot's control byte, then the state advance and the routine's exit.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u;
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

struct setup_rig {
    guest_fixture f{&st212_module};
    explicit setup_rig(uint8_t kind, int16_t table_value, uint8_t control) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, 6);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 60, 0x12345678);
        f.put8(k0::STORY_PARTY + 6, control);
        f.put32(game::RES_DIR + 16 * kind + 4, 0x06071111);
        f.put32(game::RES_DIR + 16 * kind + 8, 0x06072222);
        if (kind < 85) f.put16(st212::SETUP_TABLE + 2 * kind, (uint16_t)table_value);
        for (uint32_t a : {game::F_0606F0E8, game::F_0606F474, st212::EMPTY_STEP, game::F_0607EEA4,
                           st212::F_0609C5C4, st212::F_06099EFC})
            f.stub(a);
        // The routine's frame as its head left it: R14 first, MACL last.
        const uint32_t words[9] = {OWN_R14, 13, 12, 11, 10, 9, 8, OWN_PR, 0x4D41};
        for (uint32_t w : words) f.push_arg(w);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 0x100;
        f.c.r[4] = game::RES_DIR, f.c.r[0] = 0;
    }
    // Runs an entry to the routine's exit: back to the frame's PR with R14 restored.
    void run(uint32_t entry) {
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// By the table's value: the case's routine with its return point, then the common end.
TEST(St212ActorSetup, CasesByTheTable) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t value;
        uint32_t routine, ret;  // 0: no case routine
    };
    const row rows[] = {
        {"GAME.BIN's block routine", 3, 186, game::F_0607EEA4, 0x0609830Cu},
        {"this stage's block routine", 12, 296, st212::F_0609C5C4, 0x0609837Au},
        {"this stage's last block routine", 40, 698, st212::F_06099EFC, 0x0609850Cu},
        {"an empty case", 20, 406, st212::EMPTY_STEP, 0x060983E8u},
        {"case 728", 21, 728, st212::EMPTY_STEP, 0x0609852Au},
        {"case 872 falls into the end", 22, 872, st212::EMPTY_STEP, 0x060985BAu},
        {"case 878 is the end itself", 23, 878, 0, 0},
        {"kind 85 is past the table", 85, 0, 0, 0},
        {"kind 255 is past the table", 255, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setup_rig r(w.kind, w.value, 0);
        r.run(0x0609820C);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "06071111");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "06072222");
        const std::vector<uint32_t> want = w.routine ? std::vector<uint32_t>{w.routine, game::F_0606F0E8}
                                                     : std::vector<uint32_t>{game::F_0606F0E8};
        EXPECT_EQ(r.targets(), want);
        if (w.routine) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5678u) << "the block's +60, low half";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

// 06098524: case 728 from its own address, the same as through the table.
TEST(St212ActorSetup, Case728Entry) {
    setup_rig r(9, 0, 0);
    r.run(0x06098524);
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{st212::EMPTY_STEP, game::F_0606F0E8}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get32(A + act::ANIM), 0u) << "the tables are not copied from here";
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
}

// The slot's control byte: 0x80..0xFF is no player's (the computer's attributes), 0x00..0x7F a player's.
TEST(St212ActorSetup, PlayerOrComputerByTheControlByte) {
    for (uint8_t b : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE((int)b);
        setup_rig r(23, 878, b);
        r.run(0x0609820C);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(b & 0x80 ? game::F_0606F474 : game::F_0606F0E8));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

// An offset the module does not know goes to its address with R0 = the offset and R4 = the entry.
TEST(St212ActorSetup, UnknownOffsetGoesToItsAddress) {
    setup_rig r(30, 500, 0);
    r.f.stub(st212::SETUP_BASE + 500);
    r.f.run_raw(0x0609820C);
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st212::SETUP_BASE + 500));
    EXPECT_EQ(r.f.calls[0].r[0], 500u);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::RES_DIR + 16 * 30));
}

}  // namespace
