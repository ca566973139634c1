// The one-shot animation task: the spawner's copy of the request, and the handler's states, first-frame
// set-up, frame body, mirrored angle, screen window and release.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "runtime/sh2_link.h"
#include "st072_rig.h"

namespace {

// Exercises a task that plays one animation and then releases itself, running its spawner and its
// per-frame handler against stubs. The spawner obtains a task record and copies a request into it.
// The handler then works by STATE: 0 sets up and plays the first frame in the same call, 1 plays a
// frame, 2 passes to 3, and 3 draws once more and releases the record. The tests preset a record,
// make one call and compare the call log, the registers and the memory written. Records start
// filled with 0xEE, so a field that was not written can be recognised.
constexpr uint32_t T = 0x060C4000u, Q = 0x060C4400u;
constexpr uint32_t GRAPHICS = 0x060956B4u;  // resource entry 53
constexpr uint32_t P = SH2_SENTINEL_PR;

// Some stubs capture this object and read task and ends when they are called. A test may therefore
// set either after construction, but a rig has to stay where it was built.
struct rig {
    guest_fixture f{&st072_module};
    // What the allocation stub returns in R0; a test sets 0 to play the case of no free record.
    uint32_t task = T;
    bool ends = false;  // the advance sets the end flag
    rig() {
        st072_runtime(f);
        f.fill(T, T + 256, 0xEE);
        f.fill(Q, Q + 64, 0);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606D6DE,
              game::F_0606D2BC, k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // The flag is raised from inside the call because the first-frame set-up clears +88 before
        // the advance, so a flag set beforehand would be lost.
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) {
            if (ends) f.put8(T + 88, 1);
            c.r[4] = 0xDEADBEEFu;
        });
        // Rounds a byte count up to units of 128. The spawner passes 212, and (212 + 127) / 128 =
        // 2 is what the allocation then gets in R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        f.put8(k0::STORY_PAUSE, 0);
        f.put32(GRAPHICS, 0x06A00000);
        f.put32(GRAPHICS + 4, 0x06A10000);
        f.put32(GRAPHICS + 8, 0x06A20000);
        // sh2_wide_x is global, so it is reset here and in the destructor; otherwise a wide row
        // would shift the screen window for later tests.
        sh2_wide_x = 0;
    }
    ~rig() { sh2_wide_x = 0; }
    void run(uint32_t entry, uint32_t r4) {
        f.calls.clear();
        f.c.r[4] = r4;
        f.run(entry);
    }
    size_t count_draws() const { return calls_to(f, k0::F_0600F0A8).size(); }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0) v.push_back(c.addr);
        return v;
    }
    // A playing task: its frame body's inputs.
    void playing(uint8_t facing, uint16_t angle, int16_t x, int16_t y) {
        // State 1 leads straight to the frame body. Flip 3 has both low bits set, so a facing that
        // toggles either one shows in the result.
        f.put16(T + obj::STATE, 1);
        f.put16(T + obj::STRETCH_X, 0x0180);
        f.put16(T + obj::STRETCH_Y, 0x0060);
        f.put16(T + obj::SCALE, 0x0200);
        f.put8(T + obj::FACING, facing);
        f.put16(T + obj::HEADING, angle);
        f.put16(T + obj::FRAME_X, 5);
        f.put8(T + obj::FRAME_PATTERN, 9);
        f.put8(T + obj::FRAME_FLIP, 3);
        f.put16(T + obj::COLOUR, 0x1234);
        f.put16(T + obj::SCREEN_X, (uint16_t)x);
        f.put16(T + obj::SCREEN_Y, (uint16_t)y);
    }
};

// ---- The spawner.

TEST(St072OneShot, SpawnerCopiesTheRequest) {
    rig g;
    // Each request byte is its offset plus 0x10, so a field copied from the wrong place differs.
    for (uint32_t k = 0; k < 56; ++k) g.f.put8(Q + k, 0x10 + k);
    g.run(0x060A16AC, Q);
    EXPECT_EQ(g.f.c.r[0], T);
    const call_rec al = calls_to(g.f, k0::F_06009478).at(0);
    EXPECT_EQ(al.r[4], 0xB0u);
    EXPECT_EQ(al.r[5], 0x210u);
    EXPECT_EQ(al.r[6], 2u);
    // R7 carries the address of the handler, the same entry that the handler tests run.
    EXPECT_EQ(al.r[7], 0x060A14ACu);
    EXPECT_EQ(calls_to(g.f, k0::F_060094F4).at(0).r[4], 212u);
    EXPECT_EQ(g.callees(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                                  game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
    EXPECT_EQ(calls_to(g.f, game::F_0606CCFC).at(0).r[4], T);
    EXPECT_EQ(calls_to(g.f, game::F_0606CD04).at(0).r[4], T + 76);
    EXPECT_EQ(calls_to(g.f, game::F_0606CD3A).at(0).r[4], T + 100);
    EXPECT_EQ(calls_to(g.f, game::F_0606CD5C).at(0).r[4], T + 120);
    // Offset in the task, offset in the request, and width in bytes.
    struct field {
        uint32_t task, req, width;
    };
    // Listed in copy order, with +8 last; the inner entries rely on that order, since each makes
    // the copies that lie behind it. Request bytes 40, 41, 48, 49 and 53 belong to no field here.
    const field fields[] = {{160, 50, 2}, {124, 4, 4},  {128, 8, 4},  {132, 12, 4}, {164, 42, 2},
                            {136, 16, 4}, {140, 20, 4}, {144, 24, 4}, {148, 28, 4}, {152, 32, 4},
                            {156, 36, 4}, {86, 52, 1},  {196, 54, 1}, {187, 55, 1}, {176, 44, 2},
                            {174, 46, 2}, {8, 0, 4}};
    std::vector<ram_range> written;
    for (const field &w : fields) {
        SCOPED_TRACE(w.task);
        EXPECT_EQ(g.f.get_bytes(T + w.task, w.width), g.f.get_bytes(Q + w.req, w.width));
        written.push_back({T + w.task, T + w.task + w.width});
    }
    // Limits the spawner to the listed fields: a write to any other byte of the record fails the
    // test.
    g.f.expect_ram_only(written);
}

TEST(St072OneShot, SpawnerWithoutAFreeRecord) {
    rig g;
    // With no record to fill, the spawner has to stop before the preparing calls, return 0 and
    // write nothing.
    g.task = 0;
    g.run(0x060A16AC, Q);
    EXPECT_EQ(g.f.c.r[0], 0u);
    EXPECT_EQ(g.callees(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    g.f.expect_ram_only({});
}

// The spawner's inner entries, with R13 = the request, R14 = the task and the frame R14, R13, PR.
TEST(St072OneShot, SpawnerInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2;
        bool t;
        uint32_t first;  // the first task field written (0: none)
        uint32_t result;
    };
    // Apart from 060A16CC, these entries lie between loading a value and storing it: R0 holds the
    // field offset and R2 the value. 0xCAFEF00D goes to +124 as a longword, while of 0xFFFFBEEF
    // only the word 0xBEEF reaches +174. At 060A16CC the T bit tells whether the allocation
    // failed.
    const row rows[] = {
        {"060A16CC failed", 0x060A16CC, 0, 0, true, 0, 0},
        {"060A16CC made", 0x060A16CC, 0, 0, false, 160, T},
        {"060A16FC", 0x060A16FC, 124, 0xCAFEF00D, false, 124, T},
        {"060A172C", 0x060A172C, 152, 0, false, 152, T},
        {"060A175C", 0x060A175C, 174, 0xFFFFBEEF, false, 174, T},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        for (uint32_t k = 0; k < 56; ++k) g.f.put8(Q + k, 0x10 + k);
        // Distinct markers show which saved word ends up in which register. 0x0609ABCD stands in
        // the PR slot, so it is also the address at which the run must end.
        g.f.push_arg(0x5100000Eu);
        g.f.push_arg(0x5100000Du);
        g.f.push_arg(0x0609ABCDu);
        g.f.c.r[0] = w.r0;
        g.f.c.r[2] = w.r2;
        g.f.c.r[13] = Q;
        g.f.c.r[14] = w.t ? 0 : T;
        g.f.c.t = w.t;
        if (w.entry == 0x060A1522) g.f.put16(T + obj::STATE, 0);
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(0x0609ABCDu));
        if (w.entry == 0x060A1522) {
            EXPECT_EQ(g.f.get8(T + obj::FRAME), 0u);
            EXPECT_EQ(g.f.get8(T + obj::ANIM_END), 0u);
            EXPECT_EQ(g.f.get8(T + obj::LAST_FRAME), 0u);
        }
        EXPECT_EQ(g.f.c.r[0], w.result);
        EXPECT_EQ(g.f.c.r[14], 0x5100000Eu);
        EXPECT_EQ(g.f.c.r[13], 0x5100000Du);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        if (w.entry == 0x060A16FC) {
            EXPECT_EQ(g.f.get32(T + 124), 0xCAFEF00Du);
        }
        if (w.entry == 0x060A175C) {
            EXPECT_EQ(g.f.get16(T + 174), 0xBEEFu);
        }
        if (w.first != 0) {
            EXPECT_EQ(g.f.get32(T + 8), g.f.get32(Q));
            // +187 is copied before +174, so an entry that starts at +174 is already past it.
            if (w.first < 174) {
                EXPECT_EQ(g.f.get8(T + 187), g.f.get8(Q + 55));
            }
        } else {
            g.f.expect_ram_only({});
        }
    }
}

// ---- The handler's states.

TEST(St072OneShot, HandlerStates) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause;
        uint16_t state_after;
        std::vector<uint32_t> made;
    };
    // A pause holds back state 0 but not state 3, so a finished task is released even while the
    // game is frozen.
    const row rows[] = {
        {"0 while frozen waits", 0, 1, 0, {}},
        {"2 becomes 3", 2, 0, 3, {}},
        {"3 draws once more and is released", 3, 0, 3, {k0::F_0600F0A8, k0::F_060093FA}},
        {"3 also while frozen", 3, 1, 3, {k0::F_0600F0A8, k0::F_060093FA}},
        {"4 does nothing", 4, 0, 4, {}},
        {"0xFFFF does nothing", 0xFFFF, 0, 0xFFFF, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.f.put16(T + obj::STATE, w.state);
        g.f.put8(k0::STORY_PAUSE, w.pause);
        g.run(0x060A14AC, T);
        EXPECT_EQ(g.f.get16(T + obj::STATE), w.state_after);
        EXPECT_EQ(g.callees(), w.made);
        if (w.made.empty()) {
            // State 2 writes only the state word at +2; the last draw and the release wait for the
            // next call.
            if (w.state == 2) {
                g.f.expect_ram_only({{T + 2, T + 4}});
            } else {
                g.f.expect_ram_only({});
            }
        } else {
            EXPECT_EQ(g.f.get16(T + obj::PATTERN), 0u);
            EXPECT_EQ(g.f.calls[0].r[4], T + 16);
            EXPECT_EQ(g.f.calls[0].pr, 0x060A14E6u);
            EXPECT_EQ(g.f.calls[1].r[4], T);
            // The release is a tail jump, so R14 must hold the caller's value again by then.
            EXPECT_EQ(g.f.calls[1].pr, P);
            EXPECT_EQ(g.f.calls[1].r[14], GT_CANARY + 14);
        }
    }
}

// The first frame: the draw record prepared, the set-up from resource entry 53, then the frame body in the
// same call (here ending at once: the first advance ends the animation).
TEST(St072OneShot, FirstFrameSetUp) {
    rig g;
    // Ending on the first advance stops the call right after the set-up, before a frame body can
    // overwrite the fields checked below.
    g.ends = true;
    g.f.put16(T + obj::STATE, 0);
    g.f.put16(T + obj::SCALE, 0x0100);
    g.run(0x060A14AC, T);
    EXPECT_EQ(g.callees(), (std::vector<uint32_t>{k0::F_06005C04, game::F_0606D66E}));
    EXPECT_EQ(g.f.calls[0].r[4], T + 16);
    EXPECT_EQ(g.f.calls[0].pr, 0x060A151Eu);
    EXPECT_EQ(g.f.get16(T + 18), 1u);
    EXPECT_EQ(g.f.get32(T + 56), 0x06A00000u);
    EXPECT_EQ(g.f.get16(T + 24), 0u);
    EXPECT_EQ(g.f.get32(T + 76), 0x06A10000u);
    EXPECT_EQ(g.f.get32(T + 100), 0x06A20000u);
    EXPECT_EQ(g.f.get16(T + 84), 0xFFFFu);
    EXPECT_EQ(g.f.get8(T + 92), 8u);
    EXPECT_EQ(g.f.get8(T + 87), 0u);
    EXPECT_EQ(g.f.get8(T + 88), 1u);  // set by the advance
    EXPECT_EQ(g.f.get8(T + 89), 0u);
    EXPECT_EQ(g.f.get8(T + 188), 0u);
    EXPECT_EQ(g.f.get8(T + 189), 0u);
    EXPECT_EQ(g.f.get16(T + 170), 0x100u);
    EXPECT_EQ(g.f.get16(T + 172), 0x100u);
    EXPECT_EQ(g.f.get32(T + 120), 0u);
    // 0x100 x 0x100 / 0x100 = 0x100. The value is present although the animation ended at once, so
    // the scales are worked out before the end flag is acted on.
    EXPECT_EQ(g.f.get16(T + 166), 0x100u);
    EXPECT_EQ(g.f.get16(T + 168), 0x100u);
    EXPECT_EQ(g.f.get16(T + obj::STATE), 3u);  // never drawn
    EXPECT_EQ(g.f.get16(T + 36), 0xEEEEu);
}

// ---- The frame body: the scales, the advance unless frozen, the frame's mirror and flip, the placement,
// the colour word, the angle and the screen window.

TEST(St072OneShot, FrameBody) {
    struct row {
        const char *name;
        uint8_t pause, facing;
        uint16_t angle;
        int16_t x, y;
        int32_t wide;
        bool drawn;
        uint16_t frame_x, flip, drawn_angle;
    };
    // Facing is XORed into the flip and shifted left by 4: 3 ^ 1 gives 0x20 and 3 ^ 2 gives 0x10.
    // A nonzero facing here turns the angle into 0x400 - angle, so 0x123 becomes 0x2DD, and 0
    // becomes 0x400 without wrapping. The window limits are exclusive, and the wide value moves
    // the left, right and top ones but not the bottom: with 32, x must lie between -96 and 416,
    // and y stays below 480.
    const row rows[] = {
        {"facing 0", 0, 0, 0x123, 100, 100, 0, true, 5, 0x30, 0x123},
        {"facing 1 mirrors", 0, 1, 0x123, 100, 100, 0, true, 0xFFFB, 0x20, 0x2DD},
        {"facing 1, angle 0: 0x400", 0, 1, 0, 100, 100, 0, true, 0xFFFB, 0x20, 0x400},
        {"facing 2: the angle mirrored, X not", 0, 2, 0x100, 100, 100, 0, true, 5, 0x10, 0x300},
        {"frozen: drawn, not advanced", 1, 0, 0, 100, 100, 0, true, 5, 0x30, 0},
        {"x = -63", 0, 0, 0, -63, 0, 0, true, 5, 0x30, 0},
        {"x = -64 is out", 0, 0, 0, -64, 0, 0, false, 5, 0x30, 0},
        {"x = 383", 0, 0, 0, 383, 0, 0, true, 5, 0x30, 0},
        {"x = 384 is out", 0, 0, 0, 384, 0, 0, false, 5, 0x30, 0},
        {"wide: x = 400 in", 0, 0, 0, 400, 0, 32, true, 5, 0x30, 0},
        {"wide: x = 416 out", 0, 0, 0, 416, 0, 32, false, 5, 0x30, 0},
        {"wide: x = -96 out", 0, 0, 0, -96, 0, 32, false, 5, 0x30, 0},
        {"wide: y = -95 in", 0, 0, 0, 0, -95, 32, true, 5, 0x30, 0},
        {"y = -64 is out", 0, 0, 0, 0, -64, 0, false, 5, 0x30, 0},
        {"y = 479", 0, 0, 0, 0, 479, 0, true, 5, 0x30, 0},
        {"y = 480 is out, also wide", 0, 0, 0, 0, 480, 32, false, 5, 0x30, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.playing(w.facing, w.angle, w.x, w.y);
        g.f.put8(k0::STORY_PAUSE, w.pause);
        sh2_wide_x = w.wide;
        g.run(0x060A14AC, T);
        std::vector<uint32_t> made;
        // A pause drops only the advance. A frame outside the window drops only the draw, so the
        // task keeps playing off screen in state 1.
        if (!w.pause) made.push_back(game::F_0606D66E);
        made.push_back(game::F_0606D6DE);
        made.push_back(game::F_0606D2BC);
        if (w.drawn) made.push_back(k0::F_0600F0A8);
        EXPECT_EQ(g.callees(), made);
        EXPECT_EQ(g.f.get16(T + 166), 0x300u);  // 0x180 x 0x200 / 0x100
        EXPECT_EQ(g.f.get16(T + 168), 0xC0u);   // 0x60 x 0x200 / 0x100
        EXPECT_EQ(g.f.get16(T + obj::FRAME_X), w.frame_x);
        EXPECT_EQ(g.f.get16(T + 36), w.flip);
        EXPECT_EQ(g.f.get16(T + 24), 9u);
        EXPECT_EQ(g.f.get16(T + 50), 0x1234u);
        EXPECT_EQ(g.f.get16(T + 38), w.drawn_angle);
        EXPECT_EQ(g.f.get16(T + obj::STATE), 1u);
        const call_rec pl = calls_to(g.f, game::F_0606D2BC).at(0);
        EXPECT_EQ(pl.r[4], T + 16);
        EXPECT_EQ(pl.r[5], T + 120);
        EXPECT_EQ(pl.r[6], T + 76);
        EXPECT_EQ(pl.pr, 0x060A15F6u);
        EXPECT_EQ(calls_to(g.f, game::F_0606D6DE).at(0).r[4], T + 76);
        if (!w.pause) {
            EXPECT_EQ(calls_to(g.f, game::F_0606D66E).at(0).r[4], T + 76);
        }
        if (w.drawn) {
            const call_rec d = g.f.calls.back();
            EXPECT_EQ(d.r[4], T + 16);
            EXPECT_EQ(d.pr, P);
            EXPECT_EQ(d.r[14], GT_CANARY + 14);
            EXPECT_EQ(d.r[12], GT_CANARY + 12);
        }
    }
}

TEST(St072OneShot, AnimationEndStopsTheFrame) {
    rig g;
    g.ends = true;
    g.playing(1, 0x10, 100, 100);
    g.run(0x060A14AC, T);
    EXPECT_EQ(g.callees(), (std::vector<uint32_t>{game::F_0606D66E}));
    EXPECT_EQ(g.f.get16(T + obj::STATE), 3u);
    // Facing 1 would have turned 5 into -5 and written an angle to +38. Both are unchanged, so the
    // end flag is tested right after the advance, ahead of the rest of the frame.
    EXPECT_EQ(g.f.get16(T + obj::FRAME_X), 5u);
    EXPECT_EQ(g.f.get16(T + 38), 0xEEEEu);
}

// The handler's inner entries, with the frame R14, R13, R12, PR, MACL pushed.
TEST(St072OneShot, HandlerInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r3, r4;
        bool t;
        uint16_t state_after, angle;
        bool drawn;
    };
    // Registers stand for what the preceding code would have loaded. At 060A14CA, R0 and T select
    // state 2 although the record holds 1. At 060A1616, R3 + R4 is 0x400 + 0xFFFFFF00 = 0x300 in
    // 32 bits, stored at the offset in R0; the record's own heading of 0x10 plays no part.
    const row rows[] = {
        {"060A14CA state 2", 0x060A14CA, 2, 0, 0, true, 3, 0xEEEE, false},
        {"060A1522 first frame", 0x060A1522, 0, 0, GRAPHICS, false, 1, 0x10, true},
        {"060A1570 frame body", 0x060A1570, 170, 0x180, 0, false, 1, 0x10, true},
        {"060A1616 mirrored angle", 0x060A1616, 38, 0x400, 0xFFFFFF00u, false, 1, 0x300, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.playing(0, 0x10, 100, 100);
        // MACL is in the frame because SH-2 multiplications leave their product there, and the
        // caller must get its own value back.
        for (uint32_t v : {0x5100000Eu, 0x5100000Du, 0x5100000Cu, 0x0609ABCDu, 0x4D41434Cu}) g.f.push_arg(v);
        g.f.c.r[0] = w.r0;
        g.f.c.r[3] = w.r3;
        g.f.c.r[4] = w.r4;
        g.f.c.r[12] = 0x100;
        g.f.c.r[13] = 0;
        g.f.c.r[14] = T;
        g.f.c.t = w.t;
        // playing() left the state at 1; this entry has to start from 0 and reach 1 by itself.
        if (w.entry == 0x060A1522) g.f.put16(T + obj::STATE, 0);
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(0x0609ABCDu));
        if (w.entry == 0x060A1522) {
            EXPECT_EQ(g.f.get8(T + obj::FRAME), 0u);
            EXPECT_EQ(g.f.get8(T + obj::ANIM_END), 0u);
            EXPECT_EQ(g.f.get8(T + obj::LAST_FRAME), 0u);
        }
        EXPECT_EQ(g.f.c.r[14], 0x5100000Eu);
        EXPECT_EQ(g.f.c.r[12], 0x5100000Cu);
        EXPECT_EQ(g.f.c.macl, 0x4D41434Cu);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.get16(T + obj::STATE), w.state_after);
        EXPECT_EQ(g.f.get16(T + 38), w.angle);
        EXPECT_EQ(g.count_draws(), w.drawn ? 1u : 0u);
    }
}

}  // namespace
