// The third actor kind's motion modes (another module's kind held 0xC64 lower): the children they make
// on their spawning tick go through GAME.BIN's allocation (records 176 to 527) and its clearers in
// order; the run that ends the action makes none; motion mode 29 waits for the animation's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1004u, CHILD = 0x060C2004u;

struct rig {
    guest_fixture f{&st112_module};
    explicit rig(uint8_t frame, uint8_t end) {
        f.fill(A, A + 440, 0);
        f.fill(CHILD, CHILD + 440, 0x5A);
        f.put8(A + act::FRAME, frame);
        f.put8(A + act::ANIM_END, end);
        f.put32(A + act::FLOOR, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x01000000u);
        f.put16(A + act::SCALE, 0x100);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01000000u);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, CHILD);
        f.allow_any_miss();
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    bool calls_any(uint32_t a) const {
        for (auto &k : f.calls)
            if (k.addr == a) return true;
        return false;
    }
};

// The modes that make a child at animation frame 2, tick 0.
constexpr uint32_t SPAWNERS[] = {0x060A0DFE, 0x060A0F34, 0x060A1216, 0x060A1324, 0x060A175C, 0x060A18A2,
                                 0x060A19FA, 0x060A1B4C, 0x060A1D2A, 0x060A1F7E, 0x060A208C};

TEST(St112ThirdKindModes, ChildrenThroughGameServicesInOrder) {
    const std::vector<std::pair<uint32_t, uint32_t>> clearers = {{game::F_0606CCFC, 0},
                                                                 {game::F_0606CD04, 76},
                                                                 {game::F_0606CD3A, 100},
                                                                 {game::F_0606CD5C, 120},
                                                                 {game::F_0606CDB8, 196}};
    for (uint32_t e : SPAWNERS) {
        SCOPED_TRACE(gt_hex(e));
        rig k(2, 0);
        k.run(e);
        const std::vector<uint32_t> v = k.called();
        size_t at = 0;
        while (at < v.size() && v[at] != k0::F_06009478) ++at;
        ASSERT_LT(at, v.size()) << "a child allocated";
        EXPECT_EQ(k.f.calls[at].r[4], 176u);
        EXPECT_EQ(k.f.calls[at].r[5], 528u);
        ASSERT_LE(at + 1 + clearers.size(), v.size());
        for (size_t i = 0; i < clearers.size(); ++i) {
            EXPECT_EQ(gt_hex(v[at + 1 + i]), gt_hex(clearers[i].first));
            EXPECT_EQ(gt_hex(k.f.calls[at + 1 + i].r[4]), gt_hex(CHILD + clearers[i].second));
        }
    }
}

// Modes 37 and 38 do not end on the animation's end flag (a landing ends 37, 38 runs on).
TEST(St112ThirdKindModes, TheEndingRunMakesNoChild) {
    for (uint32_t e : SPAWNERS) {
        if (e == 0x060A1B4C || e == 0x060A1D2A) continue;
        SCOPED_TRACE(gt_hex(e));
        rig k(2, 1);
        k.run(e);
        EXPECT_FALSE(k.calls_any(k0::F_06009478));
        EXPECT_FALSE(k.calls_any(k0::F_060082B4)) << "no sound";
    }
}

// Mode 29: nothing at all until the animation's end flag is 1; then the resets, action 114 in mode 17.
TEST(St112ThirdKindModes, ModeTwentyNineWaitsForTheEnd) {
    for (uint8_t end : {0, 2, 255}) {
        SCOPED_TRACE(int(end));
        rig k(2, end);
        k.f.fill(A, A + 440, 0x33);
        k.f.put8(A + act::ANIM_END, end);
        k.run(0x060A0DCC);
        EXPECT_TRUE(k.f.calls.empty());
        k.f.expect_ram_only({});
    }
    rig k(2, 1);
    for (uint32_t s : {game::F_0606C5F0, game::F_0606C612}) k.f.stub(s);
    k.run(0x060A0DCC);
    EXPECT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(k.f.get8(A + act::ACTION), 114u);
    EXPECT_EQ(k.f.get8(A + act::MOTION), 17u);
    EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
}

}  // namespace
