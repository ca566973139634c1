// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's routines under the map:
// the object placed at one of three ranges on the first tick of frame 4, and the pillar of sixteen lines
// (their half-length, the frames) with the object dropped from above on tick 16.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t NEW = GT_SCRATCH + 0x400;  // the run of records the allocation hands out
constexpr uint32_t LINE = 0x060E235Cu;
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

const uint32_t SETUPS[] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u};

void stub_all(guest_fixture &f, uint32_t object) {
    for (uint32_t a : SETUPS) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
    for (uint32_t a : {0x0606BED0u, 0x0606D9BCu, 0x06070904u, 0x06071270u}) f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, object);
}

void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put32(A + act::FLOOR, Y0);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::BASE_COLOUR, 0x0456);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 5);
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The allocation's calls and the set-up calls of the new run, in order, with their arguments.
void expect_creation(const guest_fixture &f, uint32_t handler) {
    ASSERT_GE(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, k0::F_060094F4);
    EXPECT_EQ(f.calls[0].r[4], 320u);
    EXPECT_EQ(f.calls[1].addr, k0::F_06009478);
    EXPECT_EQ(f.calls[1].r[4], 176u);
    EXPECT_EQ(f.calls[1].r[5], 528u);
    EXPECT_EQ(f.calls[1].r[6], 3u);
    EXPECT_EQ(f.calls[1].r[7], handler);
    const uint32_t offs[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.calls[2 + i].addr, SETUPS[i]);
        EXPECT_EQ(f.calls[2 + i].r[4], NEW + offs[i]);
    }
    EXPECT_EQ(f.calls.back().addr, 0x06070904u);
    EXPECT_EQ(f.calls.back().r[4], A);
    EXPECT_EQ(f.calls.back().r[5], NEW);
    EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
}

// The placed shot: the end flag first; a shot only on frame 4, tick 0, at 64.0 / 192.0 / 320.0 ahead
// by the selector, not scaled; any other selector leaves x as it was.
TEST(TvsFighterBPlaced, ShotPlacement) {
    struct Case {
        const char *name;
        uint8_t frame, end, facing;
        int16_t timer;
        uint32_t selector;
        uint32_t x;  // 0: no shot
    } cases[] = {
        {"selector 0", 4, 0, 0, 0, 0, X0 + 0x400000},
        {"selector 1 facing 1", 4, 0, 1, 0, 1, X0 - 0xC00000},
        {"selector 2 facing 1", 4, 0, 1, 0, 2, X0 - 0x1400000},
        {"selector 2 facing 0", 4, 0, 0, 0, 2, X0 + 0x1400000},
        {"selector 3 keeps x", 4, 0, 0, 0, 3, 0xEEEEEEEEu},
        {"tick 1", 4, 0, 0, 1, 0, 0},
        {"frame 3", 3, 0, 0, 0, 0, 0},
        {"end flag in frame 4", 4, 1, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, k.frame, k.timer, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::AX, k.selector);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x30000);
        f.fill(NEW, NEW + 384, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A7EE6u);
        if (k.end) {
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{0x0606BED0u});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            continue;
        }
        if (k.x == 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        expect_creation(f, 0x0607CABAu);
        EXPECT_EQ(f.get32(NEW + act::X), k.x);
        EXPECT_EQ(f.get32(NEW + act::HEIGHT), Y0);
        EXPECT_EQ(f.get32(NEW + act::DEPTH), Z0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(NEW + o), 0u) << o;
        EXPECT_EQ(f.get8(NEW + act::KIND), 3u);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 253u);
        EXPECT_EQ(f.get8(NEW + act::MOTION), 0u);
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x0456u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get8(NEW + act::FACING), k.facing);
        EXPECT_EQ(f.get8(NEW + act::BIT), 3u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(NEW + 8), A);
        EXPECT_EQ(f.get8(NEW + act::SCALE_X), 0xEEu);  // not written
    }
}

// The placed shot's other listed points in its frame (R14, R13, PR), R13 the fighter on frame 4, tick
// 0: from the end flag's read (060A7EF4) or from the frame test (060A7F1C: the end flag not looked at)
// the whole creation; with R14 the new run, the last three set-up calls on (060A7F5E), the fifth alone from
// the fourth's slot (060A7F68), the fields from the type on (060A7FB4, 060A7FC4, 060A7FE2), from y on
// (060A7FF8: type and x left) or from +174's read (060A8026: y left), each ending in the attribute copy with
// the frame popped.
TEST(TvsFighterBPlaced, ShotListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t end;
        uint32_t selector;
        size_t setups;  // the set-up calls made
        bool type, x, y;
    } cases[] = {
        {"end test, no end", 0x060A7EF4u, 0, 1, 5, true, true, true},
        {"end test, end", 0x060A7EF4u, 1, 1, 0, false, false, false},
        {"frame test, end flag set", 0x060A7F1Cu, 1, 1, 5, true, true, true},
        {"last set-up calls", 0x060A7F5Eu, 0, 1, 3, true, true, true},
        {"fourth call's slot", 0x060A7F68u, 0, 1, 1, true, true, true},
        {"range 1", 0x060A7FB4u, 0, 1, 0, true, true, true},
        {"range 1 x", 0x060A7FC4u, 0, 1, 0, true, true, true},
        {"range 2", 0x060A7FE2u, 0, 2, 0, true, true, true},
        {"y on", 0x060A7FF8u, 0, 1, 0, false, false, true},
        {"+174 on", 0x060A8026u, 0, 1, 0, false, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, 4, 0, 1);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::AX, k.selector);
        f.fill(NEW, NEW + 384, 0xEE);
        f.push_arg(0x0E0E0E0Eu);
        f.push_arg(0x0D0D0D0Du);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[13] = A;
        f.c.r[14] = NEW;
        f.c.r[0] = 0;
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.r[13], 0x0D0D0D0Du);
        if (k.end && k.entry == 0x060A7EF4u) {
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{0x0606BED0u});
            EXPECT_EQ(f.calls[0].r[4], A);
            continue;
        }
        if (k.setups == 5) {
            expect_creation(f, 0x0607CABAu);
        } else {
            std::vector<uint32_t> want(SETUPS + 5 - k.setups, SETUPS + 5);
            want.push_back(0x06070904u);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().r[5], NEW);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.get8(NEW + act::KIND), k.type ? 3u : 0xEEu);
        EXPECT_EQ(f.get32(NEW + act::X), !k.x              ? 0xEEEEEEEEu
                                         : k.selector == 1 ? X0 - 0xC00000
                                                           : X0 - 0x1400000);
        EXPECT_EQ(f.get32(NEW + act::HEIGHT), k.y ? Y0 : 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(NEW + act::VX), k.y ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(NEW + 8), A);
    }
}

// No free run: the allocation's two calls and nothing more, for either routine.
TEST(TvsFighterBPlaced, NoFreeRecords) {
    for (uint32_t entry : {0x060A7EE6u, 0x060A808Cu}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        stub_all(f, 0);
        const bool shot = entry == 0x060A7EE6u;
        put_fighter(f, shot ? 4 : 1, shot ? 0 : 16, 0);
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> want;
        for (int i = 0; i < (shot ? 0 : 16); ++i) want.push_back(0x06071270u);
        want.insert(want.end(), {k0::F_060094F4, k0::F_06009478});
        EXPECT_EQ(addrs(f), want);
    }
}

// The column's segments as the line routine saw them.
struct line {
    uint32_t x0, y0, z0, x1, y1, z1;
    uint16_t colour;
};

// Frame 1: sixteen straight lines, each 2L long, centred 32.0 x k above a base 86.0 x height scale
// above the fighter and 6.0 x width scale behind it, drawn with the L of the previous run.
TEST(TvsFighterBPlaced, SixteenSegments) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint16_t sx, sy;
        int32_t L;
    } cases[] = {
        {"facing 0, L 16.0", 0, 0x100, 0x100, 0x100000},
        {"facing 1, scaled", 1, 0x200, 0x80, 0x20000},
        {"negative L", 0, 0x100, 0x100, -0x30000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        std::vector<line> lines;
        f.stub(0x06071270u, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            lines.push_back({f.get32(LINE), f.get32(LINE + 4), f.get32(LINE + 8), f.get32(LINE + 12),
                             f.get32(LINE + 16), f.get32(LINE + 20), (uint16_t)f.get16(LINE + 24)});
            c.r[4] = 0x0600DEADu;
        });
        put_fighter(f, 1, 9, k.facing);
        f.put16(A + act::SCALE_X, k.sx);
        f.put16(A + act::SCALE_Y, k.sy);
        f.put32(A + act::AHEIGHT, (uint32_t)k.L);
        f.fill(LINE, LINE + 28, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A808Cu);
        ASSERT_EQ(lines.size(), 16u);
        const uint32_t x = k.facing ? X0 + 6u * k.sx * 0x100u : X0 - 6u * k.sx * 0x100u;
        const uint32_t y = Y0 - 86u * k.sy * 0x100u;
        for (uint32_t i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            const line &l = lines[i];
            EXPECT_EQ(l.x0, x);
            EXPECT_EQ(l.x1, x);
            EXPECT_EQ(l.z0, Z0);
            EXPECT_EQ(l.z1, Z0);
            EXPECT_EQ(l.y0, y - i * 0x200000u + (uint32_t)k.L);
            EXPECT_EQ(l.y1, y - i * 0x200000u - (uint32_t)k.L);
            EXPECT_EQ(l.colour, 0x1854u);
        }
        EXPECT_EQ(f.get16(LINE + 26), 0xEEEEu);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (uint32_t)k.L);  // tick 9 holds L
    }
}

// The half-length over the frame's ticks, the end of the animation and the frames that draw nothing.
TEST(TvsFighterBPlaced, LengthEndAndFrames) {
    struct Case {
        const char *name;
        uint8_t frame, end;
        int16_t timer, gauge;
        int32_t L, L_after;
        int draws;
        uint32_t tail;
    } cases[] = {
        {"tick 0 grows", 1, 0, 0, 0, 0, 0x20000, 16, 0},
        {"tick 7 grows", 1, 0, 7, 0, 0xE0000, 0x100000, 16, 0},
        {"tick -1 grows", 1, 0, -1, 0, 0, 0x20000, 16, 0},
        {"tick 8 holds", 1, 0, 8, 0, 0x100000, 0x100000, 16, 0},
        {"tick 17 shrinks", 1, 0, 17, 0, 0x100000, 0xF0000, 16, 0},
        {"past 0 it goes on", 1, 0, 40, 0, 0, -0x10000, 16, 0},
        {"frame 0 nothing", 0, 0, 0, 0, 0, 0, 0, 0},
        {"frame 2 nothing", 2, 0, 16, 0, 0, 0, 0, 0},
        {"end, gauge 0 stands", 1, 1, 0, 0, 0, 0, 0, 0x0606BED0u},
        {"end, gauge -1", 1, 1, 0, -1, 0, 0, 0, 0x0606D9BCu},
        {"end, gauge 5 stands", 1, 1, 16, 5, 0, 0, 0, 0x0606BED0u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, k.frame, k.timer, 0);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.put32(A + act::AHEIGHT, (uint32_t)k.L);
        f.c.r[4] = A;
        f.run(0x060A808Cu);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (uint32_t)k.L_after);
        std::vector<uint32_t> want;
        for (int i = 0; i < k.draws; ++i) want.push_back(0x06071270u);
        if (k.tail) want.insert(want.end(), k.tail);
        EXPECT_EQ(addrs(f), want);
        if (k.tail) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Tick 16 of frame 1: the column is drawn, L holds, and the delayed beam spawner is made 64.0 x width
// scale ahead and 512.0 above the fighter (not scaled), counting 192 at scale 2.0.
TEST(TvsFighterBPlaced, SpawnerOnTick16) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, 1, 16, facing);
        f.put16(A + act::SCALE_X, 0x200);
        f.put32(A + act::AHEIGHT, 0x100000);
        f.fill(NEW, NEW + 384, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A808Cu);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x100000u);
        ASSERT_EQ(f.calls.size(), 16u + 8u);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(f.calls[i].addr, 0x06071270u);
        f.calls.erase(f.calls.begin(), f.calls.begin() + 16);
        expect_creation(f, 0x0607D396u);
        EXPECT_EQ(f.get32(NEW + act::X), facing ? X0 - 0x800000 : X0 + 0x800000);
        EXPECT_EQ(f.get32(NEW + act::HEIGHT), Y0 - 0x2000000);
        EXPECT_EQ(f.get32(NEW + act::DEPTH), Z0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(NEW + o), 0u) << o;
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 512u);
        EXPECT_EQ(f.get16(NEW + act::MODE_TIMER), 192u);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get8(NEW + act::FACING), facing);
        EXPECT_EQ(f.get8(NEW + act::BIT), 3u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(NEW + 8), A);
        EXPECT_EQ(f.get8(NEW + act::KIND), 0xEEu);  // type, mode and action as the set-up left them
        EXPECT_EQ(f.get8(NEW + act::MOTION), 0xEEu);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 0xEEu);
    }
}

// The column's listed points: each pass's third draw returns at 060A8230 with R12 already advanced, the
// spawn's fourth set-up call at 060A8320 and its fifth at 060A8328. Entered inside the frame (nine saves
// and the counter): 060A8224 finishes the third line's record from R3 = z and draws it, then the rest
// of the column; 060A8230 counts the third line and draws the rest; 060A8320 makes the fifth set-up
// call on R13 and the spawn's fields, ending in the tail call.
TEST(TvsFighterBPlaced, ColumnListedEntries) {
    {
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        std::vector<uint32_t> r12;
        f.stub(0x06071270u, [&](sh2_ctx &c) { r12.push_back(c.r[12]); });
        put_fighter(f, 1, 16, 0);
        f.c.r[4] = A;
        f.run(0x060A808Cu);
        ASSERT_EQ(r12.size(), 16u);
        for (size_t i = 2; i < 16; i += 4) {
            EXPECT_EQ(f.calls[i].pr, 0x060A8230u) << i;
            EXPECT_EQ(r12[i], (uint32_t)(i + 1) * 0x200000u) << i;  // advanced before the draw
            EXPECT_EQ(r12[i - 1], (uint32_t)(i - 1) * 0x200000u) << i;
        }
        EXPECT_EQ(f.calls[16 + 5].pr, 0x060A8320u);
        EXPECT_EQ(f.calls[16 + 6].pr, 0x060A8328u);
    }
    struct Case {
        const char *name;
        uint32_t entry;
        uint16_t count;
        uint32_t r12;
        size_t draws;
    } cases[] = {
        {"third line's +20", 0x060A8224u, 2, 0x400000, 14},
        {"third line's count", 0x060A8230u, 2, 0x600000, 13},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        std::vector<std::vector<uint32_t>> seen;
        f.stub(0x06071270u, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t o = 0; o < 24; o += 4) v.push_back(f.get32(LINE + o));
            v.push_back(f.get16(LINE + 24));
            v.push_back(c.r[12]);
            seen.push_back(v);
        });
        put_fighter(f, 1, 9, 0);
        f.fill(LINE, LINE + 28, 0xEE);
        for (int i = 0; i < 9; ++i) f.push_arg(0x80808080u + i);
        f.push_arg((uint32_t)k.count << 16);
        f.c.r[14] = A;
        f.c.r[8] = 0x06071270u;
        f.c.r[9] = 0x1854;
        f.c.r[10] = 0x5600;
        f.c.r[11] = 0x200000;
        f.c.r[12] = k.r12;
        f.c.r[13] = LINE;
        f.c.r[3] = 0x00330000;
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        ASSERT_EQ(seen.size(), k.draws);
        if (k.entry == 0x060A8224u) {
            const std::vector<uint32_t> first = {0xEEEEEEEEu, 0xEEEEEEEEu, 0xEEEEEEEEu, 0xEEEEEEEEu,
                                                 0xEEEEEEEEu, 0x00330000u, 0x1854u,     0x600000u};
            EXPECT_EQ(seen[0], first);
        }
        // The fourth line next, 32.0 x 3 above the base (L = 0), then the passes from k = 4.
        const uint32_t base = Y0 - 86u * 0x100u * 0x100u;
        const std::vector<uint32_t> &fourth = seen[k.draws - 13];
        EXPECT_EQ(fourth[1], base - 3 * 0x200000u);
        EXPECT_EQ(fourth[2], Z0);
        EXPECT_EQ(seen.back()[1], base - 15 * 0x200000u);
    }
    {
        SCOPED_TRACE("fifth set-up call");
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, 1, 16, 0);
        f.fill(NEW, NEW + 384, 0xEE);
        for (int i = 0; i < 8; ++i) f.push_arg(0x80808080u + i);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);
        f.c.r[14] = A;
        f.c.r[13] = NEW;
        f.run_raw(0x060A8320u);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{0x0606E288u, 0x06070904u}));
        EXPECT_EQ(f.calls[0].r[4], NEW + 196);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].r[5], NEW);
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get32(NEW + act::X), X0 + 0x400000u);
    }
}

// The column's third line inside a pass, entered inside the frame (nine saves and the counter at 2):
// 060A81FA stores +0 = R4 and forms the base again (a stale MACL does not reach the record), 060A8208
// takes the base less the offset from R5, 060A820E stores +8 to +16 from R4 and R5; each then finishes
// the record, draws it with R12 advanced and draws the column's remaining twelve lines.
TEST(TvsFighterBPlaced, ColumnThirdLineEntries) {
    constexpr uint32_t L = 0x30000, R4 = 0x00123400, R12 = 0x400000;
    const uint32_t base = Y0 - 0x5600u * 0x100u - R12;
    const uint32_t R5 = 0x00456700;
    constexpr uint32_t E = 0xEEEEEEEEu;
    struct Case {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> first;  // the record at the first draw: +0 ... +20, +24, then R12
    } cases[] = {
        {"+0 and the base", 0x060A81FAu, {R4, base + L, Z0, R4, base - L, Z0, 0x1854, R12 + 0x200000}},
        {"+4 from R5", 0x060A8208u, {E, R5 + L, Z0, R4, R5 - L, Z0, 0x1854, R12 + 0x200000}},
        {"+8 to +16", 0x060A820Eu, {E, E, Z0, R4, R5 - L, Z0, 0x1854, R12 + 0x200000}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        std::vector<std::vector<uint32_t>> seen;
        f.stub(0x06071270u, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t o = 0; o < 24; o += 4) v.push_back(f.get32(LINE + o));
            v.push_back(f.get16(LINE + 24));
            v.push_back(c.r[12]);
            seen.push_back(v);
        });
        put_fighter(f, 1, 9, 0);
        f.put32(A + act::AHEIGHT, L);
        f.fill(LINE, LINE + 28, 0xEE);
        const uint32_t saved[] = {0xE0E0E0E0u, 0xD0D0D0D0u, 0xC0C0C0C0u,     0xB0B0B0B0u, 0xA0A0A0A0u,
                                  0x90909090u, 0x80808080u, SH2_SENTINEL_PR, 0x4D4D4D4Du};
        for (uint32_t v : saved) f.push_arg(v);
        f.push_arg(2u << 16);
        f.c.r[14] = A;
        f.c.r[8] = 0x06071270u;
        f.c.r[9] = 0x1854;
        f.c.r[10] = 0x5600;
        f.c.r[11] = 0x200000;
        f.c.r[12] = R12;
        f.c.r[13] = LINE;
        f.c.r[4] = R4;
        f.c.r[5] = R5;
        f.c.r[3] = 0x00330000;
        f.c.r[0] = 0x77;
        f.c.macl = 0x01010101u;
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.c.r[14 - i], saved[i]) << "R" << 14 - i;
        EXPECT_EQ(f.c.macl, 0x4D4D4D4Du);
        ASSERT_EQ(seen.size(), 14u);
        EXPECT_EQ(seen[0], k.first);
        EXPECT_EQ(seen.back()[1], Y0 - 0x560000u - 15 * 0x200000u + L);
    }
}

// The grow test and the spawn's fields, inside the frame. 060A82B8 and 060A82BC (before and after the
// test's two loads, R0 left stale) grow L below tick 8, keep it to 16 and shrink it after, and spawn on
// tick 16. 060A8328, 060A836A, 060A8372 and 060A8396 write the spawn's fields from +160, +148, +144 and
// +259 on (the earlier ones left as they were, a stale R2 not stored) and end in the attribute copy's
// tail call with R4 = the fighter and R5 = the spawn.
TEST(TvsFighterBPlaced, ColumnGrowTestAndSpawnFields) {
    const uint32_t saved[] = {0xE0E0E0E0u, 0xD0D0D0D0u, 0xC0C0C0C0u,     0xB0B0B0B0u, 0xA0A0A0A0u,
                              0x90909090u, 0x80808080u, SH2_SENTINEL_PR, 0x4D4D4D4Du};
    auto frame = [&](guest_fixture &f) {
        for (uint32_t v : saved) f.push_arg(v);
        f.push_arg(16u << 16);
        f.c.r[14] = A;
        f.c.r[0] = 0x77;
        f.c.r[2] = 0x5555u;
    };
    auto restored = [&](guest_fixture &f) {
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.c.r[14 - i], saved[i]) << "R" << 14 - i;
    };
    for (uint32_t entry : {0x060A82B8u, 0x060A82BCu}) {
        const struct {
            int16_t tick;
            uint32_t l;
            bool spawn;
        } ticks[] = {{0, 0x120000, false}, {7, 0x120000, false},  {8, 0x100000, false},
                     {16, 0x100000, true}, {17, 0x0F0000, false}, {-1, 0x120000, false}};
        for (const auto &k : ticks) {
            SCOPED_TRACE(testing::Message() << gt_hex(entry) << " tick " << k.tick);
            guest_fixture f(&tvs_module);
            stub_all(f, NEW);
            put_fighter(f, 1, k.tick, 0);
            f.put32(A + act::AHEIGHT, 0x100000);
            frame(f);
            f.run_raw(entry);
            restored(f);
            EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.l));
            if (k.spawn)
                expect_creation(f, 0x0607D396u);
            else
                EXPECT_TRUE(f.calls.empty());
        }
    }
    struct Field {
        uint32_t off, size, value;
    };
    const Field fields[] = {
        {act::COLOUR, 2, 0x1870},
        {act::X, 4, X0 + 0x400000u},
        {act::HEIGHT, 4, Y0 - 0x2000000u},
        {act::DEPTH, 4, Z0},
        {156, 4, 0},
        {152, 4, 0},
        {148, 4, 0},
        {144, 4, 0},
        {140, 4, 0},
        {136, 4, 0},
        {act::FACING, 1, 0},
        {act::DEPTH_BIAS, 2, 8},
        {act::SCALE, 2, 0x200},
        {act::MODE_TIMER, 2, 192},
        {act::BIT, 1, 3},
        {act::SAVED_SIDE, 1, 5},
        {8, 4, A},
    };
    const struct {
        uint32_t entry;
        size_t from;
    } entries[] = {{0x060A8328u, 0}, {0x060A836Au, 6}, {0x060A8372u, 7}, {0x060A8396u, 14}};
    for (const auto &k : entries) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&tvs_module);
        stub_all(f, NEW);
        put_fighter(f, 1, 16, 0);
        f.fill(NEW, NEW + 320, 0xEE);
        frame(f);
        f.c.r[13] = NEW;
        f.c.r[4] = A;
        f.c.r[5] = NEW;
        f.run_raw(k.entry);
        restored(f);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x06070904u});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], NEW);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        for (size_t i = 0; i < std::size(fields); ++i) {
            const Field &d = fields[i];
            const uint32_t got = d.size == 4   ? f.get32(NEW + d.off)
                                 : d.size == 2 ? f.get16(NEW + d.off)
                                               : f.get8(NEW + d.off);
            const uint32_t untouched = d.size == 4 ? 0xEEEEEEEEu : d.size == 2 ? 0xEEEEu : 0xEEu;
            EXPECT_EQ(gt_hex(got), gt_hex(i < k.from ? untouched : d.value)) << "+" << d.off;
        }
    }
}

}  // namespace
