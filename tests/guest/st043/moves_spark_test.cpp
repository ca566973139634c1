// The characters' spark-and-shot motion mode: effects and small objects at random in frame 0, one
// shot at the start of frame 1, the removal once the animation has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t P = 0x060C7000u;  // the shot's records
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;

struct spark_run {
    guest_fixture f{&st043_module};
    std::vector<uint16_t> effect_kinds;
    struct spawned {
        uint32_t x, h, d;
        uint32_t scale, colour, order;
        uint32_t action, b54, facing;
    };
    std::vector<spawned> objects;
    spark_run(uint8_t frame, int16_t timer, uint8_t facing) {
        f.fill(A, A + 440, 0);
        f.fill(P, P + 384, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put16(A + act::SCALE, 0x180);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put8(A + act::BIT, 3);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_060082B4);
        f.stub(game::F_0606F9C2,
               [this](sh2_ctx &) { effect_kinds.push_back(f.get16(game::EFFECT_REQUEST + 24)); });
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            const uint32_t s = game::SPAWN_REQUEST;
            objects.push_back({f.get32(s + 4), f.get32(s + 8), f.get32(s + 12), f.get16(s + 42),
                               f.get16(s + 50), f.get16(s + 46), f.get8(s + 52), f.get8(s + 54),
                               f.get8(s + 55)});
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, P);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.c.r[4] = A;
    }
    // The random numbers the routine draws, in order; draws() counts them.
    void script(const std::vector<uint32_t> &v) {
        script_ = v;
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (draws_ < script_.size())
                c.r[0] = script_[draws_];
            else
                ADD_FAILURE() << "random draw " << draws_ + 1 << " beyond the script";
            ++draws_;
        });
    }
    size_t draws() const { return draws_; }
    std::vector<uint32_t> script_;
    size_t draws_ = 0;
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls_to(f, k0::F_060082B4)) v.push_back(r.r[4]);
        return v;
    }
};

TEST(St043Spark, EndedAnimationOnlyRemoves) {
    spark_run r(0, 0, 0);
    r.f.put8(A + act::ANIM_END, 1);
    r.script({});
    r.f.run(0x0609AE46);
    r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
    EXPECT_EQ(r.f.get16(A + act::STATE), 2);
    EXPECT_EQ(r.draws(), 0u);
    EXPECT_TRUE(r.f.calls.empty());
}

TEST(St043Spark, FrameZeroDraws) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> script;
        std::vector<uint16_t> kinds;
        bool object;
        uint32_t x, h;  // the small object's position
        uint8_t action;
    };
    const row rows[] = {
        {"nothing: three draws", 0, {1, 2, 3}, {}, false, 0, 0, 0},
        {"first effect only", 0, {0x30, 7, 5, 1}, {98}, false, 0, 0, 0},
        {"second effect only", 0, {0x31, 0x20, 11, 2}, {102}, false, 0, 0, 0},
        // a = 63 - 32 = 31, b = 25 % 24 = 1, odd: action 9. Facing 0: dir = -1, larger X.
        {"all: eight draws, facing 0",
         0,
         {0x10, 6, 0x20, 11, 0x18, 0x3F, 25, 3},
         {97, 102},
         true,
         X0 + 31 * 0x10000,
         H0 - 0x20000,
         9},
        // a = 0x45 & 63 = 5 - 32 = -27: facing 1, dir = +1, larger X again; b = 23, even: action 4.
        {"object, facing 1, negative spread",
         1,
         {1, 1, 0x40, 0x45, 23, 2},
         {},
         true,
         X0 + 27 * 0x10000,
         H0 - 23 * 0x20000,
         4},
        {"object, facing 1, positive spread",
         1,
         {1, 1, 0x40, 0x3F, 0, 2},
         {},
         true,
         X0 - 31 * 0x10000,
         H0,
         4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spark_run r(0, 0, w.facing);
        r.script(w.script);
        r.f.run(0x0609AE46);
        EXPECT_EQ(r.draws(), w.script.size());
        EXPECT_EQ(r.effect_kinds, w.kinds);
        const uint32_t q = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(H0 - (0x200u << 13)));
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), gt_hex(H0 + (0x200u << 13)));
        EXPECT_EQ(gt_hex(r.f.get32(q + 20)), gt_hex(D0));
        EXPECT_EQ(r.f.get16(q + 26), 4);
        ASSERT_EQ(r.objects.size(), w.object ? 1u : 0u);
        EXPECT_EQ(r.sounds(), w.object ? std::vector<uint32_t>{30} : std::vector<uint32_t>{});
        if (w.object) {
            EXPECT_EQ(gt_hex(r.objects[0].x), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.objects[0].h), gt_hex(w.h));
            EXPECT_EQ(gt_hex(r.objects[0].d), gt_hex(D0));
            EXPECT_EQ(r.objects[0].scale, 0x180);
            EXPECT_EQ(r.objects[0].colour, 0x1850);
            EXPECT_EQ(r.objects[0].order, 6);
            EXPECT_EQ(r.objects[0].action, w.action);
            EXPECT_EQ(r.objects[0].b54, 0);
            EXPECT_EQ(r.objects[0].facing, w.facing);
        }
        EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty()) << "no shot in frame 0";
    }
}

TEST(St043Spark, ShotAtTheStartOfFrameOne) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t alloc;
        bool shot;
    };
    const row rows[] = {
        {"timer 0 fires", 0, P, true},
        {"timer 3 does nothing", 3, P, false},
        {"no free records: no shot, no sound", 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spark_run r(1, w.timer, 1);
        r.script({});
        r.f.stub_ret(k0::F_06009478, w.alloc);
        r.f.put16(A + act::SCALE, 0xFFF9);  // -7: 32 x -7 / 256 truncates to 0
        r.f.run(0x0609AE46);
        const auto allocs = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(allocs.size(), w.timer == 0 ? 1u : 0u);
        if (!allocs.empty()) {
            EXPECT_EQ(allocs[0].r[4], 176u);
            EXPECT_EQ(allocs[0].r[5], 528u);
            EXPECT_EQ(allocs[0].r[6], 3u);
            EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607B5EA));
            EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 320u);
        }
        EXPECT_EQ(r.sounds(), w.shot ? std::vector<uint32_t>{24} : std::vector<uint32_t>{});
        if (!w.shot) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 0xEE);
            continue;
        }
        const std::vector<std::pair<uint32_t, uint32_t>> blocks = {{game::F_0606CCFC, P},
                                                                   {game::F_0606CD04, P + 76},
                                                                   {game::F_0606CD3A, P + 100},
                                                                   {game::F_0606CD5C, P + 120},
                                                                   {game::F_0606CDB8, P + 196}};
        for (const auto &b : blocks) {
            const auto v = calls_to(r.f, b.first);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(b.second));
        }
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(P));
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_060082B4)) << "the sound is the last call";
        EXPECT_EQ(r.f.get8(P + act::KIND), 1);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 12);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 44);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(D0));
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(r.f.get32(P + off), 0u) << off;
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 0u);
        EXPECT_EQ(r.f.get16(P + 182), 64);
        EXPECT_EQ(r.f.get8(P + act::FACING), 1);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 6);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0xFFF9);
        EXPECT_EQ(r.f.get8(P + act::BIT), 3);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 254);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(r.f.get16(A + act::STATE), 0) << "the actor stays";
    }
}

// The shot's speed word: the scale x 32 / 256, truncated toward zero.
TEST(St043Spark, ShotSpeedWord) {
    struct row {
        uint16_t scale;
        uint32_t word;
    };
    for (const row &w :
         {row{0x100, 32}, row{0x180, 48}, row{0xFF00, 0xFFFFFFE0u}, row{0xFFF7, 0xFFFFFFFFu}}) {
        SCOPED_TRACE(w.scale);
        spark_run r(1, 0, 0);
        r.script({});
        r.f.put16(A + act::SCALE, w.scale);
        r.f.run(0x0609AE46);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::MOTION_WORD)), gt_hex(w.word));
    }
}

}  // namespace
