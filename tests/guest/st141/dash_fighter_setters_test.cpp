// The dash fighter's action setters: the resets in order, then each setter's fields, the rest kept.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C5400u;
// A non-zero filler, so that a field left alone can be told from one that was cleared.
constexpr uint32_t KEPT = 0x11111111u;

TEST(St141DashFighterSetters, EachResetsThenWritesItsAction) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, stance;
        uint32_t vx, vheight, aheight, carry;
    };
    const uint32_t K = KEPT;
    // The second reset clears the speeds, so a setter must write its own after both calls. Speeds
    // are 16.16 fixed point: 0x00050000 is 5.0 and 0xFFFC0000 is -4.0. Height falls as the fighter
    // rises, so 0xFFFD0000 is 3.0 upward, and 0x00004000 takes 0.25 off that a frame.
    const std::vector<uint32_t> resets = {game::F_0606C5F0, game::F_0606C612};
    // clang-format off
    const row rows[] = {
        {"23: the dash at 5.0, no carried speed", 0x0609D7D6, resets, 23, 19, 0, 0x00050000u, 0, 0, 0},
        {"24: back at -4.0, up at 3.0, down 0.25 a frame, the carried speed kept", 0x0609D808, resets, 24, 21, 0,
         0xFFFC0000u, 0xFFFD0000u, 0x00004000u, K},
        {"168: carried speed first, stance 1, the facing last", 0x0609D842,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}, 168, 26, 1, 0, 0, 0, K},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        f.fill(A, A + 440, 0);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) f.put32(A + o, KEPT);
        // 7 matches no row's stance, so the setter must have written the 0 or 1 found later.
        f.put8(A + act::CROUCH, 7);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        // R4 is the callee's to change; the speed reset clears the motion values as GAME.BIN's does.
        f.stub(game::F_0606C62E, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
        f.stub(game::F_0606C5F0, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
        // Clears through R4, so it also needs the actor reloaded after the stub before it. It
        // leaves the carried speed alone, which means the 0 expected for action 23 has to be the
        // setter's own write.
        f.stub(game::F_0606C612, [&f](sh2_ctx &x) {
            for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(x.r[4] + o, 0);
            x.r[4] = 0x5A5A0004u;
        });
        f.stub(game::F_0606C66E);
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        // Only this setter ends in a jump: the caller's PR is already back in place when the
        // facing routine starts, so that routine returns straight to the caller.
        if (w.entry == 0x0609D842) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing as a tail call";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(f.get8(A + act::FACING), 1u) << "the facing stub keeps it";
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        // No setter gives a forward acceleration, so the filler must have been cleared by the
        // speed reset and not written since.
        EXPECT_EQ(f.get32(A + act::AX), 0u);
    }
}

}  // namespace
