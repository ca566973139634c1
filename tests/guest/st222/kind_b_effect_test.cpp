// Kind B's effect object: the spawner's copies and its refusal; the handler's set-up held by the pause,
// its frame (sizes, the mirrored offset, flip bits and rotation), the widened screen test, the end of the
// animation and the two ending states.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Exercises the effect object's two routines: the spawner, which copies a request at D into a new
// object, and the handler, which steps the object by its state. effect_rig supplies the stubs and
// the starting memory; a handler row then sets the fields it needs and compares the callees and
// the state left behind. State 0 sets up and becomes 1, which plays; the animation's end or state
// 2 leads to 3, which draws a last time and frees the object.
constexpr uint32_t D = game::SPAWN_REQUEST, O = 0x060C6100u;

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> out;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) out.push_back(c);
    return out;
}

// The stubs read alloc and the screen position when called, so a row can change them after
// construction. They capture this, so a rig must not be copied or moved.
struct effect_rig {
    guest_fixture f{&st222_module};
    uint32_t alloc = O;
    int16_t screen_x = 100, screen_y = 100;
    effect_rig() {
        // Rounds a byte size up to 128-byte units: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606D66E, k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        // Rewrites the offset at each call, so the handler mirrors a fresh 5 and not its own
        // result from the frame before.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) { f.put16(O + obj::FRAME_X, 5); });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}),
                      (std::vector<uint32_t>{O + obj::DRAW, O + obj::POS, O + obj::ANIM}));
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.fill(D, D + 56, 0);
        // The filling marks what was not written: a field still reading 0xEEEE was left alone. It
        // also means a row must set the fields it relies on, since they do not start at 0.
        f.fill(O, O + 212, 0xEE);
        f.put8(k0::STORY_PAUSE, 0);
        sh2_wide_x = 0;
    }
    // sh2_wide_x is a global, so it is put back for the tests that run afterwards.
    ~effect_rig() { sh2_wide_x = 0; }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_0601B6A0) continue;
            if (!s.empty()) s.push_back(' ');
            // gt_hex gives eight digits; skipping two turns 060094F4 into 0094F4.
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
};

// A playing object: scale 1.5, base sizes 2.0 and 0.5, heading 0x100.
void playing(effect_rig &r) {
    guest_fixture &f = r.f;
    f.put16(O + obj::STATE, 1);
    f.put16(O + obj::SCALE, 0x180);
    f.put16(O + obj::STRETCH_X, 0x200);
    f.put16(O + obj::STRETCH_Y, 0x80);
    f.put8(O + obj::FACING, 0);
    f.put16(O + obj::HEADING, 0x100);
    f.put8(O + obj::ANIM_END, 0);
    f.put8(O + obj::FRAME_FLIP, 1);
    f.put8(O + obj::FRAME_PATTERN, 0x21);
    f.put16(O + obj::COLOUR, 0x1234);
}

struct handler_case {
    const char *name;
    std::function<void(effect_rig &)> setup;
    const char *calls;  // the callees' low six digits, the division left out
    uint32_t state;     // the state after the call
    std::function<void(guest_fixture &)> check;
};

TEST(St222KindBEffect, Handler) {
    const handler_case cases[] = {
        {"new while the pause byte is set: nothing, state 0",
         [](effect_rig &r) {
             r.f.put16(O + obj::STATE, 0);
             // DRAW_JOB still holding the filling afterwards shows that the set-up has not begun.
             r.f.put8(k0::STORY_PAUSE, 1);
         },
         "", 0, [](guest_fixture &f) { EXPECT_EQ(f.get16(O + obj::DRAW_JOB), 0xEEEEu); }},
        {"new: the set-up from the effect sprites, then the first frame drawn",
         [](effect_rig &r) {
             r.f.put16(O + obj::STATE, 0);
             r.f.put32(game::SPRITES, 0x06111111u);
             r.f.put32(game::SPRITES + 4, 0x06222222u);
             r.f.put32(game::SPRITES + 8, 0x06333333u);
             r.f.put16(O + obj::SCALE, 0x100);
         },
         "005C04 06D66E 06D6DE 06D2BC 00F0A8", 1,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(O + obj::DRAW_JOB), 1u);
             EXPECT_EQ(gt_hex(f.get32(O + obj::PATTERN_TABLE)), "06111111");
             EXPECT_EQ(gt_hex(f.get32(O + obj::ANIM)), "06222222");
             EXPECT_EQ(gt_hex(f.get32(O + obj::BOXES)), "06333333");
             // The stubbed timer step changes nothing, so these are the set-up's own starting
             // values, although the first frame has already called F_0606D66E.
             EXPECT_EQ(f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
             EXPECT_EQ(f.get8(O + obj::FRAME_LEN), 8u);
             for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, 188u, 189u})
                 EXPECT_EQ(f.get8(O + b), 0u);
             EXPECT_EQ(f.get32(O + obj::FLOOR), 0u);
             EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x100u) << "base 1.0 x scale 1.0";
         }},
        {"playing, facing 0: the sizes, the frame's offset and flip bits, the rotation as it is", playing,
         "06D66E 06D6DE 06D2BC 00F0A8", 1,
         [](guest_fixture &f) {
             // Sizes have eight fraction bits: 0x200 x 0x180 / 0x100 = 0x300, and 0x80 x 0x180 /
             // 0x100 = 0xC0.
             EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x300u);
             EXPECT_EQ(f.get16(O + obj::SCALE_Y), 0xC0u);
             EXPECT_EQ(f.get16(O + obj::FRAME_X), 5u);
             EXPECT_EQ(f.get16(O + obj::FLIP), 0x10u);
             EXPECT_EQ(f.get16(O + obj::PATTERN), 0x21u);
             EXPECT_EQ(f.get16(O + obj::DRAW_WORD), 0x1234u);
             EXPECT_EQ(f.get16(O + obj::ANGLE), 0x100u);
         }},
        {"playing, facing 1: the reloaded offset negated, the flip bits toggled, the rotation mirrored",
         [](effect_rig &r) {
             playing(r);
             r.f.put8(O + obj::FACING, 1);
         },
         "06D66E 06D6DE 06D2BC 00F0A8", 1,
         [](guest_fixture &f) {
             // The loaded 5 becomes -5, which is 0xFFFB in 16 bits; the heading 0x100 becomes
             // 0x300, that is 0x400 - 0x100.
             EXPECT_EQ(f.get16(O + obj::FRAME_X), 0xFFFBu);
             EXPECT_EQ(f.get16(O + obj::FLIP), 0u);
             EXPECT_EQ(f.get16(O + obj::ANGLE), 0x300u);
         }},
        {"paused while playing: no timer step, still placed and drawn",
         [](effect_rig &r) {
             playing(r);
             r.f.put8(k0::STORY_PAUSE, 1);
         },
         "06D6DE 06D2BC 00F0A8", 1, nullptr},
        {"the animation ends on the timer step: state 3, nothing drawn",
         [](effect_rig &r) {
             playing(r);
             // Replaces the rig's plain stub, so the end flag appears during the step. The handler
             // has to test it after that call and leave before the frame is loaded or placed.
             r.f.stub(game::F_0606D66E, [&r](sh2_ctx &) { r.f.put8(O + obj::ANIM_END, 1); });
         },
         "06D66E", 3, nullptr},
        {"screen Y -100 with 53 wide columns: drawn",
         [](effect_rig &r) {
             playing(r);
             // The wide columns loosen the vertical test too: the next row refuses the same Y with
             // the count at 0.
             sh2_wide_x = 53;
             r.screen_y = -100;
         },
         "06D66E 06D6DE 06D2BC 00F0A8", 1, nullptr},
        {"screen Y -100 without wide columns: not drawn",
         [](effect_rig &r) {
             playing(r);
             r.screen_y = -100;
         },
         "06D66E 06D6DE 06D2BC", 1, nullptr},
        {"screen X 384: not drawn",
         [](effect_rig &r) {
             playing(r);
             // Placement still runs, as it writes the position being tested; the draw call
             // F_0600F0A8 alone drops out.
             r.screen_x = 384;
         },
         "06D66E 06D6DE 06D2BC", 1, nullptr},
        {"removal asked: state 3, nothing else", [](effect_rig &r) { r.f.put16(O + obj::STATE, 2); }, "", 3,
         nullptr},
        {"the last frame: drawn once more at pattern 0, then freed by a jump",
         [](effect_rig &r) { r.f.put16(O + obj::STATE, 3); }, "00F0A8 0093FA", 3,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(O + obj::PATTERN), 0u);
             const auto free = calls_to(f, k0::F_060093FA);
             EXPECT_EQ(gt_hex(free.at(0).r[4]), gt_hex(O));
             // A jump leaves PR as the handler received it, so the free routine returns straight
             // to the handler's caller and no handler code runs on the freed object. An ordinary
             // call would leave an address inside the handler here.
             EXPECT_EQ(gt_hex(free.at(0).pr), gt_hex(SH2_SENTINEL_PR));
         }},
        {"another state: nothing", [](effect_rig &r) { r.f.put16(O + obj::STATE, 4); }, "", 4, nullptr},
    };
    for (const handler_case &k : cases) {
        SCOPED_TRACE(k.name);
        effect_rig r;
        k.setup(r);
        r.f.c.r[4] = O;
        r.f.run(st222::F_0609DB38);
        EXPECT_EQ(r.names(), k.calls);
        EXPECT_EQ(r.f.get16(O + obj::STATE), k.state);
        if (k.check) k.check(r.f);
    }
}

TEST(St222KindBEffect, Spawner) {
    effect_rig r;
    // The bytes run from 0x10 to 0x47 without repeating, so a field copied from a wrong offset
    // cannot match by accident.
    for (uint32_t i = 0; i < 56; ++i) r.f.put8(D + i, 0x10 + i);
    r.f.c.r[4] = D;
    r.f.run(st222::F_0609DD18);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
    EXPECT_EQ(r.names(), "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C");
    const auto alloc = calls_to(r.f, k0::F_06009478);
    // The 2 in R6 is what the F_060094F4 stub returns for sizes from 129 to 256 bytes; R7 carries
    // the handler's address.
    EXPECT_EQ((std::vector<uint32_t>{alloc[0].r[4], alloc[0].r[5], alloc[0].r[6], alloc[0].r[7]}),
              (std::vector<uint32_t>{176, 528, 2, st222::F_0609DB38}));
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD5C)[0].r[4]), gt_hex(O + obj::POS));
    // Six longs, D + 16 to D + 39, land in a row from VX on.
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r.f.get32(O + obj::VX + 4 * k), r.f.get32(D + 16 + 4 * k));
    EXPECT_EQ(r.f.get32(O + obj::PARENT), r.f.get32(D + 0));
    EXPECT_EQ(r.f.get32(O + obj::X), r.f.get32(D + 4));
    EXPECT_EQ(r.f.get32(O + obj::DEPTH), r.f.get32(D + 12));
    EXPECT_EQ(r.f.get16(O + obj::SCALE), r.f.get16(D + 42));
    EXPECT_EQ(r.f.get16(O + obj::HEADING), r.f.get16(D + 44));
    EXPECT_EQ(r.f.get16(O + obj::DEPTH_BIAS), r.f.get16(D + 46));
    EXPECT_EQ(r.f.get16(O + obj::COLOUR), r.f.get16(D + 50));
    EXPECT_EQ(r.f.get8(O + obj::ANIMATION), 0x10u + 52);
    EXPECT_EQ(r.f.get8(O + obj::BEHAVIOUR), 0x10u + 54);
    EXPECT_EQ(r.f.get8(O + obj::FACING), 0x10u + 55);
    EXPECT_EQ(r.f.get16(O + obj::STATE), 0xEEEEu) << "the state stays as the allocator left it";

    effect_rig none;
    // An allocator result of 0 is the refusal: the spawner must return 0 and stop before the copy,
    // as the untouched X and the two-entry call list show.
    none.alloc = 0;
    none.f.c.r[4] = D;
    none.f.run(st222::F_0609DD18);
    EXPECT_EQ(none.f.c.r[0], 0u);
    EXPECT_EQ(none.f.get32(O + obj::X), 0xEEEEEEEEu);
    EXPECT_EQ(none.names(), "0094F4 009478");
}

}  // namespace
