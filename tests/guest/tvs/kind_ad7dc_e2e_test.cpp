// A fighter of kind 060AD7DC of TVS.BIN through its frames, in the order the object dispatcher runs it:
// the set-up once, then per frame the reaction step and the command routine, the input-check sequence
// (with every check enabled) and the motion-step runner. The common routines it reaches (the reaction
// dispatch, the common sequences and the matcher, the animation and speed resets, the common motion step
// and the starters, the spawners and the kernel) are stand-ins that log their calls and play their part
// on the record: the common sequences complete slot 4 on the first frame, the common motion step stands
// the fighter on its second step. The kind's own routines run as translated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800, LINKED = GT_SCRATCH + 0x600;
constexpr uint32_t SETUP = 0x060AD7DC, START_71 = 0x060AD7EA, COMMAND = 0x060ADD44, CHECKS = 0x060AE03C,
                   RUNNER = 0x060AE09A, REACTION = 0x060AE0E0;

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<std::string> log;
    int steps = 0;

    struct named {
        uint32_t a;
        const char *n;
    };
    static constexpr named NAMES[] = {
        {0x0606AA10, "react"},   {0x0606E33E, "common seq"},   {0x06069430, "seq"},
        {0x0606DAC0, "restart"}, {0x0606DAE2, "clear"},        {0x0606DAFE, "keep"},
        {0x0606DB3E, "facing"},  {0x0606BFEC, "walk"},         {0x0606A90C, "common step"},
        {0x0606BED0, "stand"},   {0x060796A0, "effect"},       {0x06070904, "attrs"},
        {0x060094F4, "count"},   {0x06009478, "alloc"},        {0x0606E1CC, "reset"},
        {0x0606E1D4, "reset"},   {0x0606E20A, "reset"},        {0x0606E22C, "reset"},
        {0x0606E288, "reset"},   {0x06012336, "random"},       {0x0601BBBC, "abs"},
        {0x060082B4, "sound"},   {0x0606445C, "point target"}, {0x06064492, "point move"},
        {0x06005D28, "slots"},   {0x060093FA, "free"},         {0x060614D2, "child 38"},
    };

    void logged(uint32_t a, const char *n, std::function<void(sh2_ctx &)> act) {
        f.stub(a, [this, a, n, act](sh2_ctx &c) {
            log.push_back(a == 0x06069430 ? "seq " + std::to_string(c.r[6]) : std::string(n));
            c.r[0] = 0;
            if (act) act(c);
        });
    }
    rig() {
        for (const named &n : NAMES) {
            std::function<void(sh2_ctx &)> act;
            switch (n.a) {
            case 0x0606E33E:  // the common sequences: slot 4 completed on the first frame
                act = [this](sh2_ctx &) {
                    if (frames == 1) f.put8(A + 306, 1);
                };
                break;
            case 0x0606DAC0:  // restart the animation
                act = [this](sh2_ctx &) {
                    f.put8(A + 87, 0);
                    f.put16(A + 84, 0xFFFF);
                    f.put8(A + 88, 0);
                };
                break;
            case 0x0606A90C:  // the common motion step: stands the fighter on its second step
                act = [this](sh2_ctx &) {
                    if (++steps == 2) stand();
                };
                break;
            case 0x0606BED0: act = [this](sh2_ctx &) { stand(); }; break;
            case 0x060094F4: act = [](sh2_ctx &c) { c.r[0] = 3; }; break;
            case 0x06009478:  // records for the type-3 object only
                act = [](sh2_ctx &c) { c.r[0] = c.r[7] == 0x0607CABA ? CHILD : 0; };
                break;
            case 0x06012336: act = [](sh2_ctx &c) { c.r[0] = 0x11; }; break;
            case 0x0601BBBC: act = [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); }; break;
            default: break;
            }
            logged(n.a, n.n, act);
        }
    }
    void stand() {
        f.put8(A + 86, 16);
        f.put8(A + 263, 1);
    }
    int frames = 0;

    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // One frame with the pad words given; the log of the frame.
    std::vector<std::string> frame(uint16_t held, uint16_t pressed) {
        ++frames;
        log.clear();
        f.put16(A + 418, held);
        f.put16(A + 420, pressed);
        run(REACTION);
        run(COMMAND);
        f.put8(A + 273, 0x0F);
        run(CHECKS);
        run(RUNNER);
        return log;
    }
};

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TvsKindAd7dcEndToEnd, Kind060AD7DC) {
    rig r;
    guest_fixture &f = r.f;
    f.fill(A, A + 512, 0);
    r.run(SETUP);
    EXPECT_EQ(f.get32(A + 208), 0x060D8E38u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    r.stand();
    const std::vector<std::string> head = {"react",  "common seq", "seq 8",  "seq 9",
                                           "seq 10", "seq 11",     "seq 16", "seq 17"};

    // Frame 1: slot 4 completed starts action 24 (mode 19) in the third check, which ends the sequence;
    // the runner hands mode 19 to the common step.
    EXPECT_EQ(r.frame(0, 0), cat(head, {"restart", "clear", "common step"}));
    EXPECT_EQ(f.get8(A + 86), 24u);
    EXPECT_EQ(f.get8(A + 263), 19u);
    EXPECT_EQ(f.get8(A + 306), 0u);
    EXPECT_EQ(f.get32(A + 136), 0xFFFB0000u);

    // Frame 2: no input; the common step stands the fighter.
    EXPECT_EQ(r.frame(0, 0), cat(head, {"common step"}));
    EXPECT_EQ(f.get8(A + 86), 16u);

    // Frame 3: a direction toward facing 0 with the second attack button: the movement check walks (its
    // result is not read), the third check starts action 163 in mode 27, and mode 27's first frame
    // spawns its effect object.
    EXPECT_EQ(r.frame(0x0080, 0x0004), cat(head, {"walk", "keep", "restart", "clear", "facing", "effect"}));
    EXPECT_EQ(f.get8(A + 86), 163u);
    EXPECT_EQ(f.get8(A + 263), 27u);

    // Frame 4: on the first tick of frame 3 the type-3 object, handed on to the attribute copy.
    f.put8(A + 87, 3);
    f.put16(A + 84, 0);
    EXPECT_EQ(r.frame(0, 0),
              cat(head, {"count", "alloc", "reset", "reset", "reset", "reset", "reset", "attrs"}));
    EXPECT_EQ(f.get8(CHILD + 186), 3u);
    EXPECT_EQ(f.get8(CHILD + 86), 254u);
    EXPECT_EQ(f.get32(CHILD + 136), 0x00080000u);
    EXPECT_EQ(f.get32(CHILD + 8), A);

    // Frame 5: the animation's end stands the fighter.
    f.put8(A + 88, 1);
    EXPECT_EQ(r.frame(0, 0), cat(head, {"stand"}));
    EXPECT_EQ(f.get8(A + 86), 16u);
    EXPECT_EQ(f.get8(A + 263), 1u);

    // Mode 26, started as no code of the module starts it: frame 0 draws nothing, frame 1 tries its two
    // effect-piece passes (the draws are not 0: no piece), frame 34 raises the moving point and finds no
    // records for the ground effect, and the animation's end changes the fighter into type 64.
    r.log.clear();
    r.run(START_71);
    EXPECT_EQ(r.log, (std::vector<std::string>{"restart", "clear"}));
    EXPECT_EQ(f.get8(A + 86), 71u);
    EXPECT_EQ(f.get8(A + 263), 26u);
    EXPECT_EQ(r.frame(0, 0), head);
    f.put8(A + 87, 1);
    EXPECT_EQ(r.frame(0, 0), cat(head, {"random", "abs", "random", "abs"}));
    f.put8(A + 87, 34);
    f.put16(A + 84, 0);
    EXPECT_EQ(r.frame(0, 0), cat(head, {"sound", "point target", "point move", "count", "alloc"}));
    f.put32(A + 432, LINKED);
    f.put16(A + 2, 1);
    f.put8(A + 88, 1);
    EXPECT_EQ(r.frame(0, 0),
              cat(head, {"point target", "point move", "slots", "slots", "free", "restart", "clear"}));
    EXPECT_EQ(f.get8(A + 186), 64u);
    EXPECT_EQ(f.get16(A + 2), 0u);
    EXPECT_EQ(f.get16(A + 244), 0xFFFFu);
    EXPECT_EQ(f.get16(A + 248), 0xFFFFu);
    EXPECT_EQ(f.get32(A + 432), 0u);
    EXPECT_EQ(f.get8(A + 86), 71u);
    EXPECT_EQ(f.get8(A + 263), 2u);
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
