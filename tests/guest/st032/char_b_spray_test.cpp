// Character B: the two-shot launch with its companion and the rotating spray.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Three separate runs let a test tell the first missile, the companion and the second missile
// apart. They are 0x400 bytes apart, more than the 320 bytes filled in each.
constexpr uint32_t B = 0x060C1000u, P1 = 0x060C3000u, P2 = 0x060C3400u, P3 = 0x060C3800u;
constexpr int32_t X = 0x01000000, H = 0x00400000, D = 0x00300000;
const uint32_t SOUND = k0::F_060082B4, TAKE = k0::F_06009478, STATS = game::F_0606F434;

// The actor and the stubs; the allocations hand out `runs` in order (0 = no room).
void actor(guest_fixture &f, std::vector<uint32_t> runs) {
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, STATS, SOUND, game::F_0606AA00, game::F_0606C4EC})
        f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    // The list is captured by value because the parameter is gone once this helper returns. The
    // index lives in the closure, so each allocation takes the next entry, and requests past the
    // end of the list find no room.
    f.stub(TAKE, [runs, i = size_t(0)](sh2_ctx &c) mutable { c.r[0] = i < runs.size() ? runs[i++] : 0; });
    // The two arithmetic helpers take the dividend in R1 and the divisor in R0. C++ rounds the
    // quotient toward zero and gives the remainder the dividend's sign.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    // The spray test uses these two results as sine and cosine. Different offsets reveal a swap of
    // the two, and at angle 0 both are negative, which brings rounding toward zero into play.
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] - 300); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] - 600); });
    f.fill(B, B + 440, 0);
    for (uint32_t p : {P1, P2, P3}) f.fill(p, p + 320, 0xEE);
    f.put32(B + act::X, (uint32_t)X);
    f.put32(B + act::HEIGHT, (uint32_t)H);
    f.put32(B + act::DEPTH, (uint32_t)D);
    // The three scales differ, so an expected value shows which of them the routine used.
    f.put16(B + act::SCALE, 0x110);
    f.put16(B + act::SCALE_X, 0x100);
    f.put16(B + act::SCALE_Y, 0x120);
    f.put16(B + act::DEPTH_BIAS, 10);
    f.put8(B + act::BIT, 9);
    f.put8(B + act::SAVED_SIDE, 6);
    // A recognisable old value at +196 shows whether the link to a companion was written.
    f.put32(B + 196, 0xAAAAAAAAu);
    f.c.r[4] = B;
}

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}
// Collects R7 of every allocation request in order, including requests that found no room.
std::vector<uint32_t> handlers(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == TAKE) v.push_back(c.r[7]);
    return v;
}

// Frame 3 at timer 0 launches the first missile and the companion, and frame 5 at timer 0 launches
// the second missile. The end of the animation is tested ahead of both and suppresses the launch.
TEST(St032CharB, TwoShotLaunch) {
    const uint32_t MISSILE = game::F_0607D306, FOLLOW = game::F_0607CBDA;
    struct row {
        const char *name;
        uint8_t frame, facing, end, stat;
        uint16_t timer;
        std::vector<uint32_t> runs;
        std::vector<uint32_t> want_handlers;
        int sounds;
        uint32_t companion;  // the actor's +196 afterwards
    };
    // The runs are handed out in request order, so on frame 3 the first entry goes to the missile
    // and the second to the companion. Either can fail without stopping the other, and the sound
    // depends on the missile alone.
    const row rows[] = {
        {"frame 3: missile and companion", 3, 0, 0, 0, 0, {P1, P2}, {MISSILE, FOLLOW}, 1, P2},
        {"frame 3, facing left, stat 255", 3, 1, 0, 255, 0, {P1, P2}, {MISSILE, FOLLOW}, 1, P2},
        {"frame 3, no room for the missile: the companion still",
         3,
         0,
         0,
         0,
         0,
         {0, P2},
         {MISSILE, FOLLOW},
         0,
         P2},
        {"frame 3, no room for the companion", 3, 0, 0, 0, 0, {P1, 0}, {MISSILE, FOLLOW}, 1, 0xAAAAAAAA},
        {"frame 3, later tick", 3, 0, 0, 0, 1, {P1, P2}, {}, 0, 0xAAAAAAAA},
        {"frame 5: the second missile, no sound", 5, 0, 0, 0, 0, {P3}, {MISSILE}, 0, 0xAAAAAAAA},
        {"frame 5, facing left", 5, 1, 0, 255, 0, {P3}, {MISSILE}, 0, 0xAAAAAAAA},
        {"frame 5, no room", 5, 0, 0, 0, 0, {0}, {MISSILE}, 0, 0xAAAAAAAA},
        {"ended on frame 3 tick 0: only the end", 3, 0, 1, 0, 0, {P1, P2}, {}, 0, 0xAAAAAAAA},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.runs);
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.end);
        f.put8(B + act::STATS + 2, w.stat);
        f.put16(B + act::FRAME_TIMER, w.timer);
        f.run(0x0609F058);
        EXPECT_EQ(handlers(f), w.want_handlers);
        EXPECT_EQ(count(f, SOUND), w.sounds);
        for (const call_rec &c : f.calls)
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 32u);
            }
        EXPECT_EQ(gt_hex(f.get32(B + 196)), gt_hex(w.companion));
        if (w.end) {
            // ASSERT leaves the test here if the log is not exactly one call long, which keeps the
            // index below valid.
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, game::F_0606AA00);
            continue;
        }
        const int32_t dir = 2 * w.facing - 1;
        // The stat adds 16 per point to the actor's scale, so 255 gives 0x110 + 0xFF0 = 0x1100.
        const uint32_t scale = 0x110u + w.stat * 16u;
        // The missiles that found room, with their offsets and their two halfwords.
        struct missile {
            uint32_t at, ahead, up;
            uint16_t h180, h176;
        };
        std::vector<missile> ms;
        // The offsets are multiplied by the horizontal and vertical scales. For the first missile,
        // 0x100 * 0x800 is 0x80000 ahead, and 0x120 * 0x7000 is 0x7E0000 up, which takes the
        // height from 0x400000 to -0x3E0000.
        if (w.frame == 3 && w.timer == 0 && w.runs[0]) ms.push_back({P1, 0x800, 0x7000, 16, 0});
        if (w.frame == 5 && w.runs[0]) ms.push_back({P3, 0x2800, 0x4400, 32, 0x100});
        for (const missile &m : ms) {
            EXPECT_EQ(gt_hex(f.get32(m.at + act::X)), gt_hex((uint32_t)(X - dir * 0x100 * (int32_t)m.ahead)));
            EXPECT_EQ(gt_hex(f.get32(m.at + act::HEIGHT)), gt_hex((uint32_t)(H - 0x120 * (int32_t)m.up)));
            EXPECT_EQ(gt_hex(f.get32(m.at + act::DEPTH)), gt_hex((uint32_t)D));
            EXPECT_EQ(f.get16(m.at + act::COLOUR), 0x1850u);
            EXPECT_EQ(f.get8(m.at + act::FACING), w.facing);
            // One more than the actor's 10, whereas the companion below takes the 10 unchanged.
            EXPECT_EQ(f.get16(m.at + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(f.get16(m.at + act::SCALE), scale & 0xFFFF);
            EXPECT_EQ(f.get16(m.at + act::MODE_TIMER), m.h180);
            EXPECT_EQ(f.get16(m.at + 176), m.h176);
            EXPECT_EQ(f.get8(m.at + act::BIT), 9u);
            EXPECT_EQ(f.get8(m.at + act::SAVED_SIDE), 6u);
            EXPECT_EQ(gt_hex(f.get32(m.at + 8)), gt_hex(B));
            EXPECT_EQ(f.get8(m.at + act::KIND), 0xEEu) << "left to the missile's handler";
        }
        if (w.companion == P2) {
            EXPECT_EQ(gt_hex(f.get32(P2 + 8)), gt_hex(B));
            EXPECT_EQ(f.get16(P2 + act::FRAME_TIMER), 56u);
            // The companion takes the actor's own scale. The stat does not enlarge it, even in the
            // row with stat 255.
            EXPECT_EQ(f.get16(P2 + act::SCALE), 0x110u);
            EXPECT_EQ(f.get16(P2 + act::DEPTH_BIAS), 10u);
            EXPECT_EQ(f.get8(P2 + act::FACING), w.facing);
            EXPECT_EQ(f.get8(P2 + act::BIT), 9u);
            EXPECT_EQ(gt_hex(f.get32(P2 + act::X)), "EEEEEEEE") << "placed by its own routine";
        }
        // The stats go to every object that found room; the second missile's copy is the tail call.
        int room = 0;
        // The timer is part of the condition because the later-tick row lists runs that are never
        // requested.
        for (uint32_t r : w.runs) room += r != 0 && w.timer == 0;
        EXPECT_EQ(count(f, STATS), room);
        if (w.frame == 5 && w.runs[0]) {
            EXPECT_EQ(f.calls.back().addr, STATS);
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(B));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(P3));
        }
    }
}

// On frame 3 the spray throws on even ticks, and the angle advances by 32 per tick out of 1024, so
// a full turn takes 32 ticks. The sound is heard at ticks 0 and 64 but not at 2 or -2, and it does
// not need a free run.
TEST(St032CharB, RotatingSpray) {
    struct row {
        const char *name;
        uint8_t frame, stat, facing;
        int16_t timer;
        uint32_t run;
        bool sound, thrown;
    };
    const row rows[] = {
        {"tick 0: sound and a throw at angle 0", 3, 0, 0, 0, P1, true, true},
        {"tick 2, stat 255", 3, 255, 1, 2, P1, false, true},
        {"tick 64: sound", 3, 0, 0, 64, P1, true, true},
        {"odd tick: nothing", 3, 0, 0, 3, P1, false, false},
        {"negative even tick throws", 3, 0, 0, -2, P1, false, true},
        {"no room: the sound only", 3, 0, 0, 0, 0, true, false},
        {"frame 4: nothing", 4, 0, 0, 0, P1, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, {w.run});
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::STATS + 2, w.stat);
        f.put8(B + act::FACING, w.facing);
        f.put16(B + act::FRAME_TIMER, (uint16_t)w.timer);
        f.run(0x0609F356);
        EXPECT_EQ(count(f, SOUND), w.sound ? 1 : 0);
        for (const call_rec &c : f.calls)
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 35u);
            }
        EXPECT_EQ(count(f, STATS), w.thrown ? 1 : 0);
        if (!w.thrown) {
            EXPECT_EQ(f.get8(P1 + act::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(f.calls.back().addr, STATS) << "the stats copy is the tail call";
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(P1));
        // The mask wraps the angle for either sign: tick 64 gives 2048 and wraps to 0, and tick -2
        // gives -64 and wraps to 960.
        const int32_t angle = (w.timer * 32) & 0x3FF, sn = angle - 300, cs = angle - 600;
        // The base is a fixed 256, not the actor's 0x110, so the factor runs from 256 to 4336 for
        // stats 0 to 255.
        const int32_t r12 = w.stat * 16 + 256, dir = 2 * w.facing - 1;
        EXPECT_EQ(gt_hex(f.get32(P1 + act::X)), gt_hex((uint32_t)(X - dir * 0x100 * 0x800)));
        EXPECT_EQ(gt_hex(f.get32(P1 + act::HEIGHT)), gt_hex((uint32_t)(H - 0x120 * 0x9000)));
        EXPECT_EQ(gt_hex(f.get32(P1 + act::DEPTH)), gt_hex((uint32_t)D));
        // The division comes before the multiplication, and the order shows in the result. At tick
        // 0 with stat 0, -300 * 8 / 256 rounds to -9, and times 256 that is -2304. Multiplying
        // first would give -2400.
        EXPECT_EQ(gt_hex(f.get32(P1 + act::VX)), gt_hex((uint32_t)(r12 * (sn * 8 / 256))));
        EXPECT_EQ(gt_hex(f.get32(P1 + act::VHEIGHT)), "00080000");
        EXPECT_EQ(gt_hex(f.get32(P1 + act::VDEPTH)), gt_hex((uint32_t)(r12 * (cs * 8 / 256))));
        EXPECT_EQ(f.get32(P1 + act::AX), 0u);
        // The acceleration of -0.25 opposes the starting speed of +8.0, so the downward motion
        // slows and then reverses.
        EXPECT_EQ(gt_hex(f.get32(P1 + act::AHEIGHT)), "FFFFC000");
        EXPECT_EQ(f.get32(P1 + act::MOTION_WORD), 0u);
        EXPECT_EQ(f.get8(P1 + act::KIND), 1u);
        EXPECT_EQ(f.get8(P1 + act::ACTION), 17u);
        EXPECT_EQ(f.get8(P1 + act::MOTION), 22u);
        EXPECT_EQ(f.get16(P1 + act::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(P1 + act::FACING), w.facing);
        EXPECT_EQ(f.get16(P1 + 176), 0u);
        EXPECT_EQ(f.get16(P1 + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(f.get16(P1 + act::SCALE), (uint32_t)r12);
        EXPECT_EQ(f.get16(P1 + 182), 64u);
        // A fixed 5, since the actor holds 9 here. The missiles of the two-shot launch copy the
        // actor's value instead.
        EXPECT_EQ(f.get8(P1 + act::BIT), 5u);
        EXPECT_EQ(f.get8(P1 + act::SAVED_SIDE), 6u);
        EXPECT_EQ(gt_hex(f.get32(P1 + 8)), "EEEEEEEE") << "no owner: the clear's value holds";
    }
}

// The end: standing, or action 9 through the shared tail that pops R12 to R14.
TEST(St032CharB, RotatingSprayEnd) {
    for (int16_t gauge : {0, -1}) {
        guest_fixture f(&st032_module);
        actor(f, {});
        f.put8(B + act::ANIM_END, 1);
        // Frame 3 with timer 0 would throw if the animation had not ended, so the single logged
        // call shows that the end is tested first. Gauge 0 still stands, and only a negative gauge
        // takes the other exit.
        f.put8(B + act::FRAME, 3);
        f.put16(B + act::GAUGE, (uint16_t)gauge);
        f.run(0x0609F356);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, gauge < 0 ? game::F_0606C4EC : game::F_0606AA00);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(B));
    }
}

}  // namespace
