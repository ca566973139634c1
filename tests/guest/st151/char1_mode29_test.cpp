// Character 1's mode 29: the end (standing, or action 9 in debt), the frame-2 objects (the travelling
// object above the actor and its sound, the attached object the actor keeps) and the frame-5 travelling
// object in front of it, each made only on its frame's first sub-step; a full table skips an object.
#include <gtest/gtest.h>

#include <vector>

#include "st151_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, T1 = 0x060C2000u, T2 = 0x060C2400u;

struct mode29 {
    guest_fixture f{&st151_module};
    std::vector<uint32_t> runs;  // what the allocator hands out, in order (0: the table is full)
    size_t next = 0;
    mode29(uint8_t frame, uint16_t timer, uint8_t facing) {
        f.fill(A, A + 440, 0);
        f.fill(T1, T1 + 320, 0xEE);
        f.fill(T2, T2 + 320, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x7FFF);
        f.put8(A + 268, 255);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < runs.size() ? runs[next++] : 0; });
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(s);
        f.c.r[4] = A;
        f.c.macl = 0x4D4D4D4Du;
    }
    std::vector<uint32_t> calls(uint32_t addr) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) v.push_back(r.pr);
        return v;
    }
};

TEST(St151Char1Mode29, Ends) {
    for (int16_t gauge : {(int16_t)-31, (int16_t)0}) {
        SCOPED_TRACE(gauge);
        mode29 g(2, 0, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + act::GAUGE, (uint16_t)gauge);
        g.runs = {T1, T2};
        g.f.run(0x060999E0);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(g.f.calls[0].addr), gt_hex(gauge < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.c.macl), "4D4D4D4D");
    }
}

TEST(St151Char1Mode29, Frame2Objects) {
    mode29 g(2, 0, 0);
    g.runs = {T1, T2};
    g.f.run(0x060999E0);
    EXPECT_EQ(g.calls(k0::F_06009478), (std::vector<uint32_t>{0x06099A92, 0x06099B32}));
    EXPECT_EQ(g.calls(game::F_0606CCFC), (std::vector<uint32_t>{0x06099A9E, 0x06099B3E}));
    EXPECT_EQ(g.calls(game::F_0606CDB8), (std::vector<uint32_t>{0x06099ABE, 0x06099B5E}));
    EXPECT_EQ(g.calls(game::F_0606F434), (std::vector<uint32_t>{0x06099B1E, 0x06099B90}));
    EXPECT_EQ(g.calls(k0::F_060082B4), (std::vector<uint32_t>{0x06099B24}));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(g.f.calls[0].r[4], 0x140u) << "the record count of a 320-byte run";
    for (const call_rec &r : g.f.calls) {
        if (r.addr == game::F_0606CCFC) {
            EXPECT_TRUE(r.r[4] == T1 || r.r[4] == T2);
        }
        if (r.addr == game::F_0606CD5C) {
            EXPECT_TRUE(r.r[4] == T1 + 120 || r.r[4] == T2 + 120);
        }
    }
    // The travelling object: 106.0 above, the scale + 8 x 255, +174 + 1 (wrapping), heading 0, 16 frames.
    EXPECT_EQ(gt_hex(g.f.get32(T1 + act::HEIGHT)), gt_hex(0x00800000 - 0x006A0000));
    EXPECT_EQ(gt_hex(g.f.get32(T1 + act::X)), "01000000");
    EXPECT_EQ(g.f.get16(T1 + act::SCALE), 0x0100u + 2040u);
    EXPECT_EQ(g.f.get16(T1 + act::DEPTH_BIAS), 0x8000u);
    EXPECT_EQ(g.f.get16(T1 + 176), 0u);
    EXPECT_EQ(g.f.get16(T1 + act::MODE_TIMER), 0x10u);
    EXPECT_EQ(g.f.get16(T1 + 160), 0x1850u);
    EXPECT_EQ(gt_hex(g.f.get32(T1 + 8)), gt_hex(A));
    // The attached object: the plain scale and bias, its count, kept in +196.
    EXPECT_EQ(g.f.get16(T2 + act::SCALE), 0x0100u);
    EXPECT_EQ(g.f.get16(T2 + act::DEPTH_BIAS), 0x7FFFu);
    EXPECT_EQ(g.f.get16(T2 + act::FRAME_TIMER), 0x38u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 196)), gt_hex(T2));
    EXPECT_EQ(gt_hex(g.f.c.macl), "4D4D4D4D");
}

// A full table at frame 2: no travelling object and no sound, the attached object still tried.
TEST(St151Char1Mode29, Frame2FullTable) {
    mode29 g(2, 0, 0);
    g.runs = {0, T2};
    g.f.run(0x060999E0);
    EXPECT_TRUE(g.calls(k0::F_060082B4).empty());
    EXPECT_EQ(gt_hex(g.f.get32(A + 196)), gt_hex(T2));
    EXPECT_EQ(gt_hex(g.f.get32(T1 + act::X)), "EEEEEEEE");
}

TEST(St151Char1Mode29, Frame5Object) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t timer;
        uint32_t x;  // 0: no object
    } rows[] = {{"facing 0", 0, 0, 0x01240000}, {"facing 1", 1, 0, 0x00DC0000}, {"mid-frame", 0, 1, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode29 g(5, w.timer, w.facing);
        g.runs = {T1};
        const uint32_t pr = g.f.c.pr;
        g.f.run(0x060999E0);
        if (!w.x) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        EXPECT_EQ(g.calls(k0::F_06009478), (std::vector<uint32_t>{0x06099BB8}));
        EXPECT_EQ(gt_hex(g.f.get32(T1 + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(T1 + act::HEIGHT)), gt_hex(0x00800000 - 0x00400000));
        EXPECT_EQ(g.f.get16(T1 + 176), 0x100u);
        EXPECT_EQ(g.f.get16(T1 + 160), 0x1850u);
        EXPECT_EQ(g.calls(game::F_0606F434), (std::vector<uint32_t>{pr})) << "a tail call";
        EXPECT_EQ(gt_hex(g.f.c.macl), "4D4D4D4D");
    }
}

}  // namespace
