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

namespace {

// The entries inside modes 32, 33 and 34: the mode run from its head on its spawning tick gives the
// child (and the spawn request) as they end; the same world with the child as it ends but for the fields
// stored from the entry's point on, entered there with the registers and the frame the guest has at that
// point, ends the same.
struct field {
    uint32_t at, n;
};
struct inner_row {
    uint32_t entry, head;
    int saves;  // words of the frame
    void (*regs)(sh2_ctx &c, const guest_fixture &f);
    std::vector<field> child, request;  // the fields stored from the entry on
    uint32_t link = 0;                  // the actor's +12 at the entry
    uint8_t frame = 2;                  // the spawning tick: animation frame and timer
    uint16_t timer = 0;
    bool fresh = false;  // entered before the child is made: the child as the head run finds it
    int locals = 0;      // words of locals below the frame: the angle's sine and cosine words
};

// The offsets at which two records differ, with both bytes.
std::string differing(const std::vector<uint8_t> &got, const std::vector<uint8_t> &want) {
    std::string out;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i])
            out += " +" + std::to_string(i) + ":" + std::to_string(got[i]) + "/" + std::to_string(want[i]);
    return out;
}

void actor_child(sh2_ctx &c, const guest_fixture &) {
    c.r[13] = A, c.r[14] = CHILD, c.r[12] = 0, c.r[4] = 64, c.r[5] = CHILD;
}
void child_actor(sh2_ctx &c, const guest_fixture &) {
    c.r[14] = A, c.r[13] = c.r[5] = CHILD, c.r[12] = 0;
}

TEST(St112ThirdKindModes, EnteredInside) {
    const std::vector<field> placed = {{124, 12}};
    const inner_row rows[] = {
        {0x060A0FF0,
         0x060A0F34,
         6,
         [](sh2_ctx &c, const guest_fixture &f) {
             c.r[13] = A, c.r[14] = CHILD, c.r[11] = 32, c.r[12] = 0, c.r[0] = act::X;
             c.r[2] = 0xFFFFFFFDu << 10, c.r[3] = f.get32(A + act::X);
         },
         {{124, 12}},
         {}},
        {0x060A1424,
         0x060A1324,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 180;
         },
         {{8, 4}, {176, 2}, {259, 1}, {261, 1}},
         {}},
        {0x060A1432,
         0x060A1324,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 261, c.r[3] = game::F_0606F434;
         },
         {{8, 4}, {261, 1}},
         {}},
        {0x060A1496,
         0x060A1324,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[4] = 196;
         },
         {{8, 4}, {124, 36}, {160, 2}, {164, 2}, {174, 2}, {176, 2}, {180, 2}, {187, 1}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         16},
        {0x060A1616,
         0x060A157A,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 187;
         },
         {{8, 4}, {124, 36}, {164, 2}, {174, 2}, {182, 2}, {187, 1}, {259, 1}, {261, 1}},
         {{4, 12}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}},
         0,
         1},
        {0x060A1646,
         0x060A157A,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 128, c.r[1] = f.get32(A + act::HEIGHT);
             c.r[3] = (uint32_t)(int16_t)f.get16(A + act::SCALE_Y) * 0x3200u;
         },
         {{8, 4}, {128, 32}, {164, 2}, {174, 2}, {182, 2}, {187, 1}, {259, 1}, {261, 1}},
         {{4, 12}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}},
         0,
         1},
        {0x060A16CC,
         0x060A157A,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 174, c.r[3] = (uint32_t)(int16_t)f.get16(A + 174);
         },
         {{8, 4}, {164, 2}, {174, 2}, {182, 2}, {259, 1}, {261, 1}},
         {{4, 12}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}},
         0,
         1},
        {0x060A16FC,
         0x060A157A,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 128, c.r[3] = f.get32(CHILD + act::X), c.r[4] = game::SPAWN_REQUEST;
         },
         {},
         {{4, 12}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}},
         0,
         1},
        {0x060A172C,
         0x060A157A,
         5,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[2] = (uint32_t)(int16_t)f.get16(CHILD + 160), c.r[3] = 0x1800, c.r[4] = game::SPAWN_REQUEST;
         },
         {},
         {{46, 2}, {50, 2}, {55, 1}},
         0,
         1},
        {0x060A17EC,
         0x060A175C,
         4,
         child_actor,
         {{8, 4}, {160, 2}, {164, 2}, {174, 2}, {176, 2}, {180, 2}, {187, 1}, {259, 1}, {261, 1}, {124, 12}},
         {},
         CHILD},
        {0x060A17FC,
         0x060A175C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 187;
         },
         {{8, 4}, {164, 2}, {174, 2}, {176, 2}, {180, 2}, {187, 1}, {259, 1}, {261, 1}, {124, 12}},
         {},
         CHILD},
        {0x060A180A,
         0x060A175C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 164;
         },
         {{8, 4}, {164, 2}, {176, 2}, {180, 2}, {259, 1}, {261, 1}, {124, 12}},
         {},
         CHILD},
        {0x060A1830,
         0x060A175C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 261;
         },
         {{8, 4}, {261, 1}, {124, 12}},
         {},
         CHILD},
        {0x060A186E,
         0x060A175C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[4] = CHILD, c.r[0] = 124, c.r[1] = f.get32(A + act::X);
         },
         placed,
         {}},
        {0x060A1874,
         0x060A175C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[4] = CHILD, c.r[0] = 124, c.r[1] = f.get32(A + act::X);
         },
         placed,
         {}},
        {0x060A1908,
         0x060A18A2,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[4] = CHILD, c.r[3] = game::F_0606CD3A, c.t = 1;
         },
         {},
         {},
         0,
         2,
         0,
         true},
        {0x060A193E,
         0x060A18A2,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[4] = CHILD, c.r[3] = game::F_0606CD3A, c.t = 1;
         },
         {{182, 2},
          {180, 2},
          {186, 1},
          {263, 1},
          {108, 1},
          {160, 2},
          {124, 36},
          {156, 4},
          {187, 1},
          {164, 2},
          {259, 1},
          {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1948,
         0x060A18A2,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[4] = CHILD, c.r[3] = game::F_0606CD3A, c.t = 1;
         },
         {{182, 2},
          {180, 2},
          {186, 1},
          {263, 1},
          {108, 1},
          {160, 2},
          {124, 36},
          {156, 4},
          {187, 1},
          {164, 2},
          {259, 1},
          {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1974,
         0x060A18A2,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 108, c.r[3] = 6224, c.r[4] = 0;
         },
         {{160, 2}, {124, 36}, {187, 1}, {164, 2}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A19AA,
         0x060A18A2,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 132, c.r[3] = 8, c.r[4] = 0;
         },
         {{128, 32}, {187, 1}, {164, 2}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1A62,
         0x060A19FA,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[2] = 0;
         },
         {},
         {},
         0,
         2,
         0,
         true},
        {0x060A1A74,
         0x060A19FA,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 3, c.r[4] = 176, c.r[5] = 528, c.r[7] = game::F_0607BA42;
         },
         {},
         {},
         0,
         2,
         0,
         true},
        {0x060A1AA4,
         0x060A19FA,
         4,
         actor_child,
         {{186, 1},
          {86, 1},
          {263, 1},
          {160, 2},
          {124, 36},
          {92, 1},
          {182, 2},
          {164, 2},
          {187, 1},
          {174, 2},
          {259, 1},
          {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1AD4,
         0x060A19FA,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 124, c.r[1] = f.get32(A + act::X), c.r[4] = 0, c.r[5] = 6;
             c.r[2] = c.r[3] = (uint32_t)(int16_t)(2 * f.get8(A + act::FACING) - 1) *
                               (uint32_t)(int16_t)f.get16(A + act::SCALE);
         },
         {{124, 36}, {92, 1}, {182, 2}, {164, 2}, {187, 1}, {174, 2}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1B04,
         0x060A19FA,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[2] = (uint32_t)(int16_t)f.get16(A + act::SCALE), c.r[4] = 0, c.t = (int32_t)c.r[2] >= 0;
         },
         {{164, 2}, {140, 20}, {187, 1}, {174, 2}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1B34,
         0x060A19FA,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 174, c.r[2] = (uint32_t)(int16_t)f.get16(A + 174);
         },
         {{174, 2}, {259, 1}, {261, 1}},
         {},
         0,
         2,
         0,
         false},
        {0x060A1BC4,
         0x060A1B4C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = f.get8(A + act::FRAME);
         },
         {},
         {},
         0,
         2,
         0,
         true},
        {0x060A1C4C,
         0x060A1B4C,
         4,
         [](sh2_ctx &c, const guest_fixture &f) {
             child_actor(c, f);
             c.r[0] = 261, c.r[3] = f.get8(A + 261);
         },
         {{261, 1}, {8, 4}, {124, 12}},
         {},
         CHILD,
         2,
         0,
         false},
        {0x060A1C08, 0x060A1B4C, 4, child_actor, {{160, 2}, {187, 1}, {174, 2}, {164, 2}, {180, 2}, {176, 2}, {259, 1}, {261, 1}, {8, 4}, {124, 12}}, {}, CHILD, 2, 0, false, 0},
        {0x060A1C78, 0x060A1B4C, 4, [](sh2_ctx &c, const guest_fixture &f) {
 child_actor(c, f);
 c.r[4] = CHILD, c.r[5] = 2, c.r[0] = 187;
 }, {{124, 12}}, {}, 0, 2, 0, false, 0},
        {0x060A1CA0, 0x060A1B4C, 4, [](sh2_ctx &c, const guest_fixture &f) {
 child_actor(c, f);
 c.r[4] = CHILD, c.r[5] = 2, c.r[0] = 128, c.r[2] = f.get32(A + act::HEIGHT);
 c.r[3] = (uint32_t)(int16_t)f.get16(A + act::SCALE_Y) << 8;
 }, {{128, 8}}, {}, 0, 2, 0, false, 0},
        {0x060A1DBE, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[3] = k0::F_060094F4, c.r[4] = 320;
 }, {}, {}, 0, 2, 0, true, 2},
        {0x060A1E08, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[3] = 7;
 }, {{86, 1}, {263, 1}, {160, 2}, {124, 36}, {187, 1}, {174, 2}, {164, 2}, {182, 2}, {259, 1}, {261, 1}, {8, 4}}, {{4, 36}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A1E3A, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[0] = 168, c.r[3] = (uint32_t)(int16_t)f.get16(A + act::SCALE_Y);
 }, {{128, 32}, {187, 1}, {174, 2}, {164, 2}, {182, 2}, {259, 1}, {261, 1}, {8, 4}}, {{4, 36}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A1E7A, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[0] = 148;
 }, {{148, 4}, {187, 1}, {174, 2}, {164, 2}, {182, 2}, {259, 1}, {261, 1}, {8, 4}}, {{4, 36}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A217C, 0x060A208C, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[0] = 263;
 }, {{160, 2}, {124, 36}, {187, 1}, {174, 2}, {164, 2}, {182, 2}, {259, 1}, {261, 1}, {8, 4}}, {{4, 36}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A21DE, 0x060A208C, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[0] = 156;
 }, {{148, 8}, {187, 1}, {174, 2}, {164, 2}, {182, 2}, {259, 1}, {261, 1}, {8, 4}}, {{4, 36}, {42, 2}, {46, 2}, {50, 2}, {52, 1}, {54, 1}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A2252, 0x060A208C, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[2] = (uint32_t)(int16_t)f.get16(CHILD + 160), c.r[3] = 0x1800, c.r[4] = game::SPAWN_REQUEST;
 }, {}, {{46, 2}, {50, 2}, {55, 1}}, 0, 2, 0, false, 2},
        {0x060A1056, 0x060A0F34, 6, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[11] = 32;
 }, {{182, 2}, {186, 1}, {263, 1}, {108, 1}, {160, 2}, {124, 36}, {164, 2}, {187, 1}}, {}, 0, 2, 0, false, 0},
        {0x060A1464, 0x060A1324, 5, [](sh2_ctx &c, const guest_fixture &f) {
 child_actor(c, f);
 c.r[0] = 3;
 }, {}, {}, 0, 2, 16, true, 0},
        {0x060A14CA, 0x060A1324, 5, [](sh2_ctx &c, const guest_fixture &f) {
 child_actor(c, f);
 c.r[0] = 128, c.r[2] = 0x80000;
 }, {{128, 32}, {187, 1}, {174, 2}, {164, 2}, {259, 1}, {261, 1}, {8, 4}}, {}, 0, 2, 16, false, 0},
        {0x060A1DA4, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
 actor_child(c, f);
 c.r[0] = 0x1234, c.r[14] = 63;
 }, {}, {}, 0, 2, 0, true, 2},
        {0x060A1D4C, 0x060A1D2A, 5, [](sh2_ctx &c, const guest_fixture &f) {
             actor_child(c, f);
             c.r[0] = 124, c.r[5] = f.get32(A + act::X);
         }, {}, {}, 0, 2, 0, true, 2},
        {0x060A1D82, 0x060A1D2A, 5, actor_child, {}, {}, 0, 2, 0, true, 2},
    };
    for (const inner_row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k(r.frame, 0);
        rig head(r.frame, 0);
        head.f.put16(A + act::FRAME_TIMER, r.timer);
        head.f.put8(A + act::FACING, 1);
        head.f.put16(A + act::SCALE_X, 3);
        head.f.put16(A + act::SCALE_Y, 2);
        head.f.put32(A + act::X, 0x00800000u);
        head.f.put16(A + 174, 9);
        for (guest_fixture *g : {&head.f, &k.f}) {
            g->stub_ret(k0::F_06012336, 0x1234);
            g->stub_ret(k0::F_06009764, 0x0100);
            g->stub_ret(k0::F_06009772, 0x0080);
        }
        head.run(r.head);
        const std::vector<uint8_t> child = head.f.get_bytes(CHILD, 440);
        const std::vector<uint8_t> request = head.f.get_bytes(game::SPAWN_REQUEST, 56);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put8(A + act::FACING, 1);
        k.f.put16(A + act::SCALE_X, 3);
        k.f.put16(A + act::SCALE_Y, 2);
        k.f.put32(A + act::X, 0x00800000u);
        k.f.put16(A + 174, 9);
        if (!r.fresh) k.f.put_bytes(CHILD, child);
        k.f.put_bytes(game::SPAWN_REQUEST, request);
        for (const field &x : r.child) k.f.fill(CHILD + x.at, CHILD + x.at + x.n, 0xEE);
        for (const field &x : r.request)
            k.f.fill(game::SPAWN_REQUEST + x.at, game::SPAWN_REQUEST + x.at + x.n, 0xEE);
        k.f.put32(A + 12, r.link);
        // The frame: the saved registers (markers), PR, then MACL on top.
        for (int i = 0; i < r.saves - 2; ++i) k.f.push_arg(0xC0DE0000u + i);
        k.f.push_arg(0x0C0FFEE0u);
        k.f.push_arg(0x00000555u);
        if (r.locals) {  // the angle words: the sine above the cosine
            k.f.push_arg(0x01000000u);
            k.f.push_arg(0x00800000u);
        }
        k.f.c.r[4] = A;
        k.f.c.macl = 0xFFFFFFFDu;  // the side x the X scale: -1 x 3
        r.regs(k.f.c, k.f);
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(differing(k.f.get_bytes(CHILD, 440), child), "") << "the child";
        EXPECT_EQ(differing(k.f.get_bytes(game::SPAWN_REQUEST, 56), request), "") << "the spawn request";
        EXPECT_EQ(differing(k.f.get_bytes(A, 440), head.f.get_bytes(A, 440)), "") << "the actor";
        // The calls from the entry on are the last ones of the run from the head, with their arguments
        // (R5 where the callee takes it).
        ASSERT_LE(k.f.calls.size(), head.f.calls.size());
        const size_t skip = head.f.calls.size() - k.f.calls.size();
        for (size_t i = 0; i < k.f.calls.size(); ++i) {
            const call_rec &got = k.f.calls[i], &want = head.f.calls[skip + i];
            EXPECT_EQ(gt_hex(got.addr), gt_hex(want.addr)) << "call " << i;
            if (want.addr != k0::F_06012336) {  // the random number takes no argument
                EXPECT_EQ(gt_hex(got.r[4]), gt_hex(want.r[4])) << "call " << i;
            }
            if (want.addr == game::F_0606F434 || want.addr == k0::F_06009478) {  // two or more arguments
                EXPECT_EQ(gt_hex(got.r[5]), gt_hex(want.r[5])) << "call " << i;
            }
        }
    }
}

// 060A1F88, mode 39 past the pushes of R14, R13 and PR: the same child and the same end as from the
// head.
TEST(St112ThirdKindModes, ModeThirtyNinePastItsFirstPushes) {
    rig head(2, 0);
    head.f.put8(A + act::FACING, 1);
    head.run(0x060A1F7E);
    rig k(2, 0);
    k.f.put8(A + act::FACING, 1);
    k.f.push_arg(0xC0DE000Eu);
    k.f.push_arg(0xC0DE000Du);
    k.f.push_arg(0x0C0FFEE0u);
    k.f.c.r[13] = A, k.f.c.r[0] = act::ANIM_END, k.f.c.r[14] = 0xC0DE000Eu;
    EXPECT_EQ(gt_hex(k.f.run_raw(0x060A1F88)), "0C0FFEE0");
    EXPECT_EQ(gt_hex(k.f.c.r[13]), "C0DE000D");
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(k.called(), head.called());
    EXPECT_EQ(differing(k.f.get_bytes(CHILD, 440), head.f.get_bytes(CHILD, 440)), "");
}

// Mode 41 inside its steering (R14 = the actor, R4 and R5 the steps down and up, R12 = 1, R13 = 0, the
// frame pushed): the down key's step and the X speed's drag end as the routine from its head does with
// the same pad and speeds; back to action 53 resets the action and goes on to the attack tests.
TEST(St112ThirdKindModes, FreeFlightEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint32_t vx;
    } rows[] = {{"down held", 0x060A2360, 0x0020, 0},
                {"no key", 0x060A2360, 0, 0},
                {"X drag from 1.5", 0x060A23C0, 0, 0x18000},
                {"X drag from -0.25", 0x060A23C0, 0, 0xFFFFC000u}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig head(2, 0), k(2, 0);
        for (rig *g : {&head, &k}) {
            g->f.put16(A + act::HELD, r.held);
            g->f.put32(A + act::VX, r.vx);
            g->f.put32(A + act::VHEIGHT, 0x1000);
            g->f.put32(A + act::HEIGHT, 0x00800000u);  // in the air: no landing
            g->f.stub(k0::F_0601BBBC,
                      [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
        }
        head.run(0x060A22DC);
        for (uint32_t w : {0xC0DE000Eu, 0xC0DE000Du, 0xC0DE000Cu, 0x0C0FFEE0u}) k.f.push_arg(w);
        sh2_ctx &c = k.f.c;
        c.r[14] = A, c.r[12] = 1, c.r[13] = 0, c.r[4] = 0xFFFFA000u, c.r[5] = 0x6000;
        c.r[6] = r.entry == 0x060A2360 ? 0x20u : 0xFFFF0000u, c.r[3] = r.vx, c.t = !(r.held & 0x20);
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(differing(k.f.get_bytes(A, 440), head.f.get_bytes(A, 440)), "");
    }
    rig k(2, 0);
    k.f.put8(A + act::ACTION, 54);
    k.f.stub(game::F_0606C5F0);
    for (uint32_t w : {0xC0DE000Eu, 0xC0DE000Du, 0xC0DE000Cu, 0x0C0FFEE0u}) k.f.push_arg(w);
    k.f.c.r[14] = A, k.f.c.r[12] = 1, k.f.c.r[13] = 0;
    EXPECT_EQ(gt_hex(k.f.run_raw(0x060A2506)), "0C0FFEE0");
    ASSERT_FALSE(k.f.calls.empty());
    EXPECT_EQ(gt_hex(k.f.calls[0].addr), gt_hex(game::F_0606C5F0));
    EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(k.f.get8(A + act::ACTION), 53u);
}

}  // namespace
