// Kind A's charged shot: the charge's objects, effects, counter, recoil and release; the shot on the
// release's first frame (or none without free records); the recoil slide and its end; the animation's
// end into standing or the exhausted action; the shot's later fields and the facing-0 slide entered
// inside the routine.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs kind A's charged-shot routine on an actor at A, with its callees replaced by stubs that log
// and check their arguments. The actor's FRAME byte picks the step: 1 charges and can release, 2
// fires the shot when the timer is 0 and then slides, and 0 and 3 do nothing. The counter in
// MOTION_WORD sets the power and the recoil, and the recoil left in VX drives the slide. shot_rig
// holds the shared set-up, and the tests enter either at the routine's start or at one of three
// addresses inside it.
constexpr uint32_t A = 0x060C1000u, SHOT = 0x060C2000u;
// One block of each kind serves every request, so the stubs must copy the fields during the call;
// afterwards only the last request would be left to read.
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;
// These addresses lie inside the routine and expect its frame and registers to be in place, so
// they are entered only through run_inside.
constexpr uint32_t SHOT_FIELDS = 0x0609B480u, SHOT_LATE = 0x0609B4C0u, SLIDE_0 = 0x0609B4F2u;

struct shot_rig {
    guest_fixture f{&st222_module};
    std::vector<std::vector<uint32_t>> objects, effects;  // the description and request at each call
    // What the allocation stub returns; a case sets it to 0 to act out a lack of free records.
    uint32_t block = SHOT;
    shot_rig() {
        using namespace game;
        // These stubs spoil R4 on return, so the routine fails if it counts on the actor pointer
        // surviving a call instead of loading it again.
        for (uint32_t s : {F_0606AA00, F_0606C4EC, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8,
                           F_0606F434, k0::F_060082B4, F_0606D428})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004u; });
        f.stub(F_060780CA, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], DESC);
            objects.push_back({f.get32(DESC + 4), f.get32(DESC + 8), f.get32(DESC + 12), f.get16(DESC + 42),
                               f.get8(DESC + 52), f.get8(DESC + 54), f.get16(DESC + 50), f.get8(DESC + 55),
                               f.get16(DESC + 46)});
            if (objects.size() == 1) f.put16(DESC + 42, 0x7777);  // the second object writes its own power
            c.r[0] = 0;
        });
        f.stub(F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            effects.push_back({f.get32(REQ + 0), f.get32(REQ + 4), f.get32(REQ + 12), f.get32(REQ + 16),
                               f.get16(REQ + 24), f.get16(REQ + 26)});
        });
        // A signed division with the dividend in R1 and the divisor in R0, truncating toward zero.
        // The recoil depends on that: 68 / 32 gives 2, not 2.125.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The subtraction is unsigned so that 0x80000000 comes back unchanged instead of
        // overflowing a signed negation.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Both angle stubs answer 0 for anything but 256, so the second object moves away from the
        // charge point only when exactly that angle is passed.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x1000u : 0u; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x800u : 0u; });
        // The 3 returned here has to reappear as R6 of the allocation below, which ties the two
        // calls together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{0xB0, 0x210, 3, game::F_0607B5EA}));
            c.r[0] = block;
        });
        f.fill(A, A + 440, 0);
        // The shot starts as 0xEE rather than zero, so that cleared fields and fields left alone
        // can be told apart.
        f.fill(SHOT, SHOT + 384, 0xEE);
        // Scale 0x100 is 1.0 and is the default for cases that set none; ShotFields doubles it to
        // see the offsets and the shot's scale double too.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
    }
    void run(uint32_t entry = st222::F_0609B108) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // The routine's frame as its start leaves it (R14 to R8, PR, MACL, the longword), then the
    // registers it holds there: R14 = the actor, R13 = the shot, R9 = 256, R8 = 0.
    void run_inside(uint32_t entry, uint32_t r0) {
        const uint32_t top = f.c.r[15];
        // The push order must match the routine's own, because its end pops these longwords back.
        // A missing or extra one would shift every register and the return address.
        for (uint32_t v :
             {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x0808u, 0x06001234u, 0x4D41u, 0u})
            f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = SHOT, f.c.r[9] = 256, f.c.r[8] = 0, f.c.r[0] = r0;
        f.run_raw(entry);
        EXPECT_EQ(f.c.r[15], top) << "the frame popped";
        // The return address comes from the pushed frame, not from the PR held at entry.
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        // R14 and R8 are the first and last registers pushed, so a pop that is off by one longword
        // shows at one end or the other.
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[8], 0x0808u);
    }
    // Filters the call log by address and keeps its order and repeats, so comparing the result
    // checks both the sequence and the count.
    std::vector<uint32_t> routines(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

// Charging at X 80.0, height 32.0, facing 1, scale 1.0 from counter 64: the charge point 60.0 ahead and
// 44.0 up, both objects at power 64 (the second at the angle whose sine is 0x1000 and cosine 0x800), the
// effects 4.0 to each side, a gauge point, the counter 68 and the recoil -2.0; the release by a button
// only past the timer's first frame, and whatever the spawn and the gauge report.
TEST(St222KindAChargedShot, Charging) {
    shot_rig r;
    // The second object needs angle 256, which is 0x8100 without its top bit.
    r.f.random_script({0x8100});
    r.f.put8(A + act::FRAME, 1);
    r.f.put8(A + act::FACING, 1);
    // Positions are 16.16 fixed point: X is 80.0 and facing 1 puts the charge point at 80 - 60 =
    // 20.0. Heights grow downward, so 44.0 up from 32.0 is -12.0, written 0xFFF40000.
    r.f.put32(A + act::X, 0x00500000);
    r.f.put32(A + act::HEIGHT, 0x00200000);
    r.f.put32(A + act::MOTION_WORD, 64);
    r.run();
    ASSERT_EQ(r.objects.size(), 2u);
    EXPECT_EQ(r.objects[0], (std::vector<uint32_t>{0x00140000, 0xFFF40000, 0, 64, 11, 0, 0x1850, 1, 9}));
    // The angle moves the second object by 2.0 in X and 1.0 upward, giving 22.0 and -13.0.
    EXPECT_EQ(r.objects[1], (std::vector<uint32_t>{0x00140000 + 8 * 64 * 256, 0xFFF40000 - 4 * 64 * 256, 0,
                                                   64, 9, 0, 0x1850, 1, 10}));
    ASSERT_EQ(r.effects.size(), 4u);
    // The first pair of effects lies level, from 24.0 to 16.0 around X 20.0. The second pair
    // stands upright, from -16.0 to -8.0 around height -12.0.
    EXPECT_EQ(r.effects[0],
              (std::vector<uint32_t>{0x00180000, 0xFFF40000, 0x00100000, 0xFFF40000, 0x1852, 4}));
    EXPECT_EQ(r.effects[1][4], 0x1854u);
    EXPECT_EQ(r.effects[2],
              (std::vector<uint32_t>{0x00140000, 0xFFF00000, 0x00140000, 0xFFF80000, 0x1852, 4}));
    EXPECT_EQ(r.effects[3][4], 0x1854u);
    EXPECT_EQ(r.routines({game::F_0606D428}).size(), 1u);
    // Reads the last logged call, so the gauge call must stay the final one of a charging frame.
    EXPECT_EQ(r.f.calls[r.f.calls.size() - 1].r[5], 1u) << "one gauge point";
    // The objects took the counter as it was, 64, and only then did it grow by 4. The recoil uses
    // the new value: 68 / 32 = 2, stored as -2.0.
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u);

    struct release_row {
        const char *name;
        uint16_t timer, pressed;
        uint8_t frame;
    };
    const release_row rows[] = {
        {"timer 1 with button 0x0001: no release", 1, 0x0001, 1},
        {"timer 5 with button 0x1000: released", 5, 0x1000, 2},
        {"timer 5 with button 0x0004: released", 5, 0x0004, 2},
        {"timer 5 with button 0x0002: charging on", 5, 0x0002, 1},
        {"timer 0xFFFF (negative) with a button: no release", 0xFFFF, 0x1000, 1},
    };
    for (const release_row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig q;
        q.f.random_script({0});
        q.f.put8(A + act::FRAME, 1);
        // 28 is chosen to show the order: after the step of 4 it gives 32 / 32 = 1, while dividing
        // first would give 0.
        q.f.put32(A + act::MOTION_WORD, 28);
        q.f.put16(A + act::FRAME_TIMER, w.timer);
        q.f.put16(A + act::PRESSED, w.pressed);
        q.run();
        EXPECT_EQ(q.f.get8(A + act::FRAME), w.frame);
        // A release stores -1 in the timer along with step 2; without a release the timer is left
        // as it was.
        EXPECT_EQ(q.f.get16(A + act::FRAME_TIMER), w.frame == 2 ? 0xFFFFu : w.timer);
        // Expected in every row, released or not, so the charge's work is still done on the frame
        // that releases.
        EXPECT_EQ(gt_hex(q.f.get32(A + act::VX)), "FFFF0000") << "32 / 32";
    }
}

// The release frame: the shot's fields with the power from the counter; then the slide.
TEST(St222KindAChargedShot, ShotFields) {
    struct row {
        const char *name;
        // The code at the inner entries takes R0 as a field offset into the records, so each row
        // passes the offset of the first field to be written there.
        uint32_t entry, from;  // the entry and R0 there
        bool whole;            // every field written
    };
    const row rows[] = {
        {"the release's first frame", st222::F_0609B108, 0, true},
        {"inside, from the kind byte", SHOT_FIELDS, act::KIND, true},
        {"inside, from the actor's bit", SHOT_LATE, act::BIT, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r;
        r.f.put8(A + act::FRAME, 2);
        r.f.put8(A + act::FACING, 0);
        r.f.put32(A + act::MOTION_WORD, 68);
        r.f.put16(A + act::SCALE, 0x200);
        r.f.put32(A + act::VX, 0xFFFE0000);
        r.f.put32(A + act::X, 0x01000000);
        // Scale 2.0 doubles both offsets: X is 256 + 120 = 376.0 (0x178) and the height is 256 -
        // 88 = 168.0 (0xA8).
        r.f.put32(A + act::HEIGHT, 0x01000000);
        r.f.put32(A + act::DEPTH, 0x00030000);
        r.f.put8(A + act::BIT, 5);
        r.f.put8(A + act::SAVED_SIDE, 7);
        if (w.entry == st222::F_0609B108) {
            r.run();
        } else {
            r.run_inside(w.entry, w.from);
        }
        const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                              game::F_0606CD5C, game::F_0606CDB8};
        EXPECT_EQ(r.routines(clears).size(), w.entry == st222::F_0609B108 ? 5u : 0u) << "the clears first";
        EXPECT_EQ(r.routines({game::F_0606F434, k0::F_060082B4}),
                  (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        // The sound is the last call, after the allocation has given a record.
        EXPECT_EQ(r.f.calls.back().r[4], 29u) << "the sound";
        EXPECT_EQ(r.f.get8(SHOT + act::BIT), 5u);
        EXPECT_EQ(r.f.get8(SHOT + act::SAVED_SIDE), 7u);
        // The shot keeps the address of its actor at offset 8.
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 8)), gt_hex(A));
        if (w.whole) {
            EXPECT_EQ(r.f.get8(SHOT + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(SHOT + act::ACTION), 15u);
            EXPECT_EQ(r.f.get8(SHOT + act::MOTION), 43u);
            EXPECT_EQ(r.f.get16(SHOT + act::COLOUR), 0x1850u);
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), "01780000") << "120.0 ahead for facing 0 at scale 2";
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), "00A80000");
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::DEPTH)), "00030000");
            for (uint32_t o : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(r.f.get32(SHOT + o), 0u) << o;
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::AX)), "00001000");
            EXPECT_EQ(r.f.get8(SHOT + act::FACING), 0u);
            // One more than the actor's bias of 10.
            EXPECT_EQ(r.f.get16(SHOT + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(r.f.get16(SHOT + act::SCALE), 136u) << "68 x 2.0";
            EXPECT_EQ(r.f.get16(SHOT + 182), 128u);
            // The slide runs on the same frame as the shot: facing 0 adds the speed, 256.0 - 2.0 =
            // 254.0.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FE0000") << "the slide's first frame";
        } else {
            EXPECT_EQ(r.f.get8(SHOT + act::KIND), 0xEEu) << "the fields before it untouched";
            EXPECT_EQ(r.f.get16(SHOT + 182), 0xEEEEu);
        }
    }
}

// The slide by the recoil speed, braked by 0.25; the next step once the whole part is 0; no shot and no
// sound without free records; the end flag into the exhausted action or standing; steps 0 and 3 idle.
TEST(St222KindAChargedShot, SlideAndEnd) {
    // Facing 0 adds VX to X and facing 1 subtracts it, then VX grows by 0x4000. The step ends when
    // the upper 16 bits of the new speed are 0, so a small negative speed still goes on: -0x8000
    // becomes -0x4000, whose upper half is -1, while -0x2000 becomes 0x2000 and ends it.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        // Timer 0 in step 2 means the first release frame and asks for a record; the slide rows
        // use 3 to keep the shot out.
        uint16_t timer;
        int16_t gauge;
        uint32_t vx, block;
        uint32_t x_after, vx_after;
        uint8_t frame_after;
        std::vector<uint32_t> calls;  // the allocation, the sound and the two exits
    };
    const uint32_t X = 0x01000000, NEW = k0::F_06009478, SND = k0::F_060082B4;
    const uint32_t TIRED = game::F_0606C4EC, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"facing 0, speed -0x2000: the next step", st222::F_0609B108, 2, 0, 0, 3, 0, 0xFFFFE000, SHOT, X - 0x2000, 0x2000, 3, {}},
        {"facing 0, speed -0x8000: on", st222::F_0609B108, 2, 0, 0, 3, 0, 0xFFFF8000, SHOT, X - 0x8000, 0xFFFFC000, 2, {}},
        {"facing 0, speed 0xE000: on", st222::F_0609B108, 2, 0, 0, 3, 0, 0xE000, SHOT, X + 0xE000, 0x12000, 2, {}},
        {"facing 1, speed -2.0: forward by 2.0", st222::F_0609B108, 2, 1, 0, 3, 0, 0xFFFE0000, SHOT, X + 0x20000, 0xFFFE4000, 2, {}},
        {"the first frame without free records: no shot, the slide", st222::F_0609B108, 2, 1, 0, 0, 0, 0xFFFE0000, 0, X + 0x20000, 0xFFFE4000, 2, {NEW}},
        {"the end flag, gauge -1: the exhausted action", st222::F_0609B108, 1, 0, 1, 0, -1, 0xFFFE0000, SHOT, X, 0xFFFE0000, 1, {TIRED}},
        {"the end flag, gauge 0: standing", st222::F_0609B108, 2, 0, 1, 0, 0, 0xFFFE0000, SHOT, X, 0xFFFE0000, 2, {STAND}},
        {"step 0: nothing", st222::F_0609B108, 0, 0, 0, 0, 0, 0xFFFE0000, SHOT, X, 0xFFFE0000, 0, {}},
        {"step 3: nothing", st222::F_0609B108, 3, 0, 0, 0, 0, 0xFFFE0000, SHOT, X, 0xFFFE0000, 3, {}},
        {"inside, the facing-0 slide", SLIDE_0, 2, 1, 0, 0, 0, 0xFFFFC000, SHOT, X - 0x4000, 0, 3, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r;
        r.block = w.block;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        // The end flag is looked at before the step: its rows expect X and VX unchanged and no
        // allocation, even at step 2 with timer 0.
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::X, X);
        // This row stores facing 1 yet expects the facing-0 slide, because the entry lies past the
        // facing test.
        if (w.entry == SLIDE_0) {
            r.run_inside(w.entry, 0);
        } else {
            r.run();
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.frame_after != w.frame ? 0xFFFFu : w.timer);
        // Only these four routines are compared. With no free record the list holds the allocation
        // alone, so the sound must be skipped along with the shot.
        EXPECT_EQ(r.routines({NEW, SND, TIRED, STAND}), w.calls);
        if (!w.calls.empty() && (w.calls[0] == TIRED || w.calls[0] == STAND)) {
            EXPECT_EQ(r.f.calls.back().r[4], A);
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        }
    }
}

}  // namespace
