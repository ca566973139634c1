// The stage's effect object: the spawner's copies, the handler's set-up, frames, screen test and
// removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the effect's two routines directly, each on an object at O. The spawner test fills a
// request at Q and checks which of its fields reach the object, and that the handler's address
// goes to the allocator. The handler test then sets those fields by hand and makes one call per
// row, with stubs that decide whether the animation ends and where the object lands on the screen.
// The state word at O + 2 carries the object from set-up to removal.
constexpr uint32_t O = 0x060C3000u, Q = 0x060978D0u;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Run once with an object and once with the allocator returning 0, which the spawner must pass
// back in R0 without calling anything further.
TEST(St093Effect, Spawner) {
    for (uint32_t got : {O, 0u}) {
        SCOPED_TRACE(got);
        guest_fixture f{&st093_module};
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, got);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 212, 0);
        // Every request byte is different (1 to 56), so a field copied from the wrong offset
        // cannot match.
        for (uint32_t k = 0; k < 56; ++k) f.put8(Q + k, (uint8_t)(k + 1));
        f.c.r[4] = Q;
        f.run(st093::F_060A3164);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        if (got == 0) {
            EXPECT_EQ(called(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        // Entry 0 is the call to 060094F4, so the allocation is entry 1; the failing run above
        // checks that order.
        const auto &alloc = f.calls[1];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(st093::F_060A2F5E));
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(f.get32(Q + 4)));
        EXPECT_EQ(f.get16(O + 164), f.get16(Q + 42));
        EXPECT_EQ(f.get16(O + 176), f.get16(Q + 44));
        EXPECT_EQ(f.get8(O + 86), f.get8(Q + 52));
        EXPECT_EQ(f.get8(O + 187), f.get8(Q + 55));
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(f.get32(Q + 0)));
    }
}

// The handler: the set-up waits while the pause byte is set; a playing frame is drawn only inside the
// widened screen; the angle mirrored for a set facing; the end of the animation, then the removal.
TEST(St093Effect, Handler) {
    // ends, sx and sy are what the stubs report to the handler; an angle of 0 means the angle is
    // not checked.
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause, facing, ends;
        int16_t sx, sy;
        bool drawn, freed;
        uint16_t state_after, angle;
    };
    // The mirrored angle is 0x400 - 0x30 = 0x3D0. In the paused row the animation would end if it
    // were stepped, so staying in state 1 shows that it was not.
    const row rows[] = {
        {"set-up waits while paused", 0, 1, 0, 0, 100, 100, false, false, 0, 0},
        {"set-up then the first frame", 0, 0, 0, 0, 100, 100, true, false, 1, 0x30},
        {"a facing mirrors the angle", 1, 0, 1, 0, 100, 100, true, false, 1, 0x3D0},
        {"X at 384: not drawn", 1, 0, 0, 0, 384, 100, false, false, 1, 0x30},
        {"Y at 479: drawn", 1, 0, 0, 0, 100, 479, true, false, 1, 0x30},
        {"the animation ends: state 3, no draw", 1, 0, 0, 1, 100, 100, false, false, 3, 0},
        {"paused: no animation, still drawn", 1, 1, 0, 1, 100, 100, true, false, 1, 0x30},
        {"state 2 becomes 3", 2, 0, 0, 0, 100, 100, false, false, 3, 0},
        {"state 3: drawn once more, freed", 3, 0, 0, 0, 100, 100, true, true, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        // Signed R1 / R0 with the result in R0; a zero divisor gives 0 instead of a division by
        // zero on the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        f.stub(game::F_0606D66E, [&](sh2_ctx &c) { f.put8(c.r[4] + 12, w.ends); });
        f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)w.sx);
            f.put16(c.r[4] + 14, (uint16_t)w.sy);
        });
        f.fill(O, O + 212, 0);
        f.put16(O + 2, w.state);
        // The fields at +187, +176 and +164 are ones the spawner fills from the request.
        f.put8(O + 187, w.facing);
        f.put16(O + 176, 0x30);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x100);
        f.put8(k0::STORY_PAUSE, w.pause);
        f.c.r[4] = O;
        f.run(st093::F_060A2F5E);
        EXPECT_EQ(f.get16(O + 2), w.state_after);
        EXPECT_EQ(f.calls.end() != std::find_if(f.calls.begin(), f.calls.end(),
                                                [](const call_rec &k) { return k.addr == k0::F_0600F0A8; }),
                  w.drawn);
        // The release must be the very last call, so any call after it would count as not freed.
        // The empty test comes first because back() needs at least one entry.
        EXPECT_EQ(f.calls.empty() ? false : f.calls.back().addr == k0::F_060093FA, w.freed);
        // The row at X = 384 is checked too: the angle is stored even when nothing is drawn.
        if (w.angle) {
            EXPECT_EQ(gt_hex(f.get16(O + 38)), gt_hex(w.angle));
        }
    }
}

}  // namespace
