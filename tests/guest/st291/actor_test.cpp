// The stage's actor routine: its phases, the set-up by kind and slot, the hand-over of the running
// frame, the end of a running frame (placement and the screen bounds) and the removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the guest routine at 06098158, and two entries further inside it, on an actor laid out in
// guest RAM, then checks the fields it leaves and the calls it makes. actor_rig prepares memory
// and stubs; each test sets the fields of its table row, runs, and compares. PR is recorded with a
// call and shows which place in the routine made it; a PR equal to SH2_SENTINEL_PR means a tail
// jump. Stubs a test adds after the rig take over from the rig's own, so they must be in place
// before the run.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u, SLOT = 5;
constexpr uint32_t SB = st291::SETUP_BASE;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct actor_rig {
    guest_fixture f{&st291_module};
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 0) {
        st291_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_0600F0A8, k0::F_060093FA,
              game::F_0607EEA4, st291::F_0609A0B4, st291::F_0609C014, st291::SCRIPT, game::F_0606D782,
              game::F_0606D2BC, k0::F_060082B4, game::F_06077FFC, game::F_0606D044, game::F_0606CEA6,
              game::F_06083898, game::F_06082E24, st291::F_0609FD8C, st291::F_0609F33C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's to change
        // Fields that a test does not set hold 0x11 bytes, so an untouched one reads back as 0x11
        // or 0x1111 and a skipped write shows up.
        f.fill(A, A + 440, 0x11);
        f.put16(A + act::STATE, phase);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 60, 0x1234ABCD);
        // Bit 7 of this byte picks the last routine of set-up: 0x80 and 0xFF lead to F_0606F474,
        // while 0x00, 0x01 and 0x7F lead to F_0606F0E8.
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        // The directory takes 16 bytes per kind. Three distinct words let the set-up test tell
        // whether PATTERN_TABLE, ANIM and BOXES each took the right one.
        for (uint32_t w = 0; w < 3; ++w) f.put32(game::RES_DIR + 16 * kind + 4 * w, 0x00210000 + 0x10000 * w);
    }
    uint32_t run() {
        f.c.r[4] = A;
        return f.run_raw(0x06098158);
    }
    calls got() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};
// Set-up reads a signed 16-bit offset for the kind from SETUP_CASES and goes on at SETUP_BASE plus
// that offset. The test writes the table entry itself, so the row decides which case runs.
TEST(St291Actor, SetUpByKindAndSlot) {
    const uint32_t COMPUTER = 0x060985D4, PLAYER = 0x060985DE;
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;
        uint32_t routine, ret;
        uint8_t party;
        uint32_t stats, stats_ret;
    };
    // A case that calls a routine gets control back 6 bytes after its start, so ret is SB + d + 6:
    // 186 gives 192. For 872 the return lands on 878, the end itself. Kinds 85 and 200 lie past
    // the table and go straight to the status routine.
    const row rows[] = {
        {"a GAME kind, a computer's slot", 3, 186, game::F_0607EEA4, SB + 192, 0x80, F474, COMPUTER},
        {"the second fighter kind, a player's slot", 4, 618, st291::F_0609C014, SB + 624, 0x00, F0E8, PLAYER},
        {"block 0609400C, status 0xFF", 5, 678, st291::F_0609A0B4, SB + 684, 0xFF, F474, COMPUTER},
        {"the interpreted routine, status 0x7F", 6, 196, st291::SCRIPT, SB + 202, 0x7F, F0E8, PLAYER},
        {"the interpreted routine before the end", 7, 872, st291::SCRIPT, SB + 878, 0x00, F0E8, PLAYER},
        {"the case of the end itself", 8, 878, 0, 0, 0x80, F474, COMPUTER},
        {"the case whose delay slot is 06098524", 9, 732, 0, 0, 0x80, F474, COMPUTER},
        {"kind 85: no case read", 85, 186, 0, 0, 0x80, F474, COMPUTER},
        {"kind 200: no case read", 200, 186, 0, 0, 0x01, F0E8, PLAYER},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind);
        // A kind past the table has its 186 written to entry 0. If the routine clamped such a kind
        // to entry 0, F_0607EEA4 would appear as an extra call.
        r.f.put16(st291::SETUP_CASES + 2 * (w.kind < 85 ? w.kind : 0), (uint16_t)w.d);
        r.f.put8(k0::STORY_PARTY + SLOT, w.party);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(r.f.get32(A + act::STATUS_OBJ), 0u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get8(A + act::FRAME), 0u);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xABCDu);
        calls want = {{k0::F_06005C04, 0x0609819C}};
        if (w.routine) want.push_back({w.routine, w.ret});
        want.push_back({w.stats, w.stats_ret});
        EXPECT_EQ(r.got(), want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the display object";
        // The stubs overwrite R4, so finding the actor there again proves that the routine reloads
        // it before each call.
        for (size_t i = 1; i < r.f.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(A));
        }
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        // R8 to R15 are the caller's in the SH calling convention, R15 being the stack pointer, so
        // the stack level is checked here as well.
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    }
    // An offset the routine does not know enters the image at the case base plus the offset.
    actor_rig u(9);
    // Byte 18 is entry 9, this rig's kind. Offset 190 lies between the known cases 186 and 196,
    // and allow_miss names the one address that may go unresolved.
    u.f.put16(st291::SETUP_CASES + 18, 190);
    u.f.allow_miss(SB + 190);
    u.run();
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(SB + 190));
}

TEST(St291Actor, PhasesHandOverStepAndRemove) {
    struct row {
        const char *name;
        uint16_t phase;
        uint8_t hold;
        uint16_t after;
    };
    const row rows[] = {
        {"phase 0 while held: nothing set up", 0, 1, 0},
        {"phase 2 becomes 3", 2, 0, 3},
        {"phase 4 only returns", 4, 0, 4},
        {"phase 0xFFFF only returns", 0xFFFF, 0, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, w.phase);
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), w.after);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
    }
    // Phase 1 while held: the scaled sizes, the frame's flips and pattern, the placement and the drawing.
    actor_rig h(84, 1);
    h.f.put8(k0::STORY_PAUSE, 1);
    // Placement leaves the screen position at +12 and +14 of the display object. With the rig's
    // plain stub these would stay 0x1111 = 4369, past the right bound of 384, and nothing would be
    // drawn.
    h.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        h.f.put16(c.r[4] + 12, 100);
        h.f.put16(c.r[4] + 14, 100);
    });
    h.f.put16(A + act::SCALE, 0x180);
    h.f.put16(A + act::STRETCH_X, 0x100);
    // The sizes are products with 8 fraction bits: 0x180 * 0x100 / 256 = 0x180 for X and 384 *
    // -300 / 256 = -450 for Y, so the sign has to survive.
    h.f.put16(A + act::STRETCH_Y, (uint16_t)-300);
    h.f.put8(A + act::FACING, 1);
    h.f.put8(A + act::FRAME_FLIP, 3);
    h.f.put8(A + act::BOX_PAT, 0x42);
    h.f.put16(A + act::COLOUR, 0x1234);
    h.run();
    EXPECT_EQ(h.f.get16(A + act::SCALE_X), 0x180u);
    EXPECT_EQ((int16_t)h.f.get16(A + act::SCALE_Y), -450);
    // Facing 1 with frame flips 3 gives the same as (3 ^ 1) << 4: the facing cancels the low flip
    // bit and leaves the other.
    EXPECT_EQ(h.f.get16(A + act::FLIP), 0x20u);
    EXPECT_EQ(h.f.get16(A + act::PATTERN), 0x42u);
    EXPECT_EQ(h.f.get16(A + 50), 0x1234u) << "the draw word from +160";
    EXPECT_EQ(h.got(), (calls{{k0::F_0601B6A0, 0x060985F4},
                              {k0::F_0601B6A0, 0x0609860C},
                              {game::F_0606D2BC, 0x06099388},
                              {k0::F_0600F0A8, SH2_SENTINEL_PR}}));

    // Phase 3 of the actor in slot 31: its three slot entries cleared, drawn with pattern 0, freed.
    actor_rig r(84, 3);
    // Slot 31 is the last of 32 four-byte entries, at 31 * 4 = 124, which leaves the entry at 120
    // as the neighbour to watch.
    r.f.put8(A + act::SLOT, 31);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        r.f.fill(t, t + 128, 0xEE);
    r.f.put16(A + act::PATTERN, 0x1234);
    // The check sits inside the stub because PATTERN has to be 0 at the moment of drawing, not
    // merely after the run.
    r.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u); });
    r.run();
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(r.f.get32(t + 124), 0u) << gt_hex(t);
        EXPECT_EQ(r.f.get32(t + 120), 0xEEEEEEEEu) << "only the actor's slot";
    }
    EXPECT_EQ(r.got(), (calls{{k0::F_0600F0A8, 0x06099412}, {k0::F_060093FA, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
}

// Follows phase 1 when it is not held, from the points and the freeze through the kind's per-frame
// case to the sub-step loop.
TEST(St291Actor, RunningFrameHead) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre;
        int16_t ticks, points, max, pause;
        uint8_t pad, scene, amp;
        int16_t points_after, pause_after;
        uint8_t nudge_after, amp_after;
        calls routines;  // besides the divisions, in order
    };
    const uint32_t D044 = game::F_0606D044, PADR = game::F_0606CEA6, LOOP = game::F_0606D782;
    const uint32_t PB = st291::PRE_BASE;
    // On ticks divisible by 16 the points grow by (max >> 6) + 1 and are capped at max: 99 + 1 + 1
    // = 101 becomes 100. With -16 points nothing is added, and tick 48 gives the pulse. A pause
    // counts down by one and sets NUDGE_X from the 9 in KNOCK_TIME: 0 left gives -(9 / 2) = -4, 3
    // left gives 9 - 4 = 5. A freeze also skips PADR and keeps KNOCK_TIME, which the other rows
    // clear.
    const row rows[] = {
        {"recovery on tick 32: 99 + 1 + 1 capped at 100",
         84,
         0,
         32,
         99,
         100,
         0,
         0,
         0,
         9,
         100,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {PADR, 0x060987DA}, {LOOP, 0}}},
        {"recovery with a maximum of -64: capped to -64",
         84,
         0,
         -16,
         5,
         -64,
         0,
         0,
         0,
         9,
         -64,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {PADR, 0x060987DA}, {LOOP, 0}}},
        {"off the step of 16",
         84,
         0,
         8,
         10,
         640,
         0,
         0,
         0,
         9,
         10,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {PADR, 0x060987DA}, {LOOP, 0}}},
        {"the pulse on tick 48: sound 41 and the object",
         84,
         0,
         48,
         -16,
         100,
         0,
         0,
         0,
         9,
         -16,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098676},
          {k0::F_060082B4, 0x06098680},
          {game::F_06077FFC, 0x06098752},
          {D044, 0x06098758},
          {PADR, 0x060987DA},
          {LOOP, 0}}},
        {"the freeze at 1: 0 (even), -(9 / 2)",
         84,
         0,
         1,
         10,
         640,
         1,
         255,
         0,
         9,
         10,
         0,
         (uint8_t)-4,
         9,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {LOOP, 0}}},
        {"the freeze at 4: 3 (odd), 9 - 4",
         84,
         0,
         1,
         10,
         640,
         4,
         0,
         1,
         9,
         10,
         3,
         5,
         9,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {LOOP, 0}}},
        {"a kind's two per-frame calls",
         3,
         220,
         1,
         10,
         640,
         0,
         0,
         0,
         9,
         10,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636},
          {D044, 0x06098758},
          {PADR, 0x060987DA},
          {game::F_06083898, PB + 226},
          {game::F_06082E24, PB + 232},
          {LOOP, 0}}},
        {"the second kind's hooks",
         4,
         818,
         1,
         10,
         640,
         0,
         0,
         0,
         9,
         10,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636},
          {D044, 0x06098758},
          {PADR, 0x060987DA},
          {st291::F_0609FD8C, PB + 824},
          {st291::F_0609F33C, PB + 830},
          {LOOP, 0}}},
        {"case 1020: one interpreted call into the loop",
         5,
         1020,
         1,
         10,
         640,
         0,
         0,
         0,
         9,
         10,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636},
          {D044, 0x06098758},
          {PADR, 0x060987DA},
          {st291::SCRIPT, PB + 1026},
          {LOOP, 0}}},
        {"case 1026: the loop at once",
         6,
         1026,
         1,
         10,
         640,
         0,
         0,
         0,
         9,
         10,
         0,
         0x11,
         0,
         {{k0::F_0601B7A4, 0x06098636}, {D044, 0x06098758}, {PADR, 0x060987DA}, {LOOP, 0}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind, 1);
        // Only kinds below 84 are given an entry here; kind 84 shows the common path alone.
        // Offsets count from PRE_BASE and each call takes 6 bytes: 220 returns at 226 and 232, and
        // 1020 returns at 1026, where the loop begins.
        if (w.kind < 84) r.f.put16(st291::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
        r.f.put16(A + act::SCALE, 0x100);
        r.f.put16(A + act::STRETCH_X, 0x100);
        r.f.put16(A + act::STRETCH_Y, 0x100);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        r.f.put16(A + act::STUN, (uint16_t)w.points);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::PAUSE, (uint16_t)w.pause);
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(A + act::INPUT_DELAY, 7);
        r.run();
        calls got;
        // Drops the size divisions and the placement, and replaces the loop's return address by 0,
        // since the rows do not fix it.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_0601B6A0 && c.addr != game::F_0606D2BC)
                got.push_back({c.addr, c.addr == LOOP ? 0 : c.pr});
        EXPECT_EQ(got, w.routines) << "the sub-step loop ends at once (accumulator 0x1111)";
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.points_after);
        EXPECT_EQ((int16_t)r.f.get16(A + act::PAUSE), w.pause_after);
        EXPECT_EQ(r.f.get8(A + act::NUDGE_X), w.nudge_after);
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amp_after);
        // The delay survives only while PAD and the event byte are both 0. The two freeze rows set
        // one of them each, so either alone is seen to clear it.
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.pad == 0 && w.scene == 0 ? 7u : 0u);
        ASSERT_EQ(calls_to(r.f, LOOP).size(), 1u);
        const call_rec loop = calls_to(r.f, LOOP)[0];
        EXPECT_EQ(loop.r[11], 1u);
        EXPECT_EQ(gt_hex(loop.r[8]), gt_hex(k0::STORY_EVENT));
        EXPECT_EQ(gt_hex(loop.r[14]), gt_hex(A));
        EXPECT_EQ(loop.r[13], 0u);
        EXPECT_EQ(gt_hex(loop.r[12]), "FFFFFFFF");
        if (!calls_to(r.f, game::F_06077FFC).empty()) {
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 76u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 54), 29u);
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 0)), gt_hex(A));
        }
    }
}

// Both recovery rows of the full frame end at the cap, so this test enters halfway through the
// calculation to see an uncapped sum too. The registers are loaded with what the code before the
// entry leaves.
TEST(St291Actor, RecoveryRestFromItsEntry) {
    // 0609864E: R0 = 250, R1 = the points, R3 = the maximum >> 4: two more shifts, the sum and the cap.
    struct row {
        const char *name;
        int16_t points, max;
        uint32_t r3;
        int16_t after;
    };
    // R3 holds max >> 4, and two more shifts make it max >> 6: 640 gives 40, then 10, so 100 + 10
    // + 1 = 111. For -64 the sum 5 - 1 + 1 = 5 is above the maximum and drops to -64.
    const row rows[] = {
        {"100 of 640: + 10 + 1", 100, 640, 640 >> 4, 111},
        {"639 of 640: capped", 639, 640, 640 >> 4, 640},
        {"a maximum of -64: (-64 + 63) >> 4 >> 2 = -1, capped", 5, -64, (uint32_t)(-1 >> 0), -64},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, 1);
        r.f.put16(A + act::STUN, (uint16_t)w.points);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        // Entering past the prologue means that nothing was saved, yet the epilogue pops nine
        // words. They are pushed from 8 down to 0, which leaves word 0 on top.
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 256;
        r.f.c.r[0] = act::STUN, r.f.c.r[1] = (uint32_t)(int32_t)w.points, r.f.c.r[3] = w.r3;
        r.f.run_raw(0x0609864E);
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        EXPECT_EQ(calls_to(r.f, game::F_0606D782).size(), 1u) << "on into the sub-step loop";
    }
}

// A position is drawn when it lies strictly between -64 and 384 across and strictly between -64
// and 480 down. Widening moves both side bounds outwards: 384 + 53 = 437 admits 436, while -64 -
// 53 = -117 still refuses -117. The top bound moves as well, since -90 passes with 32, but the
// bottom one stays at 480.
TEST(St291Actor, RunningFrameEndsDrawnOnlyInsideTheBounds) {
    struct row {
        const char *name;
        int16_t x, y;
        int wide;
        bool drawn;
    };
    const row rows[] = {
        {"inside", 100, 100, 0, true},
        {"x = -64", -64, 100, 0, false},
        {"x = -63", -63, 100, 0, true},
        {"x = 384", 384, 100, 0, false},
        {"x = 383", 383, 100, 0, true},
        {"y = -64", 100, -64, 0, false},
        {"y = 479", 100, 479, 0, true},
        {"y = 480 even widened", 100, 480, 53, false},
        {"y = -90 widened by 32", 100, -90, 32, true},
        {"x = 436 widened by 53", 436, 100, 53, true},
        {"x = -117 widened by 53", -117, 100, 53, false},
    };
    const int saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, 1);
        sh2_wide_x = w.wide;  // after the fixture, which sets it back to 0
        r.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            r.f.put16(c.r[4] + 12, (uint16_t)w.x);
            r.f.put16(c.r[4] + 14, (uint16_t)w.y);
        });
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 0xFFFFFFFFu, r.f.c.r[11] = 256;
        // R0 and R3 carry a store that is still to be done at this entry: 0x4321 goes to offset 50
        // of the actor.
        r.f.c.r[0] = 50, r.f.c.r[3] = 0x4321, r.f.c.r[4] = A, r.f.c.r[5] = A + 120, r.f.c.r[6] = A + 76;
        r.f.run_raw(0x06099380);
        EXPECT_EQ(r.f.get16(A + 50), 0x4321u);
        ASSERT_GE(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606D2BC));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), "06099388");
        EXPECT_EQ(r.f.calls.size(), w.drawn ? 2u : 1u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(k0::F_0600F0A8));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(r.f.calls[1].pr), "A5A50001") << "the draw returns to the routine's caller";
        }
        // The epilogue must release exactly the nine words pushed above, 9 * 4 = 36 bytes, with
        // word 8 ending in R14.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50008");
    }
    sh2_wide_x = saved;
}

}  // namespace
