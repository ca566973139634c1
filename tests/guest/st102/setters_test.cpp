// The special fighter's one-row setters: their calls, the fields they write and their tail.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;

TEST(St102Setters, RowsByTable) {
    // carry and face say whether the setter makes the optional first and last calls. vx and vh are
    // the speeds it must leave, ax and ah what it stores in the two longwords from act::AX and +
    // 152.
    struct row {
        uint32_t entry;
        bool carry, face;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah;
    };
    // Values such as 0xFFFB0000 are negative longwords, here -0x00050000. Where ax is set it has
    // the opposite sign to vx.
    const row rows[] = {
        {0x06099AF6, false, false, 23, 19, 0x00060000, 0, 0, 0},
        {0x06099BDE, true, true, 216, 26, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x00004000},
        {0x06099C70, true, true, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800},
        {0x06099CBA, false, false, 218, 27, 0x000C0000, 0, 0xFFFFC000, 0},
        {0x06099CEE, false, false, 219, 27, 0x000C0000, 0, 0xFFFFC000, 0},
        {0x06099D22, false, false, 222, 28, 0x00030000, 0, 0, 0},
        {0x06099D50, false, false, 222, 28, 0x00060000, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st102_module};
        f.fill(ACTOR, ACTOR + 440, 0);
        // Both fields start non-zero, so clearing them, or leaving them alone, can be seen.
        f.put8(ACTOR + act::CROUCH, 1);
        f.put32(ACTOR + act::CARRY, 0x1234);
        // The reset clears the speeds as GAME.BIN's does, so unnamed fields read 0 afterwards.
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E}) f.stub(a);
        // The speeds start as 0x55 bytes and the reset stub zeroes them. A setter that skipped the
        // reset would leave 0x55555555 in an unnamed field, and one that wrote its speeds before
        // the reset would lose them.
        f.fill(ACTOR + 136, ACTOR + 160, 0x55);
        f.c.r[4] = ACTOR;
        f.run(w.entry);
        // The list is built in the order the calls must come; the two in the middle are made by
        // all the setters.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.face) want.push_back(game::F_0606C66E);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(r.r[4], ACTOR);
        }
        EXPECT_EQ(got, want);
        if (w.face) {
            // The facing call must carry the caller's return address, so nothing of the setter can
            // run after it.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing is a tail call";
        }
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.action);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(ACTOR + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + 140)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + 152)), gt_hex(w.ah));
        // The run is the entry at 0x06099AF6; the other rows must leave the seeded 0x1234 in
        // place.
        EXPECT_EQ(f.get32(ACTOR + act::CARRY), w.entry == 0x06099AF6 ? 0u : 0x1234u)
            << "only the run clears it";
    }
}

}  // namespace
