// The vanishing-effect sprite object: the request's end, the spawner's copies and the handler's set-up,
// frames and removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "harness/guest_fixture.h"

namespace {

// O is the 212-byte object record that the stubbed spawner hands back and that the handler later
// runs on. Q is the 56-byte request the object is filled from.
constexpr uint32_t O = 0x060C3000u, Q = 0x060978D0u;

// The routine is entered near its end, so R5, R0 and R3 must already hold the request, the offset
// 46 and the word to store there. The run is repeated with a spawner that returns 0, where the
// request is still written and 0 is passed back, but there is no object to fill.
TEST(St101Vanish, RequestEndAndSpawner) {
    for (uint32_t got : {O, 0u}) {
        SCOPED_TRACE(got);
        guest_fixture f{&st101_module};
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, got);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 212, 0);
        // Each byte is its offset plus one, so a copy from the wrong place shows: the longword at
        // +4 reads 0x05060708 and the byte at +52 reads 53.
        for (uint32_t k = 0; k < 56; ++k) f.put8(Q + k, (uint8_t)(k + 1));
        f.c.r[5] = Q, f.c.r[0] = 46, f.c.r[3] = 0x1234;
        f.run(0x0609D5C0);
        EXPECT_EQ(f.get16(Q + 46), 0x1234u) << "the request's word +46";
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[1].r[4], 0xB0u);
        EXPECT_EQ(f.calls[1].r[5], 0x210u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(st101::F_0609E4FC));
        if (got == 0) continue;
        // The pattern had 0x2F30 at +46, so 0x1234 here shows that the object receives the word
        // just stored and not the earlier one.
        EXPECT_EQ(f.get16(O + 174), 0x1234u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(f.get32(Q + 4)));
        EXPECT_EQ(f.get8(O + 86), f.get8(Q + 52));
        // The request holds no zero byte, so a byte copied from it to this place would be seen.
        EXPECT_EQ(f.get8(O + 186), 0u) << "the type byte is not written";
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(f.get32(Q + 0)));
    }
}

TEST(St101Vanish, Handler) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause, facing, ends;
        int16_t sx, sy;
        bool drawn, freed;
        uint16_t state_after;
    };
    const row rows[] = {
        {"set-up waits while paused", 0, 1, 0, 0, 100, 100, false, false, 0},
        {"set-up then the first frame", 0, 0, 0, 0, 100, 100, true, false, 1},
        {"Y at 480: not drawn", 1, 0, 1, 0, 100, 480, false, false, 1},
        {"the animation ends: state 3, no draw", 1, 0, 0, 1, 100, 100, false, false, 3},
        {"state 2 becomes 3", 2, 0, 0, 0, 100, 100, false, false, 3},
        {"state 3: drawn once more, freed", 3, 0, 0, 0, 100, 100, true, true, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        // Signed division of R1 by R0 with the quotient in R0, truncated toward zero; a zero
        // divisor gives 0 here so that the host never divides by it.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        // The handler learns that the animation is over from the byte at +12 of the block passed
        // in R4, so the row decides it here.
        f.stub(game::F_0606D66E, [&](sh2_ctx &c) { f.put8(c.r[4] + 12, w.ends); });
        f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)w.sx);
            f.put16(c.r[4] + 14, (uint16_t)w.sy);
        });
        f.fill(O, O + 212, 0);
        f.put32(game::EFFECT_LOOK, 0x00210000);
        f.put16(O + 2, w.state);
        f.put8(O + 187, w.facing);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x100);
        f.put8(k0::STORY_PAUSE, w.pause);
        f.c.r[4] = O;
        f.run(st101::F_0609E4FC);
        EXPECT_EQ(f.get16(O + 2), w.state_after);
        const bool drawn = std::any_of(f.calls.begin(), f.calls.end(),
                                       [](const call_rec &k) { return k.addr == k0::F_0600F0A8; });
        EXPECT_EQ(drawn, w.drawn);
        // Removal has to be the last call of the frame: in the state 3 row the object is still
        // drawn, and that must happen before its record is given up.
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == k0::F_060093FA, w.freed);
        if (w.state == 0 && w.pause == 0) {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "00210000") << "the look from GAME.BIN's longwords";
        }
    }
}

}  // namespace
