// The scene routine's head as its tests run it: the scene record, actors 8 and 9 and party actor A, and
// the routine's rest (scene 8's command list from its third call, the other scenes' blocks) standing in
// as stubs that pop the routine's frame and return, as the guest's rest does.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace director {

constexpr uint32_t RECORD = 0x060C3000u;
constexpr uint32_t B = 0x060C1000u, NINE = 0x060C1400u, PA = 0x060C1800u;  // actors 8 and 9, party actor A
constexpr uint32_t PA_SLOT = 3;
constexpr uint32_t PA_TASK = 0x060C1C00u;  // party actor A's display task

// The routine's rest: pops the 156 bytes and R10, R9, R8 and PR, then returns.
inline void pop_frame(sh2_ctx &c, guest_fixture &f) {
    c.r[15] += 156;
    c.pr = f.get32(c.r[15]);
    c.r[8] = f.get32(c.r[15] + 4);
    c.r[9] = f.get32(c.r[15] + 8);
    c.r[10] = f.get32(c.r[15] + 12);
    c.r[15] += 16;
    c.next = c.pr;
}
// `rest`: the routine's rest stubbed (a test of the rest runs it).
inline void world(guest_fixture &f, uint8_t state, uint8_t scene, bool rest = true) {
    f.fill(RECORD, RECORD + 240, 0);
    f.put8(RECORD + 10, state);
    f.put8(k0::STORY_EVENT, scene);
    for (uint32_t a : {B, NINE, PA}) f.fill(a, a + 440, 0);
    f.put32(k0::STORY_ACTORS + 4 * 8, B);
    f.put32(k0::STORY_ACTORS + 4 * 9, NINE);
    f.put32(k0::STORY_ACTORS + 4 * PA_SLOT, PA);
    f.put32(game::FIXED_SLOTS, PA_SLOT);
    f.put32(k0::STORY_SUBTASKS + 4 * PA_SLOT, 0);
    f.put32(k0::STORY_PANEL_TABLE + 4 * PA_SLOT, PA_TASK);
    f.put16(PA_TASK + 2, 1);
    f.put8(k0::STORY_PARTY + PA_SLOT, 0);
    if (rest) {
        f.stub(st112::F_06099AF0, [&f](sh2_ctx &c) { pop_frame(c, f); });
        f.stub(st112::F_0609AEA0, [&f](sh2_ctx &c) { pop_frame(c, f); });
    }
    for (uint32_t s : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062568,
                       game::F_0606C5F0, game::F_06061C5E})
        f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's
    f.stub(st112::F_0609CA50, [](sh2_ctx &c) { c.r[0] = 0x100 + c.r[6]; });
}

}  // namespace director
