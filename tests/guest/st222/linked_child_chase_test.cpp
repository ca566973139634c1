// The linked child's mode 1: mode 0 at once without an opponent, the close-in to 128.0 on every axis,
// the launching frames (the small object every second count, the turning shot every fourth from 36, the
// parent's point a frame, the end past 288), the steering toward the opponent; the inner entries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Five guest blocks 0x1000 apart, so the fills below, 440 bytes at most, cannot overlap.
constexpr uint32_t C = 0x060C1000u, P = 0x060C2000u, O = 0x060C3000u, PARAMS = 0x060C4000u, S = 0x060C5000u;
constexpr uint32_t CHASE = st222::F_060A1DF2, DESC = game::SPAWN_REQUEST;

// The common scene: a child in sub-state 0 with its parent and opponent, and stubs for the calls
// made. Some stubs capture this, so a rig must stay where it was built and not be copied; each row
// makes its own.
struct chase_rig {
    guest_fixture f{&st222_module};
    // Read by the stubs at call time, so a case can set either to 0 after construction: no
    // opponent, or no free record.
    uint32_t opponent = O, block = S;
    chase_rig() {
        using namespace game;
        f.stub(F_0606EA28, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            c.r[0] = opponent;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The length is a plain sum here, and the expected aim rests on that: 0x200000 + 0x600000
        // + 0x100000 = 0x900000.
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Any angle but 576 gives 0 from both stubs, so a shot launched at a wrong angle shows up
        // as zero speeds.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 576 ? 0x100u : 0u; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 576 ? 0xFFFFFF00u : 0u; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{176, 528, 3, F_0607B5EA}));
            c.r[0] = block;
        });
        // These record the call and change nothing, so the fields seen after a call to the mode's
        // end are the ones the chase itself left.
        for (uint32_t a : {st222::F_060A19AA, F_060780CA, k0::F_060082B4, F_0606CCFC, F_0606CD04, F_0606CD3A,
                           F_0606CD5C, F_0606CDB8, F_0606F434})
            f.stub(a, nullptr);
        f.fill(C, C + 320, 0);
        f.fill(P, P + 440, 0);
        f.fill(O, O + 440, 0);
        // Not zero, because the shot's cleared fields have to be written by the code.
        f.fill(S, S + 320, 0xEE);
        f.put32(C + 8, P);
        // Set so that its clearing can be seen.
        f.put8(C + 187, 1);
        f.put8(C + 263, 1);
        // Odd, so rounding shows: half is 0x80 and one and a half times is 0x181, both cut down.
        f.put16(C + 164, 0x101);
        f.put16(C + 174, 7);
        f.put8(C + 259, 3);
        f.put8(C + 261, 4);
        f.put32(C + 124, 0x100000), f.put32(C + 128, 0x200000), f.put32(C + 132, 0);
        for (uint32_t o : {148u, 152u, 156u}) f.put32(C + o, 0x2000);
        f.put32(O + 124, 0x300000), f.put32(O + 128, 0x800000), f.put32(O + 132, 0x100000);
        f.put32(O + 208, PARAMS);
        // The body height, 64.0; half of it, 0x200000, comes off the opponent's height for the
        // aim.
        f.put32(PARAMS + 28, 0x400000);
        f.put16(P + 246, 10);
    }
    void launching(int16_t count) {
        f.put8(C + 282, 1);
        f.put16(C + 180, (uint16_t)count);
    }
    void run() {
        f.c.r[4] = C;
        f.run(CHASE);
    }
    // Keeps the order in which the calls were made, not that of the list passed in, so a
    // comparison also checks sequence.
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(St222LinkedChildChase, Frames) {
    using namespace game;
    const uint32_t END = st222::F_060A19AA, SMALL = F_060780CA, NEW = k0::F_06009478, SND = k0::F_060082B4;
    // The launching counts: 32 is a multiple of 4 but below 36, so it gives no shot; 36 is even
    // and a multiple of 4, so it gives both objects; 37 gives neither; 289 passes the limit of 288
    // and ends the mode with the count left as it was.
    struct row {
        const char *name;
        std::function<void(chase_rig &)> setup;
        std::vector<uint32_t> calls;  // of END, SMALL, NEW, SND
        // Turns 1 when the child gets in range. The test is strict: 0x900000 - 0x100000 =
        // 0x800000, exactly 128.0, leaves it at 0.
        uint8_t sub_state;
        // The parent's points drop from 10 to 9 in a launching frame, stay at 10 otherwise, and do
        // not go below 0.
        int16_t count, parent_points;
    };
    // clang-format off
    const row rows[] = {
        {"no opponent: mode 0 by a jump", [](chase_rig &r) { r.opponent = 0; }, {END}, 0, 0, 10},
        {"out of range in depth: approaching on", [](chase_rig &r) { r.f.put32(O + 132, 0x900000); }, {}, 0, 0, 10},
        {"within 128.0 on every axis: launching from count 0",
         [](chase_rig &r) { r.f.put32(O + 124, 0x17FFFF), r.f.put32(O + 128, 0x600000), r.f.put32(O + 132, 0x7FFFFF); },
         {}, 1, 0, 10},
        {"exactly 128.0 across: out of range",
         [](chase_rig &r) { r.f.put32(O + 124, 0x900000), r.f.put32(O + 128, 0x200000), r.f.put32(O + 132, 0); },
         {}, 0, 0, 10},
        {"count 0: a small object, the parent's point", [](chase_rig &r) { r.launching(0); }, {SMALL}, 1, 1, 9},
        {"count 37: nothing launched", [](chase_rig &r) { r.launching(37); }, {}, 1, 38, 9},
        {"count 32: a small object only", [](chase_rig &r) { r.launching(32); }, {SMALL}, 1, 33, 9},
        {"count 36: both, with the sound", [](chase_rig &r) { r.launching(36); }, {SMALL, NEW, SND}, 1, 37, 9},
        {"count 36 without free records: no sound, on", [](chase_rig &r) { r.launching(36), r.block = 0; }, {SMALL, NEW}, 1, 37, 9},
        {"the parent without points: launching on", [](chase_rig &r) { r.launching(38), r.f.put16(P + 246, 0); }, {SMALL}, 1, 39, 0},
        {"count 289: the last point, then mode 0", [](chase_rig &r) { r.launching(289); }, {END}, 1, 289, 9},
        {"sub-state 2: nothing", [](chase_rig &r) { r.f.put8(C + 282, 2); }, {}, 2, 0, 10},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chase_rig r;
        if (w.setup) w.setup(r);
        r.run();
        EXPECT_EQ(r.calls_of({END, SMALL, NEW, SND}), w.calls);
        EXPECT_EQ(r.f.get8(C + 282), w.sub_state);
        EXPECT_EQ((int16_t)r.f.get16(C + 180), w.count);
        EXPECT_EQ((int16_t)r.f.get16(P + 246), w.parent_points);
        // The rig set this to 1; it is cleared even without an opponent and in sub-state 2.
        EXPECT_EQ(r.f.get8(C + 187), 0u);
        for (const call_rec &k : r.f.calls) {
            if (k.addr == END || k.addr == SMALL) {
                EXPECT_EQ(k.r[4], k.addr == END ? C : DESC);
            }
        }
    }
}

// The aim (the opponent's X and depth, its height less half its body and an eighth of the distance), the
// small object's description and the launched shot's fields at count 36 (angle 576: sine 0x100, cosine
// -0x100: speeds 24 x 0x100 and 24 x 0x100).
TEST(St222LinkedChildChase, AimAndObjects) {
    chase_rig r;
    r.launching(36);
    r.f.put32(C + 144, 0x1FFFF);
    r.run();
    // dx 2.0, dh 6.0, dz 1.0, d = 9.0 with the stand-in length: the aim's height 8.0 - 2.0 - 1.125 = 4.875,
    // past the child's 2.0: the height speed raised from 0
    EXPECT_EQ(gt_hex(r.f.get32(C + 136)), "00002000");
    EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "00002000");
    EXPECT_EQ(gt_hex(r.f.get32(C + 144)), "00021FFF");
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "00200000");
    // The child's depth was 0, so this is the depth speed held on entry and not the raised
    // 0x21FFF: the place is worked out from the speed before the steering.
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "0001FFFF");
    EXPECT_EQ(r.f.get16(DESC + 42), 0x80u) << "half the scale, truncated";
    EXPECT_EQ(r.f.get8(DESC + 52), 11u);
    EXPECT_EQ(r.f.get8(DESC + 55), 0u);
    EXPECT_EQ(r.f.get16(DESC + 46), 8u);
    EXPECT_EQ(r.f.get16(DESC + 50), 0x1840u);
    EXPECT_EQ(r.f.get8(S + 186), 1u);
    EXPECT_EQ(r.f.get8(S + 86), 1u);
    EXPECT_EQ(r.f.get8(S + 263), 10u);
    EXPECT_EQ(r.f.get16(S + 160), 0x1840u);
    EXPECT_EQ(gt_hex(r.f.get32(S + 124)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(S + 136)), "00001800");
    // The cosine of -0x100 enters with its sign turned: -(-0x100) x 24 = 0x1800.
    EXPECT_EQ(gt_hex(r.f.get32(S + 140)), "00001800");
    for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(S + o), 0u) << o;
    EXPECT_EQ(r.f.get8(S + 187), 0u);
    EXPECT_EQ(r.f.get16(S + 174), 7u);
    EXPECT_EQ(r.f.get16(S + 164), 0x181u) << "1.5 x 0x101, truncated";
    EXPECT_EQ(r.f.get8(S + 259), 3u);
    EXPECT_EQ(r.f.get8(S + 261), 4u);
    EXPECT_EQ(r.calls_of({k0::F_060082B4}).size(), 1u);
}

// Enters the routine at points past its start, with registers and stack set by hand, and checks
// that each path still unwinds the stack.
TEST(St222LinkedChildChase, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(chase_rig &)> regs;
        std::function<void(chase_rig &)> check;
    };
    const row rows[] = {
        {"060A1E08: the opponent's call through R3", 0x060A1E08u,
         [](chase_rig &r) { r.f.c.r[3] = game::F_0606EA28, r.opponent = 0; },
         [](chase_rig &r) { EXPECT_EQ(r.calls_of({st222::F_060A19AA}).size(), 1u); }},
        {"060A1E7A: R0 as the first length", 0x060A1E7Au,
         [](chase_rig &r) { r.f.c.r[0] = 0xFF800000u, r.f.c.r[13] = O; },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "00002000"); }},
        {"060A1F70: the depth speed lowered from R6 by R10", 0x060A1F70u,
         [](chase_rig &r) {
             // R4 is negative, so the speed goes down: 0x10000 - 0x3000 = 0xD000.
             r.f.c.r[6] = 0x10000, r.f.c.r[10] = 0x3000, r.f.c.r[4] = 0xFFFE0000u, r.f.c.r[13] = O;
         },
         [](chase_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(C + 144)), "0000D000"); }},
        {"060A1F88: the range test from R3", 0x060A1F88u,
         [](chase_rig &r) {
             // R0 is the offset of X and R10 the range: 0x300000 - 0x100000 = 0x200000 is below
             // 0x800000. The next line gives the opponent the child's own height and depth, so
             // those axes pass too.
             r.f.c.r[0] = 124, r.f.c.r[3] = 0x100000, r.f.c.r[10] = 0x800000, r.f.c.r[13] = O;
             r.f.put32(O + 128, 0x200000), r.f.put32(O + 132, 0);
         },
         [](chase_rig &r) { EXPECT_EQ(r.f.get8(C + 282), 1u); }},
        {"060A217C: the shot's height speed from R1", 0x060A217Cu,
         [](chase_rig &r) {
             // R1 is divided by R4, -0x10000 / 0x100 = -0x100, through the divider whose address
             // is in R2.
             r.f.c.r[13] = S, r.f.c.r[1] = 0xFFFF0000u, r.f.c.r[2] = k0::F_0601B6A0, r.f.c.r[4] = 0x100;
         },
         [](chase_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(S + 140)), "FFFFFF00");
             EXPECT_EQ(r.f.get16(C + 180), 1u);
         }},
        {"060A21DE: the parent's point from R4", 0x060A21DEu, [](chase_rig &r) { r.f.c.r[4] = P; },
         [](chase_rig &r) {
             EXPECT_EQ(r.f.get16(P + 246), 9u);
             EXPECT_EQ(r.f.get16(C + 180), 1u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chase_rig r;
        // Taken before the pushes, so the later comparison shows that the entry removed exactly
        // the nine words.
        const uint32_t top = r.f.c.r[15];
        // Saved R14 to R10, the return address, then three work words, with 0x300000 ending on
        // top.
        for (uint32_t v :
             {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x06001234u, 0xE0000u, 0x100000u, 0x300000u})
            r.f.push_arg(v);
        // Defaults for the entries. The row's regs run after them and can replace any, as the ones
        // that set R4 do.
        r.f.c.r[14] = C, r.f.c.r[12] = k0::F_0601BBBC, r.f.c.r[11] = 0, r.f.c.r[4] = C;
        w.regs(r);
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        w.check(r);
    }
}

}  // namespace
