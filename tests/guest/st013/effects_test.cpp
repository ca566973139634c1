// The stage's effect objects: the spawner over the kernel's real allocator, and the handler's set-up,
// freeze, animation end, mirroring, scales and screen test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

// Tests two routines, the spawner and the handler, over simulated RAM. The spawn struct lays out a
// task table and a description, then runs the spawner with the kernel's allocator, declared here
// so that a stub can forward to it. The effect struct builds one object in a chosen state and
// stubs its callees, most of which log their order. HandlerEndAndRemoval keeps one object for two
// handler calls, since the second continues from the state the first leaves.
void m_0krnl_06009478(sh2_ctx *);

namespace {

constexpr uint32_t D = 0x060978D0u;  // GAME.BIN's spawn description
constexpr uint32_t REC = k0::TASK_SIZE;
constexpr uint32_t FIRST = k0::TASKS + 176 * REC;
constexpr uint32_t SPAWNER = 0x0609DD68u, HANDLER = 0x0609DB88u;

struct spawn {
    guest_fixture f{&st013_module};
    spawn() {
        // Word 0 becomes 0x01112131, word 1 0x02122232, and so on. All 56 bytes differ from one
        // another and none is 0x00 or 0xEE, so a field copied from a wrong offset or left
        // unwritten cannot match by chance.
        for (uint32_t i = 0; i < 14; ++i) f.put32(D + 4 * i, 0x01010101u * (i + 1) + 0x00102030u);
        f.fill(k0::TASKS, k0::TASKS + 640 * REC, 0xEE);
        // Has to follow the fill, which leaves 0xEEEE in the first halfword. The tests use 0 there
        // for a free record and 1 for one in use.
        for (uint32_t i = 0; i < 640; ++i) f.put16(k0::TASKS + i * REC, 0);
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        // Turns a byte size in r4 into a count of 128-byte records, rounded up: 128 gives 1, 129
        // gives 2, and 0 still gives 1.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] ? (c.r[4] + 127) / 128 : 1; });
        // GAME.BIN's block resets, as they clear (the scale factors of the part block set to 1.0)
        f.stub(game::F_0606CCFC, [this](sh2_ctx &c) { clear(c.r[4] + 8, 8); });
        f.stub(game::F_0606CD04, [this](sh2_ctx &c) { clear(c.r[4], 23); });
        f.stub(game::F_0606CD3A, [this](sh2_ctx &c) { clear(c.r[4], 17); });
        f.stub(game::F_0606CD5C, [this](sh2_ctx &c) {
            clear(c.r[4], 70);
            // Has to come after the clear, which covers both halfwords. With the block at object
            // offset 120 these are +170 and +172, which the copy test expects to hold 256.
            f.put16(c.r[4] + 50, 0x100);
            f.put16(c.r[4] + 52, 0x100);
        });
    }
    void clear(uint32_t a, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) f.put8(a + i, 0);
    }
    uint32_t run() {
        f.c.r[4] = D;
        f.run(SPAWNER);
        return f.c.r[0];
    }
};

TEST(St013Effects, SpawnerCopiesTheDescription) {
    spawn s;
    const auto description = s.f.get_bytes(D, 56);
    const uint32_t o = s.run();
    ASSERT_EQ(gt_hex(o), gt_hex(FIRST));
    EXPECT_EQ(s.f.get16(o + 0), 2u);
    EXPECT_EQ(s.f.get16(o + 2), 0u);
    EXPECT_EQ(gt_hex(s.f.get32(o + 4)), gt_hex(HANDLER));
    struct {
        uint32_t at, width, from;  // object offset, bytes, description offset (~0: a constant below)
        uint32_t value;
    } fields[] = {
        {8, 4, 0, 0},     {12, 4, ~0u, 0},    {124, 4, 4, 0},     {128, 4, 8, 0},   {132, 4, 12, 0},
        {136, 4, 16, 0},  {140, 4, 20, 0},    {144, 4, 24, 0},    {148, 4, 28, 0},  {152, 4, 32, 0},
        {156, 4, 36, 0},  {160, 2, 50, 0},    {162, 2, ~0u, 0},   {164, 2, 42, 0},  {166, 2, ~0u, 0},
        {168, 2, ~0u, 0}, {170, 2, ~0u, 256}, {172, 2, ~0u, 256}, {174, 2, 46, 0},  {176, 2, 44, 0},
        {178, 2, ~0u, 0}, {180, 2, ~0u, 0},   {182, 2, ~0u, 0},   {184, 2, ~0u, 0}, {186, 1, ~0u, 0},
        {187, 1, 55, 0},  {188, 1, ~0u, 0},   {189, 1, ~0u, 0},   {196, 1, 54, 0},  {86, 1, 52, 0},
        {76, 4, ~0u, 0},  {84, 2, ~0u, 0},    {87, 1, ~0u, 0},    {98, 1, ~0u, 0},  {100, 4, ~0u, 0},
        {116, 1, ~0u, 0}, {120, 4, ~0u, 0},
    };
    for (auto &fd : fields) {
        SCOPED_TRACE(testing::Message() << "+" << fd.at);
        auto get = [&](uint32_t a) {
            return fd.width == 4 ? s.f.get32(a) : fd.width == 2 ? s.f.get16(a) : s.f.get8(a);
        };
        EXPECT_EQ(gt_hex(get(o + fd.at)), gt_hex(fd.from == ~0u ? fd.value : get(D + fd.from)));
    }
    // Not written: the drawable and the bytes past the blocks keep the table's contents.
    for (uint32_t at : {16u, 75u, 99u, 117u, 119u, 190u, 195u, 197u, 211u}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(s.f.get8(o + at), 0xEEu);
    }
    // The description is only read, and the angle is copied as it stands.
    EXPECT_EQ(s.f.get16(o + 176), s.f.get16(D + 44));
    EXPECT_EQ(s.f.get_bytes(D, 56), description);
}

TEST(St013Effects, SpawnerTakesFreeRunsInOrderOrFails) {
    {
        SCOPED_TRACE("two spawns, records 176 and 177 taken by a one-record task");
        spawn s;
        s.f.put16(FIRST, 1);
        // Records 176 and 179 are now in use. An object needs two records in a row, so the first
        // spawn gets 177 and 178, and the second, finding 176 to 179 taken, gets 180 and 181.
        s.f.put16(FIRST + 3 * REC, 1);
        EXPECT_EQ(gt_hex(s.run()), gt_hex(FIRST + REC));
        EXPECT_EQ(gt_hex(s.run()), gt_hex(FIRST + 4 * REC));
    }
    {
        SCOPED_TRACE("every run of two between 176 and 527 in use");
        spawn s;
        // Taking every second record leaves only single free ones from 176 to 527. Records below
        // 176 and from 528 up stay free, so the 0 result also shows that the search keeps to its
        // range and does not pair 527 with 528.
        for (uint32_t i = 176; i < 528; i += 2) s.f.put16(k0::TASKS + i * REC, 1);
        const auto before = s.f.snap();
        s.f.put16(k0::TASKS + 175 * REC, 0);
        EXPECT_EQ(s.run(), 0u);
        s.f.expect_ram_only({});
        EXPECT_EQ(s.f.calls.size(), 2u);  // the size and the allocation only
    }
}

constexpr uint32_t E = 0x060C1000u;
constexpr uint32_t RES = 0x06095694u;

// An effect object, its stubbed callees and what they saw.
struct effect {
    guest_fixture f{&st013_module};
    int16_t sx = 100, sy = 100;   // the screen position the placement writes
    bool ends = false;            // the tick sets the animation-ended flag
    std::vector<uint32_t> order;  // callees in call order
    uint32_t timer_at_tick = 0;
    effect(uint16_t state) {
        f.fill(E, E + 212, 0xEE);
        f.put16(E + 2, state);
        f.put16(E + 164, 0x100);
        f.put16(E + 170, 0x100);
        f.put16(E + 172, 0x100);
        f.put16(E + 160, 0x1234);
        f.put16(E + 176, 0x100);
        f.put8(E + 187, 0);
        f.put8(E + 88, 0);
        f.put32(RES, 0x06111111);
        f.put32(RES + 4, 0x06222222);
        f.put32(RES + 8, 0x06333333);
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE})
            f.stub(a, [this, a](sh2_ctx &c) {
                order.push_back(a);
                // A callee may change r4 to r6 under the SH-2 calling convention. Spoiling them
                // here exposes a handler that reuses an argument without loading it again.
                c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;
            });
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) {
            order.push_back(game::F_0606D66E);
            timer_at_tick = f.get16(E + 84);
            if (ends) f.put8(E + 88, 1);
            c.r[4] = 0xDEAD0000u;
        });
        // C++ division truncates toward zero, which the last scale row relies on: -1 * 0x80 /
        // 0x100 gives 0, where an arithmetic shift would give -1.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            order.push_back(game::F_0606D2BC);
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
    }
    void run() {
        f.c.r[4] = E;
        f.run(HANDLER);
    }
    bool drawn() const {
        for (uint32_t a : order)
            if (a == k0::F_0600F0A8) return true;
        return false;
    }
};

TEST(St013Effects, HandlerSetUpAndFreeze) {
    {
        SCOPED_TRACE("frozen set-up waits");
        effect e(0);
        e.f.put8(k0::STORY_PAUSE, 1);
        e.run();
        EXPECT_TRUE(e.order.empty());
        e.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("set-up, then the first running frame in the same call");
        effect e(0);
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{k0::F_06005C04, game::F_0606D66E, game::F_0606D6DE,
                                                  game::F_0606D2BC, k0::F_0600F0A8}));
        EXPECT_EQ(e.f.get16(E + 2), 1u);
        EXPECT_EQ(e.timer_at_tick, 0xFFFFu);  // the first frame runs its full length
        EXPECT_EQ(e.f.get16(E + 18), 1u);
        EXPECT_EQ(gt_hex(e.f.get32(E + 56)), "06111111");
        EXPECT_EQ(gt_hex(e.f.get32(E + 76)), "06222222");
        EXPECT_EQ(gt_hex(e.f.get32(E + 100)), "06333333");
        EXPECT_EQ(e.f.get8(E + 92), 8u);
        EXPECT_EQ(e.f.get8(E + 87), 0u);
        EXPECT_EQ(e.f.get8(E + 89), 0u);
        EXPECT_EQ(e.f.get16(E + 188), 0u);
        EXPECT_EQ(e.f.get16(E + 170), 0x100u);
        EXPECT_EQ(e.f.get16(E + 172), 0x100u);
        EXPECT_EQ(e.f.get32(E + 120), 0u);
        // The constructor put 0x1234 at +160, so finding it at +50 shows that the handler copied
        // it from there.
        EXPECT_EQ(e.f.get16(E + 50), 0x1234u);
    }
    {
        SCOPED_TRACE("a frozen running object is placed and drawn without a tick");
        effect e(1);
        // A tick would now set the ended flag and send the object to state 3, so the state still
        // being 1 confirms that the freeze skipped the tick.
        e.ends = true;
        e.f.put8(k0::STORY_PAUSE, 1);
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8}));
        EXPECT_EQ(e.f.get16(E + 2), 1u);
    }
}

TEST(St013Effects, HandlerEndAndRemoval) {
    effect e(1);
    e.ends = true;
    e.run();
    EXPECT_EQ(e.order, (std::vector<uint32_t>{game::F_0606D66E}));  // the ending frame is not drawn
    EXPECT_EQ(e.f.get16(E + 2), 3u);
    e.order.clear();
    // A nonzero value, so that clearing it can be seen. The drawer's pointer is 16 bytes into the
    // object, which makes its +8 this halfword; it has to read 0 at the moment of the draw.
    e.f.put16(E + 24, 7);
    uint32_t pattern_at_draw = 0xFFFF;
    e.f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) {
        e.order.push_back(k0::F_0600F0A8);
        pattern_at_draw = e.f.get16(c.r[4] + 8);
    });
    e.run();
    EXPECT_EQ(e.order, (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
    EXPECT_EQ(pattern_at_draw, 0u);
    EXPECT_EQ(gt_hex(e.f.calls.back().r[4]), gt_hex(E));
    EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(e.f.entry.pr));  // the free is a tail call
    // State 2 only moves on to 3; other states do nothing.
    effect two(2);
    two.run();
    EXPECT_EQ(two.f.get16(E + 2), 3u);
    EXPECT_TRUE(two.order.empty());
    effect other(4);
    other.run();
    other.f.expect_ram_only({});
}

// The rows bracket strict limits: X must lie above -64 - wide and below 384 + wide, Y above -64
// and below 480. Widening by 6 puts the left limit at -70, which still excludes X -70; 7 puts it
// at -71 and lets it through. Y ignores the widening.
TEST(St013Effects, HandlerScreenTest) {
    struct {
        const char *name;
        int16_t x, y;
        int32_t wide;
        bool drawn;
    } rows[] = {
        {"X -70, no widening", -70, 100, 0, false},
        {"X -70, widened by 6", -70, 100, 6, false},
        {"X -70, widened by 7", -70, 100, 7, true},
        {"X -63", -63, 100, 0, true},
        {"X -64", -64, 100, 0, false},
        {"X 383", 383, 100, 0, true},
        {"X 384", 384, 100, 0, false},
        {"X 384, widened by 1", 384, 100, 1, true},
        {"Y -70 widened", 100, -70, 200, false},
        {"Y -63", 100, -63, 0, true},
        {"Y -64 widened", 100, -64, 200, false},
        {"Y 479", 100, 479, 0, true},
        {"Y 480", 100, 480, 0, false},
    };
    // The widening is a global, so it is put back after the loop; otherwise this test's value
    // would carry over into later tests in the same process.
    const int32_t saved = sh2_wide_x;
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1);
        e.sx = r.x;
        e.sy = r.y;
        sh2_wide_x = r.wide;
        e.run();
        EXPECT_EQ(e.drawn(), r.drawn);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(e.f.calls.back().r[4]), gt_hex(E + 16));
            EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(e.f.entry.pr));
        }
    }
    sh2_wide_x = saved;
}

// Facing 1 turns the angle into 0x400 minus itself (0x100 gives 0x300, and 0 gives 0x400, not
// wrapped), negates the frame's X offset and inverts bit 0 of the flip, which is then shifted left
// by 4: flip 2 becomes 3, then 0x30. Each axis gets scale times stretch over 0x100, signed: 0xFF80
// is -128, and stretch 0x200 makes it -256, or 0xFF00.
TEST(St013Effects, HandlerMirrorAndScales) {
    struct {
        const char *name;
        uint8_t facing, flip;
        uint16_t angle, frame_x, scale, stretch_x, stretch_y;
        uint16_t want_angle, want_x, want_attr, want_sx, want_sy;
    } rows[] = {
        {"facing 0", 0, 1, 0x100, 5, 0x100, 0x100, 0x100, 0x100, 5, 0x10, 0x100, 0x100},
        {"facing 1 mirrors angle, offset and flip", 1, 1, 0x100, 5, 0x100, 0x100, 0x100, 0x300, 0xFFFB, 0x00,
         0x100, 0x100},
        {"facing 1, flip 2", 1, 2, 0, 0xFFF0, 0x100, 0x100, 0x100, 0x400, 0x10, 0x30, 0x100, 0x100},
        {"scale 1.5", 0, 0, 0, 0, 0x180, 0x100, 0x100, 0, 0, 0, 0x180, 0x180},
        {"negative scale", 0, 0, 0, 0, 0xFF80, 0x100, 0x200, 0, 0, 0, 0xFF80, 0xFF00},
        {"truncation toward zero", 0, 0, 0, 0, 0xFFFF, 0x80, 0x100, 0, 0, 0, 0, 0xFFFF},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1);
        e.f.put8(E + 187, r.facing);
        e.f.put16(E + 176, r.angle);
        e.f.put16(E + 164, r.scale);
        e.f.put16(E + 170, r.stretch_x);
        e.f.put16(E + 172, r.stretch_y);
        e.f.put8(E + 91, 0x2C);
        // Writes the frame's values from inside the call, so the expected results appear only if
        // the handler mirrors after loading the frame. It replaces the constructor's stub and adds
        // nothing to order.
        e.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            e.f.put16(E + 80, r.frame_x);
            e.f.put8(E + 93, r.flip);
        });
        e.run();
        EXPECT_EQ(e.f.get16(E + 38), r.want_angle);
        EXPECT_EQ(e.f.get16(E + 80), r.want_x);
        EXPECT_EQ(e.f.get16(E + 36), r.want_attr);
        EXPECT_EQ(e.f.get16(E + 166), r.want_sx);
        EXPECT_EQ(e.f.get16(E + 168), r.want_sy);
        EXPECT_EQ(e.f.get16(E + 24), 0x2Cu);
    }
}

}  // namespace
