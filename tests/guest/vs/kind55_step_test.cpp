// VS.BIN's object types 55 and 57: the motion step (mode blocks through the module's table, the re-run of
// the check step, the action-3 burst with the type-57 companions and the ground sparkle), the reaction
// step and the action starters 221 to 223.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fighter_rig.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The mode routines of the blocks and the callees of the burst and the sparkle, all logged.
void stub_callees(guest_fixture &f) {
    const uint32_t modes[] = {vs::F_060A66C0, vs::F_060A63BE, vs::F_060A6988, vs::F_060A6A6A, vs::F_060A6B60,
                              vs::F_060A6DF2, vs::F_060A6F32, vs::F_060A7034, vs::F_060A713E, vs::F_060A72A2,
                              vs::F_060A73A4, vs::F_060A7510, vs::F_060A7644, vs::F_060A772C, vs::F_060A7830,
                              vs::F_060A7980, vs::F_060A7B0E, vs::F_060A7CB4, vs::F_0606A534, vs::F_060A87F4};
    for (uint32_t a : modes) f.stub(a, spend);
    f.stub(vs::F_060A998E, spend);
    f.stub(vs::F_060790F4, spend);
}

// A type-57 fighter at x 100.0, depth 20.0, standing on its floor, with the fields the burst copies.
void put_fighter(guest_fixture &f, uint8_t type) {
    fighter_rig::put_fighter(f, A, 0x00640000, 0x00140000, 0);
    f.put8(A + act::KIND, type);
    f.put8(A + act::MOTION, 0);
    f.put16(A + act::COLOUR, 0x1FF0);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put8(A + act::SLOT, 3);
    f.put8(A + act::BIT, 4);
    f.put8(A + act::SAVED_SIDE, 5);
    f.put8(A + act::LEVEL, 9);
    f.put8(A + act::ACTION, 0);  // no burst, no sparkle unless a case sets them
}

// Which routine a motion mode reaches, through the table word or around the table, and the return
// point of its block. Modes outside 5..41 never read the table (every word of it names block 124).
TEST(VsKind55Motion, ModeDispatch) {
    struct Case {
        const char *name;
        uint8_t mode;
        int16_t word;
        uint32_t routine, ret;
    } cases[] = {
        {"mode 0", 0, 124, vs::F_0606A534, 0x060A9134},
        {"mode 4", 4, 124, vs::F_0606A534, 0x060A9134},
        {"mode 42", 42, 124, vs::F_0606A534, 0x060A9134},
        {"mode 255", 255, 124, vs::F_0606A534, 0x060A9134},
        {"block 124", 5, 124, vs::F_060A66C0, 0x060A9080},
        {"block 134 at mode 41", 41, 134, vs::F_060A63BE, 0x060A908A},
        {"block 234", 20, 234, vs::F_060A7510, 0x060A90EE},
        {"block 294", 7, 294, vs::F_060A7CB4, 0x060A912A},
        {"block 304", 9, 304, vs::F_0606A534, 0x060A9134},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        put_fighter(f, 57);
        for (uint32_t i = 0; i < 37; ++i) f.put16(vs::KIND55_MODES + 2 * i, 124);
        if (k.mode >= 5 && k.mode <= 41) f.put16(vs::KIND55_MODES + 2 * (k.mode - 5), (uint16_t)k.word);
        f.put8(A + act::MOTION, k.mode);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, k.routine);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, k.ret);
    }
}

// A word that is no block's offset goes on at 060A8FFE + word: the inner entries there run natively.
TEST(VsKind55Motion, OtherWordsGoOnAtTheirAddress) {
    struct Case {
        const char *name;
        int16_t word;
        uint32_t entry;
    } cases[] = {
        {"126", 126, vs::F_060A907C},
        {"236", 236, vs::F_060A90EA},
        {"260", 260, vs::F_060A9102},
        {"298", 298, vs::F_060A9128},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        f.stub(k.entry);
        put_fighter(f, 57);
        f.put8(A + act::MOTION, 6);
        f.put16(vs::KIND55_MODES + 2, (uint16_t)k.word);
        f.c.r[4] = A;
        f.run_raw(vs::F_060A885E);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, k.entry);
        EXPECT_EQ(f.calls[0].r[14], A);
    }
}

// The inner entries themselves: the calls through R3, the load after block 254, block 294's slot.
TEST(VsKind55Motion, InnerEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t rerun;
        std::vector<uint32_t> calls;
        uint32_t ret0;
    } cases[] = {
        {"907C calls R3", vs::F_060A907C, 0, {vs::F_060A7644}, 0x060A9080},
        {"90EA calls R3", vs::F_060A90EA, 1, {vs::F_060A7644, vs::F_060A87F4}, 0x060A90EE},
        {"9102 re-run", vs::F_060A9102, 1, {vs::F_060A87F4}, 0x060A9140},
        {"9128 re-run", vs::F_060A9128, 1, {vs::F_060A87F4}, 0x060A9140},
        {"9102 nothing", vs::F_060A9102, 2, {}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        for (int i = 0; i < 9; ++i) f.push_arg(0x0A000000u + i);
        f.push_arg(0);
        f.push_arg(0);
        f.put8(A + act::RERUN, k.rerun);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        f.c.r[3] = vs::F_060A7644;
        f.run_raw(k.entry);
        EXPECT_EQ(addrs(f), k.calls);
        if (!k.calls.empty()) {
            EXPECT_EQ(f.calls[0].pr, k.ret0);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), k.rerun == 1 ? 0u : k.rerun);
        EXPECT_EQ(f.c.r[14], 0x0A000000u);  // the frame popped: the first save is R14's
    }
}

// The re-run flag after the mode routine: 1 runs the check step once more and clears it (whoever set
// it), any other value stays and nothing runs.
TEST(VsKind55Motion, RerunFlag) {
    struct Case {
        const char *name;
        uint8_t before, set_by_mode;
        bool rerun;
        uint8_t after;
    } cases[] = {
        {"set by the mode", 0, 1, true, 0}, {"set earlier, left", 1, 0, true, 0},
        {"2 stays", 0, 2, false, 2},        {"0xFF stays", 0xFF, 0, false, 0xFF},
        {"0 stays", 0, 0, false, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        const uint8_t set = k.set_by_mode;
        f.stub(vs::F_060A66C0, [set](sh2_ctx &c) {
            if (set) wr8(c.r[4] + act::RERUN, set);
            c.r[4] = 0;
        });
        put_fighter(f, 57);
        f.put8(A + act::MOTION, 5);
        f.put16(vs::KIND55_MODES, 124);
        f.put8(A + act::RERUN, k.before);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        std::vector<uint32_t> want = {vs::F_060A66C0};
        if (k.rerun) want.push_back(vs::F_060A87F4);
        EXPECT_EQ(addrs(f), want);
        if (k.rerun) {
            EXPECT_EQ(f.calls[1].r[4], A);
            EXPECT_EQ(f.calls[1].pr, 0x060A9140u);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), k.after);
    }
}

// The reaction step: 9999 in +250 / +252 on every path; the button test only in actions 96..98 with the
// x acceleration strictly negative; reaction 184 to the starter 184/2, any other to the shared dispatch.
TEST(VsKind55Reaction, Cases) {
    struct Case {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool switch192;
        uint32_t to;
    } cases[] = {
        {"96, pressed, 184", 96, 0xFFFFFFFF, 0x0004, 184, true, vs::F_060A5F9E},
        {"98, pressed, none", 98, 0x80000000, 0x0004, 0, true, vs::F_0606A638},
        {"97, speed 0", 97, 0, 0x0004, 0, false, vs::F_0606A638},
        {"97, other button", 97, 0xFFFFFFFF, 0x0003, 5, false, vs::F_0606A638},
        {"95", 95, 0xFFFFFFFF, 0x0004, 0, false, vs::F_0606A638},
        {"99", 99, 0xFFFFFFFF, 0x0004, 184, false, vs::F_060A5F9E},
        {"183", 16, 0, 0, 183, false, vs::F_0606A638},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C23C, spend);
        f.stub(vs::F_060A5F9E);
        f.stub(vs::F_0606A638);
        f.put8(A + act::ACTION, k.action);
        f.put32(A + act::AX, k.ax);
        f.put16(A + act::PRESSED, k.pressed);
        f.put8(A + act::REACTION, k.reaction);
        f.c.r[4] = A;
        f.run(vs::F_060A91A8);
        std::vector<uint32_t> want;
        if (k.switch192) want.push_back(vs::F_0606C23C);
        want.push_back(k.to);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump: the caller's return
        EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);  // the frame popped
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
}

// The starters: the action reset and the speed clear first, then the action, the mode, the stance, the
// x speed and +148 as each has them, +212 = 0; every other byte of the fighter unchanged.
TEST(VsKind55Starters, Fields) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, ax;
    } cases[] = {
        {"221 at 6.0", vs::F_060A6258, 221, 39, 0x00060000, 0},
        {"221 at 12.0", vs::F_060A628A, 221, 39, 0x000C0000, 0},
        {"222 distance 0", vs::F_060A62F0, 222, 40, 0, 0},
        {"222 distance 1", vs::F_060A6320, 222, 40, 0, 1},
        {"222 distance 2", vs::F_060A6352, 222, 40, 0, 2},
        {"223", vs::F_060A6384, 223, 41, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8, spend);
        f.stub(vs::F_0606D70A, spend);
        f.stub_ret(vs::F_0606E520, 0x100);  // spent: only the low byte counts
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(k.entry);
        std::vector<uint32_t> want = {vs::F_0606D6E8, vs::F_0606D70A};
        if (k.entry == vs::F_060A6384) want.insert(want.begin(), vs::F_0606E520);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (k.entry == vs::F_060A6384) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), k.action);
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        std::vector<ram_range> ok = {{A + act::ACTION, A + act::ACTION + 1},
                                     {A + act::MOTION, A + act::MOTION + 1},
                                     {A + act::CROUCH, A + act::CROUCH + 1},
                                     {A + act::CARRY, A + act::CARRY + 4}};
        if (k.entry == vs::F_060A6258 || k.entry == vs::F_060A628A) {
            EXPECT_EQ(f.get32(A + act::VX), k.vx);
            ok.push_back({A + act::VX, A + act::VX + 4});
        }
        if (k.action == 222) {
            EXPECT_EQ(f.get32(A + act::AX), k.ax);
            ok.push_back({A + act::AX, A + act::AX + 4});
        }
        f.expect_ram_only(ok);
    }
}

// The gauge starter refuses when the spend does (low byte non-zero): nothing else is called or written.
TEST(VsKind55Starters, GaugeRefused) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A);
    f.stub_ret(vs::F_0606E520, 0x01);
    f.fill(A, A + 0x200, 0x5A);
    f.c.r[4] = A;
    f.run(vs::F_060A6384);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606E520});
    f.expect_ram_only({});
}

// The gauge spend itself, run: 32 refuses and leaves the gauge, 33 spends and starts 223.
TEST(VsKind55Starters, GaugeSpendLive) {
    for (int16_t gauge : {32, 33}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_0606D70A);
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.c.r[4] = A;
        f.run(vs::F_060A6384);
        if (gauge == 32) {
            EXPECT_EQ(f.get16(A + act::GAUGE), 32u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), gauge == 32 ? 0u : 223u);
    }
}

// 060A6256 pops R14 in the slot of the return before the starter and runs the starter.
TEST(VsKind55Starters, SlotBeforeFirst) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A);
    f.push_arg(0x0A0A0A0Au);
    f.c.r[4] = A;
    f.run_raw(vs::F_060A6256);
    EXPECT_EQ(f.c.r[14], 0x0A0A0A0Au);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get8(A + act::ACTION), 221u);
    EXPECT_EQ(f.get32(A + act::VX), 0x00060000u);
}

// The kernel's division, sine and cosine as the burst and the sparkle use them (sine = angle * 2,
// cosine = -angle, so each companion's angle shows in its fields).
void stub_math(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 2); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t) - (int32_t)c.r[4]; });
}

// The action-3 burst: the one-shot object's request, then for type 57 four allocations; a failed one
// skips its companion and the next is tried, and the run goes on to the mode block.
TEST(VsKind55Burst, CompanionsByTypeAndRoom) {
    struct Case {
        const char *name;
        uint8_t type;
        int room;
        int allocs;
    } cases[] = {
        {"type 55", 55, 4, 0},
        {"type 57, room for all", 57, 4, 4},
        {"type 57, room for two", 57, 2, 4},
    };
    const uint32_t RUNS[2] = {0x060C4000u, 0x060C4400u};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        stub_math(f);
        f.stub_ret(k0::F_060094F4, 3);
        int left = k.room, n = 0;
        f.stub(k0::F_06009478, [&left, &n, RUNS](sh2_ctx &c) {
            c.r[0] = 0;
            if (left-- > 0) {
                c.r[0] = RUNS[n % 2] + (n >= 2 ? 0x800u : 0u);
                ++n;
            }
        });
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            f.stub(a, spend);
        put_fighter(f, k.type);
        f.put8(A + act::ACTION, 3);
        f.put8(A + act::FRAME, 3);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put16(A + act::SCALE, 0x180);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::MOTION, 0);
        f.fill(REQ, REQ + 56, 0x77);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(v.front(), vs::F_060A998E);
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(v.back(), vs::F_0606A534);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_06009478), k.allocs);
        EXPECT_EQ(std::count(v.begin(), v.end(), vs::F_0606DEB0), std::min(k.room, k.allocs));
        // The request: at the fighter, moving (-2, -1), scale, colour, facing, action 255.
        EXPECT_EQ(f.get32(REQ + 0), A);
        EXPECT_EQ(f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(f.get32(REQ + 8), 0x00A00000u);
        EXPECT_EQ(f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(f.get32(REQ + 16), 0xFFFE0000u);
        EXPECT_EQ(f.get32(REQ + 20), 0xFFFF0000u);
        for (uint32_t o : {24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u);
        EXPECT_EQ(f.get16(REQ + 40), 0x7777u);  // not written
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get16(REQ + 44), 0u);
        EXPECT_EQ(f.get16(REQ + 46), 7u);
        EXPECT_EQ(f.get16(REQ + 48), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1FF0u);
        EXPECT_EQ(f.get8(REQ + 52), 255u);
        EXPECT_EQ(f.get8(REQ + 53), 0x77u);
        EXPECT_EQ(f.get8(REQ + 54), 0x77u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        if (k.type != 57) continue;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], vs::F_060AAD98);
            }
        // The first companion (angle 128: sine 256, cosine -128), its five record resets in order.
        const uint32_t C = RUNS[0];
        const uint32_t resets[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                   vs::F_0606DEB0};
        const uint32_t parts[] = {0, 76, 100, 120, 196};
        auto it = std::find_if(f.calls.begin(), f.calls.end(),
                               [](const call_rec &c) { return c.addr == vs::F_0606DDF4; });
        for (int r = 0; r < 5; ++r, ++it) {
            ASSERT_NE(it, f.calls.end());
            EXPECT_EQ(it->addr, resets[r]);
            EXPECT_EQ(it->r[4], C + parts[r]);
        }
        EXPECT_EQ(f.get32(C + 8), A);
        EXPECT_EQ(f.get8(C + act::ACTION), 252u);
        EXPECT_EQ(f.get32(C + act::PARAMS), 0x060D88E0u);
        EXPECT_EQ(f.get8(C + act::MOTION), 0u);
        EXPECT_EQ(f.get16(C + act::COLOUR), 0x2000u);
        EXPECT_EQ(f.get32(C + act::X), 0x00640000u + ((256 * 0x100 / 256) << 6));
        EXPECT_EQ(f.get32(C + act::HEIGHT),
                  0x00A00000u - (0x200u << 14) - (uint32_t)((-128 * 0x200 / 256) << 6));
        EXPECT_EQ(f.get32(C + act::DEPTH), 0x00140000u);
        EXPECT_EQ(f.get32(C + act::VX), 256u << 3);
        EXPECT_EQ(f.get32(C + act::VX + 4), 128u << 3);
        EXPECT_EQ(f.get32(C + act::VX + 8), 0u);
        for (uint32_t o : {12u, 16u, 20u}) EXPECT_EQ(f.get32(C + act::VX + o), 0x2000u);
        EXPECT_EQ(f.get8(C + act::FACING), 0u);
        EXPECT_EQ(f.get16(C + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get16(C + act::SCALE), 0x180u);
        EXPECT_EQ(f.get8(C + act::SLOT), 3u);
        EXPECT_EQ(f.get8(C + act::BIT), 4u);
        EXPECT_EQ(f.get8(C + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get8(C + act::LEVEL), 3u);  // 9 >> 2, + 1
        // The second: slot 253, its record, angle 384.
        const uint32_t D = RUNS[1];
        EXPECT_EQ(f.get8(D + act::ACTION), 253u);
        EXPECT_EQ(f.get32(D + act::PARAMS), 0x060D8920u);
        EXPECT_EQ(f.get32(D + act::VX), 768u << 3);
    }
}

// The burst fires only on the first tick of frame 3 of action 3.
TEST(VsKind55Burst, OnlyOnFrame3Tick0) {
    struct Case {
        const char *name;
        uint8_t action, frame;
        int16_t timer;
        bool burst;
    } cases[] = {
        {"3/3/0", 3, 3, 0, true},  {"3/3/1", 3, 3, 1, false},   {"3/2/0", 3, 2, 0, false},
        {"4/3/0", 4, 3, 0, false}, {"3/3/-1", 3, 3, -1, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        put_fighter(f, 55);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        EXPECT_EQ(addrs(f).size(), k.burst ? 2u : 1u);
    }
}

// The ground sparkle's tests (height against floor - 64.0, action 16, points, ticks mod 4) and its
// request: two draws, angle then radius; radius 0 puts it at the fighter's x and z.
TEST(VsKind55Sparkle, Cases) {
    struct Case {
        const char *name;
        int32_t above;  // floor - y
        uint8_t action;
        int16_t points, ticks;
        bool fires;
    } cases[] = {
        {"exactly 64.0 above", 0x400000, 16, 1, 0, false},
        {"one unit lower", 0x3FFFFF, 16, 1, 0, true},
        {"action 15", 0, 15, 1, 0, false},
        {"points -1", 0, 16, -1, 0, false},
        {"points 0", 0, 16, 0, 0, true},
        {"ticks -4", 0, 16, 1, -4, true},
        {"ticks -1", 0, 16, 1, -1, false},
        {"ticks 6", 0, 16, 1, 6, false},
        {"below the floor", -0x100000, 200, 1, 8, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_callees(f);
        stub_math(f);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.random_script({0x1234, 0x4F /* 79 % 80 = 79 */});
        put_fighter(f, 57);
        f.put32(A + act::HEIGHT, (uint32_t)(0x00A00000 - k.above));
        f.put8(A + act::ACTION, k.action);
        f.put16(A + act::POINTS, (uint16_t)k.points);
        f.put16(A + act::TICKS, (uint16_t)k.ticks);
        f.put16(A + act::SCALE, 0x100);
        f.put8(A + act::FACING, 1);
        f.fill(REQ, REQ + 56, 0x77);
        f.c.r[4] = A;
        f.run(vs::F_060A885E);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), vs::F_060790F4), k.fires ? 1 : 0);
        EXPECT_EQ(f.draws(), k.fires ? 2 : 0);
        if (!k.fires) continue;
        // angle 0x234 = 564: sine 1128, cosine -564; radius 79: q = 0x4000 / 79 = 207 (dx 5, dz -2).
        const int32_t q = 0x4000 / 79, sn = 564 * 2, cs = -564;
        EXPECT_EQ(f.get32(REQ + 4), 0x00640000u + (uint32_t)((0x100 * (sn / q)) << 8));
        EXPECT_EQ(f.get32(REQ + 8), (uint32_t)(0x00A00000 - k.above));
        EXPECT_EQ(f.get32(REQ + 12), 0x00140000u - (uint32_t)((0x100 * (cs / q)) << 8));
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u);
        EXPECT_EQ(f.get32(REQ + 32), 0xFFFFF000u);
        EXPECT_EQ(f.get32(REQ + 0), 0x77777777u);  // the owner not written
        EXPECT_EQ(f.get16(REQ + 40), 64u);
        EXPECT_EQ(f.get16(REQ + 42), 256u);
        EXPECT_EQ(f.get16(REQ + 44), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 46), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 52), 75u);
        EXPECT_EQ(f.get8(REQ + 54), 2u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
    }
}

}  // namespace
