// VS.BIN's kind 8B20: the aura (stub 92) and the fan of homing projectiles (stub 122) in VS.BIN's form:
// the aura's ring angle goes through the absolute value routine before the sine, and every projectile
// of the fan takes the fighter's bytes +259 and +261 and gives its flash its own display word. The
// kernel's arithmetic runs as stubs with its own semantics; spawners, setters and copies are recorders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, T1 = GT_SCRATCH + 0x400, T2 = GT_SCRATCH + 0x600, T3 = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

int32_t sine(uint32_t a) {
    return (int32_t)((a & 1023) * 7) - 3000;  // distinct per angle, both signs
}
int32_t cosine(uint32_t a) {
    return sine(a + 256);
}

std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

struct fixture {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> tasks;  // what the allocator hands out, in turn (0: the table is full)
    size_t next_task = 0;
    explicit fixture(std::vector<uint32_t> t = {T1, T2, T3}) : tasks(std::move(t)) {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = next_task < tasks.size() ? tasks[next_task++] : 0; });
        for (uint32_t a : {k0::F_060082B4, vs::F_060790F4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
                           vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C, vs::F_0606BAF8, vs::F_0606D5E4})
            f.stub(a);
        f.fill(A, A + 440, 0);
        for (uint32_t t : {T1, T2, T3}) f.fill(t, t + 0x200, 0xEE);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0xFFE00000);
        f.put32(A + 132, 0x00300000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 40);
        f.c.r[4] = A;
    }
    void frame(uint8_t step, int16_t timer) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
    // (callee, R4) of the calls to the given callees, in order.
    std::vector<std::pair<uint32_t, uint32_t>> args(std::initializer_list<uint32_t> of) const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (auto &k : f.calls)
            for (uint32_t a : of)
                if (k.addr == a) v.emplace_back(k.addr, k.r[4]);
        return v;
    }
};

// The spark of frame 2: angle = |random AND 0x3FF| (the sine and cosine take the absolute value's
// result), r = |random AND 0x3F|, q = 0x4000 / r; the spark sits scale x (s / q) x 256 to the side and
// scale x (c / q) x 256 in depth. The animation end comes first: no draw, standing.
TEST(VsKind8B20SpellForms, AuraSparkAngleThroughAbsoluteValue) {
    struct {
        const char *name;
        uint32_t angle_draw, radius_draw;
        uint8_t ended;
        uint32_t angle, r;
    } rows[] = {
        {"r = 0: the spark on the fighter", 0xFFFFFD23u, 0x40, 0, 0x123, 0},
        {"r = 1: the smallest ring", 0x2FF, 0xC1, 0, 0x2FF, 1},
        {"r = 63: the widest ring", 0x3FF, 0x3F, 0, 0x3FF, 63},
        {"animation end first", 0x2FF, 0x3F, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, -2);
        x.f.put8(A + 88, r.ended);
        x.f.put16(A + 164, 0x200);
        x.f.put8(A + 187, 1);
        x.f.random_script({r.angle_draw, r.radius_draw});
        x.f.fill(REQ, REQ + 56, 0xAB);
        x.f.run(vs::F_0608F9FA);
        if (r.ended) {
            EXPECT_EQ(x.f.draws(), 0);
            EXPECT_EQ(x.count(vs::F_0606BAF8), 1);
            EXPECT_EQ(x.count(vs::F_060790F4), 0);
            continue;
        }
        using C = std::pair<uint32_t, uint32_t>;
        const std::vector<C> want = {{k0::F_0601BBBC, r.angle},
                                     {k0::F_06009764, r.angle},
                                     {k0::F_06009772, r.angle},
                                     {k0::F_0601BBBC, r.radius_draw & 0x3F}};
        EXPECT_EQ(x.args({k0::F_0601BBBC, k0::F_06009764, k0::F_06009772}), want);
        const int32_t q = r.r ? (int16_t)(0x4000 / r.r) : 0;
        const int32_t ds = q ? sine(r.angle) / q : 0, dc = q ? cosine(r.angle) / q : 0;
        EXPECT_EQ(x.f.get32(REQ + 4), 0x01000000u + (uint32_t)(0x200 * ds) * 256u);
        EXPECT_EQ(x.f.get32(REQ + 8), 0xFFE00000u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x00300000u - (uint32_t)(0x200 * dc) * 256u);
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(x.f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(x.f.get32(REQ + 32), 0xFFFFF000u);
        EXPECT_EQ(x.f.get16(REQ + 40), 64u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(x.f.get16(REQ + 46), 0u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(x.f.get8(REQ + 52), 75u);
        EXPECT_EQ(x.f.get8(REQ + 54), 2u);
        EXPECT_EQ(x.f.get8(REQ + 55), 1u);
        EXPECT_EQ(x.args({vs::F_060790F4}), (std::vector<C>{{vs::F_060790F4, REQ}}));
    }
}

// The fan from its head and from its inner entry: 1 to 7 projectiles by byte +268, mirrored for facing
// 1; each takes the fighter's bytes +259 and +261 (+241 and +243 stay as found), and its flash the
// projectile's display word (the fighter's + 1); a full table skips that projectile's sound and flash,
// the fan still turns.
TEST(VsKind8B20SpellForms, FanTakesTheFightersBytes) {
    struct {
        const char *name;
        bool inside;
        uint8_t stat, facing;
        std::vector<uint32_t> tasks;
        std::vector<uint32_t> angles;
        std::vector<uint32_t> made;  // the projectiles obtained
    } rows[] = {
        {"byte 7: one straight ahead", false, 7, 0, {T1}, {256}, {T1}},
        {"byte 55: seven", false, 55, 0, {T1, T2, T3}, {64, 128, 192, 256, 320, 384, 448}, {T1, T2, T3}},
        {"byte 0, facing 1: mirrored", false, 0, 1, {T1}, {768}, {T1}},
        {"byte 8, the first skipped", false, 8, 0, {0, T2}, {224, 288}, {T2}},
        {"inside, byte 16", true, 16, 0, {T1, T2, T3}, {192, 256, 320}, {T1, T2, T3}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.tasks);
        x.frame(2, 0);
        x.f.put8(A + 268, r.stat);
        x.f.put8(A + 187, r.facing);
        x.f.put8(A + 241, 0x33);
        x.f.put8(A + 243, 0x44);
        x.f.put8(A + 259, 0x11);
        x.f.put8(A + 261, 0x22);
        if (!r.inside) {
            x.f.run(vs::F_0608FF1C);
        } else {
            // The head's frame: nine saves and 12 bytes (counter word 0, the count n + 1 = 3).
            const uint32_t sp = x.f.c.r[15], pr = x.f.c.pr;
            const sh2_saves &s = vs::SAVES_0608FF1C;
            for (int k = 0; k < s.n; ++k)
                x.f.push_arg(s.code[k] < 16 ? x.f.c.r[s.code[k]] : s.code[k] == SH2_PR ? pr : x.f.c.macl);
            x.f.c.r[15] -= 12;
            x.f.put16(x.f.c.r[15], 0);
            x.f.put32(x.f.c.r[15] + 8, 3);
            x.f.c.r[2] = 0;
            x.f.c.r[3] = 8;
            x.f.c.r[4] = 2;
            x.f.c.r[10] = 256;
            x.f.c.r[11] = 0;
            x.f.c.r[12] = A;
            x.f.c.r[13] = REQ;
            EXPECT_EQ(gt_hex(x.f.run_raw(vs::F_0608FF78)), gt_hex(pr));
            EXPECT_EQ(gt_hex(x.f.c.r[15]), gt_hex(sp));
        }
        std::vector<uint32_t> angles;
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_06009764) angles.push_back(k.r[4]);
        EXPECT_EQ(hexes(angles), hexes(r.angles));
        const int made = (int)r.made.size();
        EXPECT_EQ(x.count(k0::F_060082B4), made);
        EXPECT_EQ(x.count(vs::F_060790F4), made);
        for (uint32_t t : r.made) {
            SCOPED_TRACE(gt_hex(t));
            EXPECT_EQ(x.f.get8(t + 259), 0x11u);
            EXPECT_EQ(x.f.get8(t + 261), 0x22u);
            EXPECT_EQ(x.f.get8(t + 241), 0xEEu) << "byte +241 is not copied";
            EXPECT_EQ(x.f.get8(t + 243), 0xEEu) << "byte +243 is not copied";
            EXPECT_EQ(x.f.get32(t + 8), A);
            EXPECT_EQ(x.f.get16(t + 174), 41u);
            EXPECT_EQ(x.f.get8(t + 186), 1u);
            EXPECT_EQ(x.f.get8(t + 86), 7u);
            EXPECT_EQ(x.f.get8(t + 263), 5u);
            EXPECT_EQ(x.f.get16(t + 160), 0x40u);
        }
        {
            // The first projectile made: its launch point and speeds from its angle.
            size_t i = 0;
            while (r.tasks[i] == 0) ++i;
            const uint32_t a = r.angles[i], t = r.made[0];
            EXPECT_EQ(x.f.get32(t + 124), 0x01000000u - (uint32_t)((2 * r.facing - 1) * 0x100 << 14) +
                                              (uint32_t)((0x100 * sine(a) / 256) << 6));
            EXPECT_EQ(x.f.get32(t + 128),
                      0xFFE00000u - 0x3400u * 0x100u - (uint32_t)((0x100 * cosine(a) / 256) << 6));
            EXPECT_EQ(x.f.get32(t + 132), 0x00300000u);
            EXPECT_EQ(x.f.get32(t + 136), (uint32_t)(sine(a) << 4));
            EXPECT_EQ(x.f.get32(t + 140), 0u - (uint32_t)(cosine(a) << 4));
        }
        for (auto &k : x.f.calls) {
            if (k.addr == vs::F_060790F4) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(REQ));
            }
        }
        EXPECT_EQ(x.f.get16(REQ + 46), 41u) << "the flash takes the projectile's display word";
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(x.f.get8(REQ + 55), r.facing);
    }
}

}  // namespace
