// VS.BIN's type-57 companion object: the task handler's states, the per-frame core (burst, damage
// hand-over, reactions, shake, sparkle, freeze), the mode dispatch, the frame and draw tails with the
// widened on-screen test, and the ground-shot, ram and knock-back modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;            // the companion
constexpr uint32_t OPP = GT_SCRATCH + 0x400;  // its opponent
constexpr uint32_t OWN = GT_SCRATCH + 0x800;  // its owner
constexpr uint32_t PAR = GT_SCRATCH + 0xC00;  // a parameter record
constexpr uint32_t SHOT = GT_SCRATCH + 0x1000;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t BOX = vs::BOX_DESCRIPTION;

// The kernel's arithmetic as stand-ins (logged, left out of the call lists below).
bool math(uint32_t a) {
    return a == k0::F_0601B6A0 || a == k0::F_0601B7A4 || a == k0::F_0601BBBC || a == k0::F_06012336;
}
void stub_math(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (!math(c.addr)) v.push_back(c.addr);
    return v;
}
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}
const call_rec *find(const guest_fixture &f, uint32_t a) {
    for (const call_rec &c : f.calls)
        if (c.addr == a) return &c;
    return nullptr;
}

void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// Every callee outside the handler and the modes, logged; the frame decode and the placement are
// stand-ins that write what the real ones would (the decoded displacement, the screen point).
struct rig {
    guest_fixture f{&vs_module};
    int16_t sx = 100, sy = 100;
    int8_t dx = 0, dy = 0;
    explicit rig(bool modes = true) {
        for (uint32_t a :
             {vs::F_0606E766, vs::F_0606E87A, vs::F_060790F4, vs::F_060794E4, vs::F_060791C2, vs::F_0607056C,
              vs::F_0606F5F0, vs::F_0606F430, vs::F_0607052C, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
              vs::F_0606DE54, vs::F_0606DEB0, vs::F_060A9A7A, vs::F_060A9BA2, vs::F_060A9C38, vs::F_060A9CF4,
              vs::F_060A9EC2, vs::F_060AA2EA, k0::F_060082B4, k0::F_0600F0A8, k0::F_06005C04, k0::F_060093FA})
            f.stub(a, spend);
        if (modes)
            for (uint32_t a : {vs::F_060AA668, vs::F_060AA9BC, vs::F_060AAD1C}) f.stub(a, spend);
        f.stub(vs::F_0606E7D6, [this](sh2_ctx &c) {
            wr8(A + act::FRAME_DX, (uint8_t)dx);
            wr8(A + act::FRAME_DY, (uint8_t)dy);
            c.r[4] = 0;
        });
        f.stub(vs::F_0606E3B4, [this](sh2_ctx &) {
            wr16(A + obj::SCREEN_X, (uint16_t)sx);
            wr16(A + obj::SCREEN_Y, (uint16_t)sy);
        });
        f.stub_ret(vs::F_0606FB20, OPP);
        stub_math(f);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, SHOT);
        // An active companion of slot 254 at (100.0, 50.0, 20.0), owner standing, opponent far off.
        f.put16(A + obj::STATE, 1);
        f.put8(A + act::ACTION, 254);
        f.put32(A + obj::PARENT, OWN);
        f.put32(A + obj::PARAMS, PAR);
        f.put32(A + obj::X, 0x00640000);
        f.put32(A + obj::HEIGHT, 0x00320000);
        f.put32(A + obj::DEPTH, 0x00140000);
        f.put32(A + obj::FLOOR, 0x00C80000);
        f.put16(A + obj::SCALE, 0x100);
        f.put16(A + obj::STRETCH_X, 0x100);
        f.put16(A + obj::STRETCH_Y, 0x100);
        f.put16(A + obj::COLOUR, 0x1234);
        f.put16(A + obj::DEPTH_BIAS, 7);
        f.put16(A + act::POINTS, 9999);
        f.put16(A + act::POINTS_MAX, 9999);
        f.put16(A + act::TICKS, 1);
        f.put8(OWN + act::ACTION, 16);
        f.put16(OWN + act::POINTS, 500);
        f.put16(OWN + act::GAUGE, 100);
        f.put32(OPP + obj::PARAMS, PAR);
        f.put32(PAR + 28, 0x00400000);
        f.put32(OPP + obj::X, 0x01000000);
        f.put32(OPP + obj::HEIGHT, 0x00C80000);
        f.put32(OPP + obj::DEPTH, 0x00140000);
    }
    void frame() {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(vs::F_060AAD98);
    }
};

// The task states: set-up waits out a freeze and falls into the first active frame; closing and
// release draw nothing; release draws frame 0 once and frees the run by a jump.
TEST(VsCompanion, TaskStates) {
    {
        SCOPED_TRACE("set-up under freeze");
        rig r;
        r.f.put16(A + obj::STATE, 0);
        r.f.put8(k0::STORY_PAUSE, 1);
        r.frame();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + obj::STATE), 0u);
    }
    {
        SCOPED_TRACE("set-up");
        rig r;
        r.f.put16(A + obj::STATE, 0);
        r.f.put32(vs::COMPANION_GRAPHICS, 0x06051000);
        r.f.put32(vs::COMPANION_GRAPHICS + 4, 0x06052000);
        r.f.put32(vs::COMPANION_GRAPHICS + 8, 0x06053000);
        r.f.put32(PAR + 60, 0xABCD5A5A);
        r.f.put8(A + obj::SAVED_SIDE, 1);
        r.f.put16(A + obj::STRETCH_X, 0x80);
        r.f.put16(A + obj::SCALE, 0x200);
        r.f.put8(A + obj::FRAME, 3);
        r.f.put8(A + obj::NUDGE_Y, 5);
        r.f.put8(A + act::CONTACTS, 5);
        for (uint32_t w :
             {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX, act::STUN, act::STUN_MAX})
            r.f.put16(A + w, 0);
        r.frame();
        const std::vector<uint32_t> head = {k0::F_06005C04, vs::F_0607056C, vs::F_0606E766}, all = addrs(r.f);
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(std::vector<uint32_t>(all.begin(), all.begin() + 3), head);
        EXPECT_EQ(r.f.calls[0].r[4], A + 16);
        EXPECT_EQ(r.f.calls[0].pr, 0x060AADE0u);
        EXPECT_EQ(r.f.calls[1].r[4], A);
        EXPECT_EQ(r.f.get16(A + obj::STATE), 1u);
        EXPECT_EQ(r.f.get16(A + obj::DRAW_JOB), 1u);
        EXPECT_EQ(r.f.get32(A + obj::PATTERN_TABLE), 0x06051000u);
        EXPECT_EQ(r.f.get32(A + obj::ANIM), 0x06052000u);
        EXPECT_EQ(r.f.get32(A + obj::BOXES), 0x06053000u);
        EXPECT_EQ(r.f.get16(A + obj::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + obj::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get8(A + obj::FRAME), 0u);
        EXPECT_EQ(r.f.get8(A + obj::NUDGE_Y), 0u);
        EXPECT_EQ(r.f.get16(A + obj::STRETCH_Y), 256u);
        EXPECT_EQ(r.f.get8(A + obj::BOX_MASK), 0xFFu);
        EXPECT_EQ(r.f.get8(A + act::CONTACTS), 0u);
        EXPECT_EQ(r.f.get8(A + obj::SIDE), 1u);
        EXPECT_EQ(r.f.get16(A + obj::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5A5Au);
        for (uint32_t w :
             {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX, act::STUN, act::STUN_MAX})
            EXPECT_EQ(r.f.get16(A + w), 9999u) << w;
        // The first active frame: sizes from the set-up's 256 (not the 0x80 the record had).
        EXPECT_EQ(r.f.get16(A + obj::SCALE_X), 0x200u);
        EXPECT_EQ(r.f.get16(A + obj::SCALE_Y), 0x200u);
    }
    {
        SCOPED_TRACE("closing");
        rig r;
        r.f.put16(A + obj::STATE, 2);
        r.frame();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + obj::STATE), 3u);
    }
    {
        SCOPED_TRACE("release");
        rig r;
        r.f.put16(A + obj::STATE, 3);
        r.f.put16(A + obj::PATTERN, 9);
        r.frame();
        ASSERT_EQ(addrs(r.f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(r.f.calls[0].r[4], A + 16);
        EXPECT_EQ(r.f.calls[1].r[4], A);
        EXPECT_EQ(r.f.calls[1].pr, SH2_SENTINEL_PR);  // a jump: it returns to the task loop
        EXPECT_EQ(r.f.get16(A + obj::PATTERN), 0u);
    }
    {
        SCOPED_TRACE("state 4");
        rig r;
        r.f.put16(A + obj::STATE, 4);
        r.frame();
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// The owner in action 114 bursts the companion: one sound, four debris pieces in the slot's colour,
// state 2, nothing drawn; kernel mode byte 2 keeps it going.
TEST(VsCompanion, Burst) {
    struct Case {
        const char *name;
        uint8_t slot, owner_action, mode_byte;
        bool burst;
        uint16_t colour;
    } cases[] = {
        {"252", 252, 114, 0, true, 0x1840},
        {"253", 253, 114, 1, true, 0x1850},
        {"254", 254, 114, 0, true, 0x1870},
        {"255", 255, 114, 0, true, 0x1890},
        {"251 leaves +50", 251, 114, 0, true, 0x7777},
        {"mode byte 2", 252, 114, 2, false, 0x7777},
        {"owner 113", 252, 113, 0, false, 0x7777},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put8(A + act::ACTION, k.slot);
        r.f.put8(OWN + act::ACTION, k.owner_action);
        r.f.put8(k0::GAME_TYPE, k.mode_byte);
        r.f.put16(REQ + 50, 0x7777);
        r.f.put8(A + obj::FACING, 1);
        r.frame();
        EXPECT_EQ(count(r.f, vs::F_060794E4), k.burst ? 4 : 0);
        EXPECT_EQ(count(r.f, k0::F_060082B4), k.burst ? 1 : 0);
        EXPECT_EQ(r.f.get16(REQ + 50), k.colour);
        if (!k.burst) {
            EXPECT_EQ(r.f.get16(A + obj::STATE), 1u);
            EXPECT_EQ(count(r.f, k0::F_0600F0A8), 1);
            continue;
        }
        EXPECT_EQ(find(r.f, k0::F_060082B4)->r[4], 0x44u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == vs::F_060794E4) {
                EXPECT_EQ(c.r[4], REQ);
            }
        EXPECT_EQ(addrs(r.f).size(), 5u);  // nothing drawn, no mode routine
        EXPECT_EQ(r.f.get16(A + obj::STATE), 2u);
        EXPECT_EQ(r.f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(r.f.get32(REQ + 8), 0x00320000u);
        EXPECT_EQ(r.f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(r.f.get16(REQ + 42), 0x200u);
        EXPECT_EQ(r.f.get8(REQ + 55), 1u);
        EXPECT_EQ(r.f.get16(REQ + 46), 7u);
    }
}

// Damage the companion took since the last frame is taken from the owner; the companion keeps 0 or more.
TEST(VsCompanion, DamageHandOver) {
    struct Case {
        const char *name;
        int16_t v, w;
        int16_t owner, comp, seen;
    } cases[] = {
        {"no hit", 9999, 9999, 500, 9999, 9999},
        {"hit for 30", 9969, 9999, 470, 9969, 9969},
        {"below 0", -5, 20, 475, 0, 0},
        {"healed", 100, 50, 500, 100, 50},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::POINTS, (uint16_t)k.v);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)k.w);
        r.frame();
        EXPECT_EQ((int16_t)r.f.get16(OWN + act::POINTS), k.owner);
        EXPECT_EQ((int16_t)r.f.get16(A + act::POINTS), k.comp);
        EXPECT_EQ((int16_t)r.f.get16(A + act::POINTS_MAX), k.seen);
    }
}

// Even reaction bytes take the first routine, odd ones the second; the byte is read again between.
TEST(VsCompanion, Reactions) {
    struct Case {
        const char *name;
        uint8_t reaction, set_by_first;
        int even, odd;
    } cases[] = {
        {"0", 0, 0, 0, 0},
        {"2", 2, 0, 1, 0},
        {"3", 3, 0, 0, 1},
        {"4 then 5", 4, 5, 1, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        const uint8_t s = k.set_by_first;
        r.f.stub(vs::F_060A9BA2, [s](sh2_ctx &c) {
            if (s) wr8(c.r[4] + act::REACTION, s);
            c.r[4] = 0;
        });
        r.f.put8(A + act::REACTION, k.reaction);
        r.frame();
        EXPECT_EQ(count(r.f, vs::F_060A9BA2), k.even);
        EXPECT_EQ(count(r.f, vs::F_060A9C38), k.odd);
        if (const call_rec *c = find(r.f, vs::F_060A9C38)) {
            EXPECT_EQ(c->r[4], A);
        }
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);  // cleared by the frame tail
    }
}

// The hit shake over frames: the offset swings by the amplitude's halves; the mode, the animation and
// the sparkle wait until the timer is 0; the amplitude is cleared the frame after.
TEST(VsCompanion, Shake) {
    struct Case {
        const char *name;
        int16_t timer;
        uint8_t amp;
        std::vector<int> offsets;  // the display offset at each frame's placement
        std::vector<int> modes;    // hover calls in each frame
        uint8_t amp_after;
    } cases[] = {
        {"3 x 6", 3, 6, {-3, 3, -3, 0}, {0, 0, 1, 1}, 0},
        {"3 x 7", 3, 7, {-3, 4, -3, 0}, {0, 0, 1, 1}, 0},
        {"1 x 0", 1, 0, {0, 0}, {1, 1}, 0},
        {"negative", -1, 6, {0, 0}, {0, 0}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::PAUSE, (uint16_t)k.timer);
        r.f.put8(A + act::KNOCK_TIME, k.amp);
        std::vector<int> seen;
        r.f.stub(vs::F_0606E3B4, [&seen](sh2_ctx &) {
            seen.push_back((int8_t)rd8(A + obj::NUDGE_X));
            wr8(A + obj::NUDGE_X, 0);
            wr16(A + obj::SCREEN_Y, 600);
        });
        for (size_t i = 0; i < k.offsets.size(); ++i) {
            r.frame();
            EXPECT_EQ(count(r.f, vs::F_060A9CF4), k.modes[i]) << i;
            EXPECT_EQ(count(r.f, vs::F_0606E766), k.modes[i]) << i;
            EXPECT_EQ(count(r.f, vs::F_0606E7D6), 1) << i;
            if (i == 0) {
                EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), k.timer > 0 ? k.amp : 0);
            }
        }
        EXPECT_EQ(seen, k.offsets);
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), k.amp_after);
    }
}

// The sparkle every eighth frame: a type-0 effect at an offset of random halves, mirrored by the facing.
TEST(VsCompanion, Sparkle) {
    struct Case {
        const char *name;
        uint16_t ticks;
        int16_t shake;
        uint8_t facing, slot;
        bool sparkle;
        uint16_t colour;
    } cases[] = {
        {"facing 0", 8, 0, 0, 252, true, 0x18A0},  {"facing 1", 0, 0, 1, 253, true, 0x1850},
        {"slot 254", 24, 0, 0, 254, true, 0x1870}, {"slot 255", 32, 0, 1, 255, true, 0x1890},
        {"frame 9", 9, 0, 0, 252, false, 0x7777},  {"frame 4", 4, 0, 0, 252, false, 0x7777},
        {"shaking", 8, 2, 0, 252, false, 0x7777},  {"slot 250 leaves +50", 16, 0, 0, 250, true, 0x7777},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::TICKS, k.ticks);
        r.f.put16(A + act::PAUSE, (uint16_t)k.shake);
        r.f.put8(A + obj::FACING, k.facing);
        r.f.put8(A + act::ACTION, k.slot);
        r.f.put16(A + obj::STRETCH_Y, 0x200);
        r.f.put16(REQ + 50, 0x7777);
        if (k.sparkle) r.f.random_script({0xFFF3, 0x1C});
        r.frame();
        EXPECT_EQ(count(r.f, vs::F_060790F4), k.sparkle ? 1 : 0);
        EXPECT_EQ(r.f.get16(REQ + 50), k.colour);
        if (!k.sparkle) continue;
        // randoms 3 and 12: dx = -5, dy = 4; scaled width 0x100, height 0x200
        EXPECT_EQ(r.f.get32(REQ + 4), k.facing ? 0x00640000u + 0x50000u : 0x00640000u - 0x50000u);
        EXPECT_EQ(r.f.get32(REQ + 8), 0x00320000u - 0x80000u);
        EXPECT_EQ(r.f.get32(REQ + 12), 0x00140000u);
        EXPECT_EQ(r.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(r.f.get8(REQ + 52), 22u);
        EXPECT_EQ(r.f.get8(REQ + 54), 0u);
        EXPECT_EQ(r.f.get8(REQ + 55), k.facing);
        EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        EXPECT_EQ(find(r.f, vs::F_060790F4)->r[4], REQ);
    }
}

// Freeze: the active companion is placed and drawn, nothing moves, counts, animates or bursts.
TEST(VsCompanion, FreezeOnlyPlacesAndDraws) {
    rig r;
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put8(OWN + act::ACTION, 114);
    r.f.put16(A + act::TICKS, 8);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::REACTION, 2);
    r.f.put16(A + act::POINTS, 9000);
    r.f.put16(A + act::STUN, 5);
    r.f.put8(A + obj::BOX_PATTERN, 6);
    r.frame();
    EXPECT_EQ(addrs(r.f), (std::vector<uint32_t>{vs::F_0606E3B4, k0::F_0600F0A8}));
    EXPECT_EQ(r.f.get16(A + act::TICKS), 8u);
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get8(A + act::REACTION), 2u);
    EXPECT_EQ(r.f.get16(A + act::POINTS), 9000u);
    EXPECT_EQ(r.f.get16(A + act::STUN), 5u);
    EXPECT_EQ(r.f.get16(A + obj::PATTERN), 6u);
    EXPECT_EQ(r.f.get16(A + obj::DRAW_WORD), 0x1234u);
    EXPECT_EQ(r.f.get16(A + obj::SCALE_X), 0x100u);
}

// The mode byte picks the routine (R4 = the companion, its own return point); the frame tail and the
// draw run after every one, and after none for modes above 5.
TEST(VsCompanion, ModeDispatch) {
    struct Case {
        uint8_t mode;
        uint32_t routine, ret;
    } cases[] = {
        {0, vs::F_060A9CF4, 0x060AB1D0},
        {1, vs::F_060A9EC2, 0x060AB19A},
        {2, vs::F_060AA2EA, 0x060AB1A4},
        {3, vs::F_060AA668, 0x060AB1AE},
        {4, vs::F_060AA9BC, 0x060AB1B8},
        {5, vs::F_060AAD1C, 0x060AB1C2},
        {6, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.mode);
        rig r;
        r.f.put8(A + act::MOTION, k.mode);
        r.f.stub(vs::F_060A9CF4,
                 [](sh2_ctx &c) { wr8(c.r[4] + act::MOTION, 2); });  // a switch: tail still runs
        r.frame();
        std::vector<uint32_t> want = {vs::F_0606E766};
        if (k.routine) want.push_back(k.routine);
        for (uint32_t a : {vs::F_0606E7D6, vs::F_0606E87A, vs::F_0606E3B4, k0::F_0600F0A8}) want.push_back(a);
        EXPECT_EQ(addrs(r.f), want);
        if (k.routine) {
            EXPECT_EQ(find(r.f, k.routine)->r[4], A);
            EXPECT_EQ(find(r.f, k.routine)->pr, k.ret);
        }
        const call_rec *b = find(r.f, vs::F_0606E87A);
        EXPECT_EQ(b->r[4], A);
        EXPECT_EQ(b->r[5], A + 120);
        EXPECT_EQ(b->r[6], A + 76);
        EXPECT_EQ(b->r[7], A + 100);
        const call_rec *p = find(r.f, vs::F_0606E3B4);
        EXPECT_EQ(p->r[4], A + 16);
        EXPECT_EQ(p->r[5], A + 120);
        EXPECT_EQ(p->r[6], A + 76);
        EXPECT_EQ(find(r.f, k0::F_0600F0A8)->r[4], A + 16);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u);
    }
}

// The frame tail: the facing mirrors the decoded x offset and displacement; the displacement and the
// contact reset come on a frame's first tick without shake; the counter wraps at 0x7FFF.
TEST(VsCompanion, FrameTail) {
    struct Case {
        const char *name;
        uint8_t facing;
        int16_t timer;  // the frame timer after the animation step
        uint8_t hit;
        uint16_t ticks;
        int32_t dx, dy;  // expected movement in whole units
        bool contact;
        uint16_t ticks_after;
    } cases[] = {
        {"facing 0", 0, 0, 1, 1, 3, -2, true, 2},
        {"facing 1", 1, 0, 1, 0x7FFF, -3, -2, true, 0},
        {"later tick", 0, 2, 1, 5, 0, 0, false, 6},
        {"no contact flag", 0, 0, 0, 1, 3, -2, false, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r;
        r.dx = 3;
        r.dy = -2;
        r.f.put8(A + obj::FACING, k.facing);
        r.f.put16(A + obj::FRAME_TIMER, (uint16_t)k.timer);
        r.f.put8(A + act::FRAME_HIT, k.hit);
        r.f.put16(A + obj::FRAME_X, 5);
        r.f.put16(A + act::TICKS, k.ticks);
        r.f.put8(A + obj::FRAME_FLIP, 2);
        r.f.put16(A + act::PAUSE, 0);
        r.frame();
        EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u + ((uint32_t)k.dx << 16));
        EXPECT_EQ(r.f.get32(A + obj::HEIGHT), 0x00320000u + ((uint32_t)k.dy << 16));
        EXPECT_EQ(r.f.get32(A + obj::CONTACT), k.contact ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ((int16_t)r.f.get16(A + obj::FRAME_X), k.facing ? -5 : 5);
        EXPECT_EQ(r.f.get16(A + obj::FLIP), (uint32_t)((k.facing ^ 2) << 4));
        EXPECT_EQ(r.f.get16(A + act::TICKS), k.ticks_after);
    }
}

// A shaking companion gets no displacement and no contact reset (frame timer 0, contact flag set).
TEST(VsCompanion, FrameTailWhileShaking) {
    rig r;
    r.dx = 3;
    r.dy = -2;
    r.f.put8(A + act::FRAME_HIT, 1);
    r.f.put16(A + act::PAUSE, 3);
    r.frame();
    EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u);
    EXPECT_EQ(r.f.get32(A + obj::HEIGHT), 0x00320000u);
    EXPECT_EQ(r.f.get32(A + obj::CONTACT), 0u);
}

// The on-screen test: -128 - w < x < 448 + w and -64 < y < 480, all strict, w = the widescreen margin.
TEST(VsCompanion, Culls) {
    struct Case {
        int16_t x, y;
        int32_t w;
        bool drawn;
    } cases[] = {
        {-128, 100, 0, false},  {-127, 100, 0, true},  {447, 100, 0, true},  {448, 100, 0, false},
        {100, -64, 0, false},   {100, -63, 0, true},   {100, 479, 0, true},  {100, 480, 0, false},
        {-180, 100, 52, false}, {-179, 100, 52, true}, {499, 100, 52, true}, {500, 100, 52, false},
        {100, -64, 52, false},  {100, 480, 52, false},
    };
    const int32_t saved = sh2_wide_x;
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y) + " w " + std::to_string(k.w));
        rig r;
        sh2_wide_x = k.w;
        r.sx = k.x;
        r.sy = k.y;
        r.frame();
        EXPECT_EQ(count(r.f, k0::F_0600F0A8), k.drawn ? 1 : 0);
    }
    sh2_wide_x = saved;
}

// ---- Knock-back mode

TEST(VsCompanionKnockBack, Step) {
    struct Case {
        const char *name;
        int32_t vx, ax, vy, ay, y;
        int32_t vx_after, ax_after, ay_after, x_after, y_after;
        bool lands;
    } cases[] = {
        {"slow x drifts", 0x8000, -0x1000, 0, 0x3000, 0, 0x8000, 0, 0x3000, 0x648000, 0x3000, false},
        {"braking", -0x20000, 0x1000, 0, 0, 0, -0x1F000, 0x1000, 0x3000, 0x620000, 0x3000, false},
        {"rising fast keeps", 0, 0, -0x18000, 0x8000, 0x100000, 0, 0, 0x8000, 0x640000, 0x100000 - 0x10000,
         false},
        {"-1.0 keeps", 0, 0, -0x10000, 0x8000, 0x100000, 0, 0, 0x8000, 0x640000, 0x100000 - 0x8000, false},
        {"-0xFFFF gravity", 0, 0, -0xFFFF, 0x8000, 0x100000, 0, 0, 0x3000, 0x640000,
         0x100000 - 0xFFFF + 0x3000, false},
        {"exactly on the ground", 0, 0, 0x10000, 0x3000, 0xC80000 - 0x13000, 0, 0, 0x3000, 0x640000, 0xC80000,
         true},
        {"below lands at once", 0, 0, 0, 0, 0xD00000, 0, 0, 0x3000, 0x640000, 0xC80000, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r(false);
        r.f.put32(A + obj::VX, (uint32_t)k.vx);
        r.f.put32(A + obj::AX, (uint32_t)k.ax);
        r.f.put32(A + obj::VHEIGHT, (uint32_t)k.vy);
        r.f.put32(A + obj::AHEIGHT, (uint32_t)k.ay);
        r.f.put32(A + obj::HEIGHT, (uint32_t)k.y);
        r.f.put32(A + obj::VDEPTH, 0x5000);
        r.f.calls.clear();
        r.f.c.r[4] = A;
        r.f.run(vs::F_060AAD1C);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::VX), k.vx_after);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::AX), k.ax_after);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::AHEIGHT), k.ay_after);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::X), k.x_after);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::HEIGHT), k.y_after);
        EXPECT_EQ(r.f.get32(A + obj::DEPTH), 0x00140000u);
        EXPECT_EQ(count(r.f, vs::F_060A9A7A), k.lands ? 1 : 0);
        if (k.lands) {
            EXPECT_EQ(find(r.f, vs::F_060A9A7A)->r[4], A);
            EXPECT_EQ(find(r.f, vs::F_060A9A7A)->pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
